// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/meshes/mesh_animation.h"

#include <cmath>

#include "framework/graphics/graphics.h"

namespace Qorlu {

MeshAnimation::MeshAnimation(const std::string& filePath)
    : path(MeshCacheKey(filePath)), data(GetCachedMeshAnimation(filePath)) {
    speed = data->speed;
    const int triangles = data->triangleCount;
    // The array has one entry per triangle, and a negative count gives an empty array. ParseAnm
    // guarantees three texture points per triangle.
    vertices.reset(new TriVertexTriangle[triangles > 0 ? triangles : 0]);
    for (int t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k) {
            const MeshPoint& uv = data->texturePoints[t * 3 + k];
            // Positions start at 0 and are filled in by ComputeVertices. Only texture coordinates
            // and colour are set here.
            vertices[t][k] = TriVertex(0, 0, uv.x, uv.y, colour);
        }
    ComputeVertices();
}

void MeshAnimation::SetOffset(float x, float y) {
    offsetX = x;
    offsetY = y;
    ComputeVertices();
}

void MeshAnimation::SetPosition(float value) {
    position = value;
    ComputeVertices();
}

void MeshAnimation::Advance() {
    const int count = KeyFrameCount();
    if (count == 0) return;
    const float frames = static_cast<float>(count);
    // Position is measured in key frames. At speed 15, one Advance moves 15 × 0.01 = 0.15, so
    // three key frames wrap after 20 Advances.
    position += speed * static_cast<float>(direction) * kStep;
    // A NaN or infinite step would otherwise stick forever, so the position restarts at 0.
    if (!std::isfinite(position)) position = 0;
    if (looping) {
        // fmod rather than repeated subtraction: a huge speed must not spin.
        if (position >= frames) {
            // With three frames, 3.1 becomes 0.1.
            position = std::fmod(position, frames);
            firstPass = false;
        }
        if (position < 0) {
            // std::fmod keeps the sign, so -0.2 becomes -0.2 + 3 = 2.8. A tiny negative value can
            // round up to exactly 3 after the addition, and the next line catches that.
            position = std::fmod(position, frames) + frames;
            if (position >= frames) position = 0;
            firstPass = false;
        }
    } else if (direction > 0) {
        // Without looping, the animation stops on the last frame going forwards and on frame 0
        // going backwards.
        if (position > frames - 1) position = frames - 1;
    } else if (position < 0) {
        position = 0;
    }
    ComputeVertices();
}

void MeshAnimation::ComputeVertices() {
    const int count = KeyFrameCount();
    const int triangles = data->triangleCount;
    if (count == 0 || triangles <= 0) return;
    // Clamping just below the count keeps the truncated index in range, even when position equals
    // the count.
    const float clamped = std::fmin(std::fmax(position, 0.0f), static_cast<float>(count) - 1e-3f);
    const int c = static_cast<int>(clamped);
    const float f = position - static_cast<float>(c);
    const MeshKeyFrame& current = data->keyFrames[c];
    // The shape blends from the previous key frame into frame c, and frame 0's predecessor is the
    // last frame. On a loop's first pass there has been no last frame yet, so frame 0 is held.
    // Example: position 1.25 gives c = 1, blending a quarter of the way from frame 0 to frame 1.
    const bool holdFirst = c == 0 && looping && firstPass;
    const MeshKeyFrame& previous = holdFirst ? current : data->keyFrames[c == 0 ? count - 1 : c - 1];
    const float mix = holdFirst ? 0.0f : f;
    for (int t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k) {
            const MeshPoint& a = previous.points[t * 3 + k];
            const MeshPoint& b = current.points[t * 3 + k];
            TriVertex& v = vertices[t][k];
            // File units are fractions of a 1024 × 768 screen, shifted by the offset.
            v.x = (a.x + (b.x - a.x) * mix) * kUnitWidth + offsetX;
            v.y = (a.y + (b.y - a.y) * mix) * kUnitHeight + offsetY;
        }
}

float MeshAnimation::Alpha() const {
    const int count = KeyFrameCount();
    if (count == 0) return 0;
    const float clamped = std::fmin(std::fmax(position, 0.0f), static_cast<float>(count) - 1e-3f);
    const int c = static_cast<int>(clamped);
    const float f = position - static_cast<float>(c);
    const bool forwards = direction > 0;
    // The neighbour depends on direction: the previous frame going forwards, the next going
    // backwards. The weight is mirrored to match. Going forwards at position 2.5, the result lies
    // halfway between frame 1's and frame 2's alpha.
    const bool wraps = forwards ? c == 0 : c == count - 1;
    const float here = data->keyFrames[c].alpha;
    if (wraps && firstPass) return here;
    const int n = forwards ? (c == 0 ? count - 1 : c - 1) : (c == count - 1 ? 0 : c + 1);
    const float g = forwards ? f : 1.0f - f;
    const float there = data->keyFrames[n].alpha;
    return there + (here - there) * g;
}

void MeshAnimation::SetColour(const Color& c) {
    const uint32_t packed = c.ToPacked();
    // Skipping an unchanged colour avoids rewriting every vertex each frame.
    if (packed == colour) return;
    colour = packed;
    for (int t = 0; t < data->triangleCount; ++t)
        for (int k = 0; k < 3; ++k) vertices[t][k].color = packed;
}

void MeshAnimation::Draw(Graphics& g, Image* image) const {
    if (!image || data->triangleCount <= 0 || data->keyFrames.empty()) return;
    g.DrawTrianglesTex(image, vertices.get(), data->triangleCount);
}

}  // namespace Qorlu
