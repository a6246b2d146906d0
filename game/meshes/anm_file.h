// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading ".anm" mesh animation files: a text file of key frames over one
// triangle mesh with fixed texture coordinates. Parsed files are shared
// through a process-wide cache (any thread), so a menu shown again does not
// read its files again.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

struct MeshPoint {
    float x = 0;
    float y = 0;
};

struct MeshKeyFrame {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;             // degrees, 0..360
    float alpha = 1;                // 0..1
    std::vector<MeshPoint> points;  // three per triangle, fractions of 1024 x 768 within kMeshReach
};

struct MeshAnimationData {
    float speed = 15;  // key frames per second
    std::vector<MeshKeyFrame> keyFrames;
    int triangleCount = 0;
    std::vector<MeshPoint> texturePoints;  // three per triangle, in the image's unit square
};

// How far from the screen, in screens, a mesh point may lie; points beyond
// (and opacities beyond 0..1, texture points beyond the unit square) are
// cut to the range as they are read, NaN read as the default.
inline constexpr float kMeshReach = 16;

// Largest file accepted, and the most points (per key frame and in total)
// a file may ask for; real files are a few kilobytes with under 10 000
// points, and a few bytes must not be able to ask for a million.
inline constexpr size_t kMaxAnmFileBytes = 8u << 20;
inline constexpr size_t kMaxAnmPoints = 1u << 16;

// Parses the text. Counts that the file cannot hold (more key frames than
// lines, more points than kMaxAnmPoints) leave the animation without
// triangles, or without key frames when the key frame count is the culprit.
// False when the file is not whole: such a count, no triangles, or lines
// missing at the end (what was read is kept).
bool ParseAnm(std::string_view text, MeshAnimationData& out);

// False (and no key frames) when the file cannot be read. A missing or
// damaged file is named on standard error.
bool LoadAnmFile(const std::string& path, MeshAnimationData& out);

// The cache key of a path: every "/" becomes "\".
std::string MeshCacheKey(const std::string& path);
// The parsed file from the cache, reading it on first use. A file that
// cannot be read gives an animation without key frames and is not cached.
std::shared_ptr<const MeshAnimationData> GetCachedMeshAnimation(const std::string& path);
// Called when the application shuts down.
void ClearMeshAnimationCache();

}  // namespace Qorlu
