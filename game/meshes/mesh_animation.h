// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that moves by morphing a textured triangle mesh through the key
// frames of an ".anm" file (the menus' title, lianas, grass and leaves, the
// story curtain). Advanced once per logical update, drawn through the
// graphics layer's textured triangles. Main thread only; the parsed files
// are shared through the cache of anm_file.h.

#include <memory>
#include <string>

#include "framework/graphics/geometry.h"
#include "framework/graphics/tri_vertex.h"
#include "game/meshes/anm_file.h"

namespace Qorlu {

class Graphics;
class Image;

class MeshAnimation {
public:
    // Screen pixels of one unit of the file's vertex positions.
    static constexpr float kUnitWidth = 1024.0f;
    static constexpr float kUnitHeight = 768.0f;
    // Seconds of one Advance.
    static constexpr float kStep = 0.01f;

    explicit MeshAnimation(const std::string& path);

    void SetOffset(float x, float y);
    void Advance();
    // 0..1.
    float Alpha() const;
    // Writes the colour into every vertex when it differs from the last one.
    void SetColour(const Color& colour);
    void Draw(Graphics& g, Image* image) const;

    int TriangleCount() const { return data->triangleCount; }
    const TriVertexTriangle* Vertices() const { return vertices.get(); }

    const std::string& Path() const { return path; }
    int KeyFrameCount() const { return static_cast<int>(data->keyFrames.size()); }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    int Direction() const { return direction; }
    void SetDirection(int value) { direction = value < 0 ? -1 : 1; }
    bool IsLooping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    float Position() const { return position; }
    void SetPosition(float value);
    bool IsFirstPass() const { return firstPass; }

private:
    void ComputeVertices();

    std::string path;  // with backslashes, as the cache knows it
    std::shared_ptr<const MeshAnimationData> data;
    float speed = 15;
    int direction = 1;
    float position = 0;
    uint32_t colour = 0xFFFFFFFF;
    bool firstPass = true;
    bool looping = true;
    float offsetX = 0, offsetY = 0;
    std::unique_ptr<TriVertexTriangle[]> vertices;
};

}  // namespace Qorlu
