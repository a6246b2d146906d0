// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/meshes/mesh_animation.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// An ".anm" file in the temp folder, removed (with the cache) afterwards.
class AnmOnDisk {
public:
    // The process id and stem keep concurrent test runs out of each other's files. Clearing the
    // cache after writing stops an earlier read of the same path from being reused.
    explicit AnmOnDisk(const std::string& text, const std::string& stem = "mesh")
        : path((fs::temp_directory_path() / ("anm_" + std::to_string(::getpid()) + "_" + stem + ".anm")).string()) {
        Write(text);
        ClearMeshAnimationCache();
    }
    ~AnmOnDisk() {
        fs::remove(path);
        ClearMeshAnimationCache();
    }
    // This does not clear the cache; SameFileIsReadOnce depends on that.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    const std::string path;
};

// key frames of one triangle whose first corner sits at (k / 10, 0).
std::string Walking(int keyFrames, float speed, const std::vector<float>& alphas = {}) {
    // The first line holds the last key frame index, not the count. Each key frame header is x, y,
    // rotation, scale x, scale y and opacity.
    std::string text = std::to_string(keyFrames - 1) + "\n" + std::to_string(speed) + "\n";
    for (int k = 0; k < keyFrames; ++k)
        text += "0 0 0 1 1 " + std::to_string(k < int(alphas.size()) ? alphas[k] : 1.0f) + "\n";
    // One triangle, with texture points (0, 0), (1, 0) and (0, 1).
    text += "1\n0 0\n1 0\n0 1\n";
    // Each key frame's three mesh points. Only the first corner moves from frame to frame.
    for (int k = 0; k < keyFrames; ++k) text += std::to_string(k / 10.0f) + " 0\n0.5 0.5\n0 0.25\n";
    return text;
}

// Covers CRLF line ends, a skipped blank line, a full six-word header and a three-word one that
// leaves the scales and opacity at 1. Rotation is negated into 0..360: 90 gives 270 and -30 gives
// 30. A texture line of three words reads as the origin, and "x 7" reads as (0, 7).
TEST(AnmFile, ReadsHeadersTexturePointsAndKeyFrames) {
    const std::string text =
        "1\r\n"
        "12.5\r\n"
        "\r\n"
        "3 4 90 2 0.5 0.25\n"  // every header value
        "5\t6  -30\n"          // tab and double space; rotation only
        "2\n"
        "0 0\n1 0\n0.5 1\n"
        "0.25 0.75\n1 2 3\n0 1\n"  // three words: the origin
        "0.1 0.2\n0.3 0.4\n0.5 0.6\n0.7 0.8\n0.9 1.0\nx 7\n"
        "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n";
    MeshAnimationData data;
    ParseAnm(text, data);
    EXPECT_FLOAT_EQ(data.speed, 12.5f);
    ASSERT_EQ(data.keyFrames.size(), 2u);
    const MeshKeyFrame& a = data.keyFrames[0];
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(a.y, 4);
    EXPECT_EQ(a.rotation, 270) << "negated, then brought into 0..360";
    EXPECT_EQ(a.scaleX, 2);
    EXPECT_EQ(a.scaleY, 0.5f);
    EXPECT_EQ(a.alpha, 0.25f);
    const MeshKeyFrame& b = data.keyFrames[1];
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.y, 6);
    EXPECT_EQ(b.rotation, 30);
    EXPECT_EQ(b.scaleX, 1);
    EXPECT_EQ(b.alpha, 1);
    ASSERT_EQ(data.triangleCount, 2);
    ASSERT_EQ(data.texturePoints.size(), 6u);
    EXPECT_EQ(data.texturePoints[2].x, 0.5f);
    EXPECT_EQ(data.texturePoints[3].y, 0.75f);
    EXPECT_EQ(data.texturePoints[4].x, 0);
    EXPECT_EQ(data.texturePoints[4].y, 0);
    ASSERT_EQ(a.points.size(), 6u);
    EXPECT_FLOAT_EQ(a.points[4].y, 1.0f);
    EXPECT_EQ(a.points[5].x, 0) << "a malformed number reads as 0";
    EXPECT_EQ(a.points[5].y, 7);
    ASSERT_EQ(b.points.size(), 6u);
    EXPECT_EQ(b.points[5].x, 6);
}

// A cut-short or oversized file still leaves every key frame with exactly triangles * 3 points.
// Speed falls back to 15 when it is never read. A negative key frame count gives one frame, and a
// count far beyond the lines gives none. A point count too large gives zero triangles, while
// missing point lines read as the origin but still mark the file as not whole.
TEST(AnmFile, ShortAndOversizedFiles) {
    struct Case {
        const char* what;
        std::string text;
        size_t keyFrames;
        int triangles;
        float speed;
        bool whole;  // what the parser answers: a damaged file is named
    } cases[] = {
        {"empty", "", 0, 0, 15, false},
        {"only the count", "0\n", 1, 0, 15, false},
        {"no triangle count", "0\n5\n0 0\n", 1, 0, 5, false},
        {"negative key frame count", "-4\n5\n0 0\n1\n", 1, 1, 5, false},
        {"more key frames than lines", "100000000\n5\n0 0\n", 0, 0, 15, false},
        {"more points than allowed", "0\n5\n0 0\n2000000000\n", 1, 0, 5, false},
        {"a few bytes asking for half a million points", "0\n5\n0 0\n150100\n", 1, 0, 5, false},
        {"missing point lines read as the origin", "0\n5\n0 0\n1\n0.5 0.5\n", 1, 1, 5, false},
        {"whole", "0\n5\n0 0\n1\n0 0\n1 0\n0 1\n0 0\n4 0\n0 4\n", 1, 1, 5, true},
    };
    for (const Case& c : cases) {
        MeshAnimationData data;
        EXPECT_EQ(ParseAnm(c.text, data), c.whole) << c.what;
        EXPECT_EQ(data.keyFrames.size(), c.keyFrames) << c.what;
        EXPECT_EQ(data.triangleCount, c.triangles) << c.what;
        EXPECT_EQ(data.speed, c.speed) << c.what;
        for (const MeshKeyFrame& frame : data.keyFrames)
            EXPECT_EQ(frame.points.size(), static_cast<size_t>(c.triangles) * 3) << c.what;
    }
}

// What a hostile file says is cut to what can be drawn as it is read: an
// opacity to 0..1, a mesh point to kMeshReach screens, a texture point to
// the unit square; NaN reads as the default (opaque, the origin).
TEST(AnmFile, DrawnValuesAreCutToTheirRangeAsRead) {
    // Each row gives the text written, then the opacity, mesh coordinate and texture coordinate
    // expected back.
    struct Case {
        const char* written;
        float alpha;
        float point;
        float texture;
    } cases[] = {
        {"0.5", 0.5f, 0.5f, 0.5f}, {"2e30", 1, kMeshReach, 1},  {"-3", 0, -3, 0}, {"-1e38", 0, -kMeshReach, 0},
        {"inf", 1, kMeshReach, 1}, {"-inf", 0, -kMeshReach, 0}, {"nan", 1, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string v = c.written;
        MeshAnimationData data;
        // One key frame whose opacity is v and one triangle whose first texture point and first
        // mesh point are both (v, v).
        ParseAnm("0\n10\n0 0 0 1 1 " + v + "\n1\n" + v + " " + v + "\n0 0\n0 0\n" + v + " " + v + "\n0 0\n0 0\n", data);
        ASSERT_EQ(data.keyFrames.size(), 1u) << c.written;
        ASSERT_EQ(data.triangleCount, 1) << c.written;
        EXPECT_EQ(data.keyFrames[0].alpha, c.alpha) << c.written;
        EXPECT_EQ(data.texturePoints[0].x, c.texture) << c.written;
        EXPECT_EQ(data.texturePoints[0].y, c.texture) << c.written;
        EXPECT_EQ(data.keyFrames[0].points[0].x, c.point) << c.written;
        EXPECT_EQ(data.keyFrames[0].points[0].y, c.point) << c.written;
    }
}

// Played through, in both directions, a file with absurd opacities gives an
// opacity within 0..1 at every step.
TEST(MeshAnimation, OpacityOfAHostileFileStaysInRange) {
    AnmOnDisk file(Walking(4, 37, {2e30f, -5.0f, 1e-30f, 7.0f}));
    MeshAnimation mesh(file.path);
    for (int i = 0; i < 200; ++i) {
        // Halfway through, play reverses, so both directions are checked.
        if (i == 100) mesh.SetDirection(-1);
        mesh.Advance();
        EXPECT_GE(mesh.Alpha(), 0.0f) << i;
        EXPECT_LE(mesh.Alpha(), 1.0f) << i;
    }
}

// Without a file there is nothing to play: Advance leaves the position at 0. The stored path has
// its forward slashes turned into backslashes.
TEST(MeshAnimation, MissingFileHasNothingToDo) {
    MeshAnimation mesh("images/none/such.anm");
    EXPECT_EQ(mesh.KeyFrameCount(), 0);
    EXPECT_EQ(mesh.TriangleCount(), 0);
    mesh.Advance();
    EXPECT_EQ(mesh.Position(), 0);
    EXPECT_EQ(mesh.Path(), "images\\none\\such.anm");
}

// With one key frame, 37 advances change nothing. File x maps to screen x times 1024, so the
// second corner at 0.5 sits at 512.
TEST(MeshAnimation, SingleKeyFrameStandsStill) {
    AnmOnDisk file(Walking(1, 15));
    MeshAnimation mesh(file.path);
    for (int i = 0; i < 37; ++i) mesh.Advance();
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][1].x, 0.5f * 1024);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][0].x, 0);
}

// Speed 15 moves 0.15 per Advance, so 100 steps reach 15 and the pass is not yet over. Seven more
// give 16.05, which wraps by the 16 frames to 0.05 and ends the first pass.
TEST(MeshAnimation, LoopingPositionWrapsAndEndsTheFirstPass) {
    AnmOnDisk file(Walking(16, 15));
    MeshAnimation mesh(file.path);
    for (int i = 0; i < 100; ++i) mesh.Advance();
    EXPECT_NEAR(mesh.Position(), 15, 1e-3f);
    EXPECT_TRUE(mesh.IsFirstPass());
    for (int i = 0; i < 7; ++i) mesh.Advance();
    EXPECT_NEAR(mesh.Position(), 0.05f, 1e-3f);
    EXPECT_FALSE(mesh.IsFirstPass());
}

// Speed 10 moves 0.1 per Advance. A point at position p lies between key frames floor(p) - 1 and
// floor(p), by the fraction of p. Screen x is file x * 1024 plus the offset, and screen y is file
// y * 768 plus the offset.
TEST(MeshAnimation, VerticesBlendFromThePreviousKeyFrame) {
    AnmOnDisk file(Walking(4, 10));
    MeshAnimation mesh(file.path);
    mesh.SetOffset(100, 50);
    struct Case {
        float position;
        bool firstPass;
        float firstX;  // the first corner, in file units
    } cases[] = {
        {0.5f, true, 0.0f},     // first pass: key frame 0 held
        {1.0f, true, 0.0f},     // c = 1, f = 0: still key frame 0
        {1.5f, true, 0.05f},    // half way from 0 to 1
        {3.25f, true, 0.225f},  // a quarter from 2 to 3
    };
    for (const Case& c : cases) {
        mesh.SetPosition(c.position);
        EXPECT_NEAR(mesh.Vertices()[0][0].x, c.firstX * 1024 + 100, 1e-2f) << c.position;
        // The third corner is the same in every key frame, so it shows only the offset and the 768
        // scale.
        EXPECT_NEAR(mesh.Vertices()[0][2].y, 0.25f * 768 + 50, 1e-2f);
    }
    // Once wrapped, position 0.5 lies half way from the last key frame back to the first.
    for (int i = 0; i < 45; ++i) mesh.Advance();
    ASSERT_FALSE(mesh.IsFirstPass());
    mesh.SetPosition(0.5f);
    EXPECT_NEAR(mesh.Vertices()[0][0].x, 0.15f * 1024 + 100, 1e-2f);
}

// The second corner (0.5, 0.5) lands at 0.5 * 1024 + 400 = 912 and 0.5 * 768 + 170 = 554. u and v
// come from the file's texture points unchanged.
TEST(MeshAnimation, OffsetPlacesTheUnitSquareOnTheScreen) {
    AnmOnDisk file(Walking(1, 15));
    MeshAnimation mesh(file.path);
    mesh.SetOffset(400, 170);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][1].x, 912);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][1].y, 554);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][1].u, 1);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0][2].v, 1);
}

TEST(MeshAnimation, AlphaBlendsWithTheNeighbourInTheDirectionOfPlay) {
    AnmOnDisk file(Walking(3, 10, {0.0f, 1.0f, 0.5f}));
    MeshAnimation mesh(file.path);
    struct Case {
        int direction;
        float position;
        float alpha;
    } cases[] = {
        {1, 1.25f, 0.25f},    // from a(0) towards a(1)
        {1, 0.5f, 0.0f},      // first pass: no wrap to the last frame
        {-1, 1.25f, 0.875f},  // from a(2) towards a(1), reversed fraction
        {-1, 2.5f, 0.5f},     // first pass: no wrap to key frame 0
    };
    for (const Case& c : cases) {
        mesh.SetDirection(c.direction);
        mesh.SetPosition(c.position);
        EXPECT_NEAR(mesh.Alpha(), c.alpha, 1e-5f) << c.direction << " " << c.position;
    }
    // Forty steps of 0.1 backwards from 2.5 run past 0.
    for (int i = 0; i < 40; ++i) mesh.Advance();  // backwards past 0: the pass is over
    ASSERT_FALSE(mesh.IsFirstPass());
    mesh.SetDirection(1);
    mesh.SetPosition(0.5f);
    EXPECT_NEAR(mesh.Alpha(), 0.25f, 1e-5f) << "half way from a(2) to a(0)";
}

// Speed 50 moves 0.5 per step. 100 steps would reach 50, but the position stops at the last index,
// 4, and going back it stops at 0.
TEST(MeshAnimation, WithoutLoopingStopsAtTheEnds) {
    AnmOnDisk file(Walking(5, 50));
    MeshAnimation mesh(file.path);
    mesh.SetLooping(false);
    for (int i = 0; i < 100; ++i) mesh.Advance();
    EXPECT_EQ(mesh.Position(), 4);
    mesh.SetDirection(-1);
    for (int i = 0; i < 100; ++i) mesh.Advance();
    EXPECT_EQ(mesh.Position(), 0);
}

// Even a step of about 1e28 leaves the position inside 0..3.
TEST(MeshAnimation, HugeSpeedStillWrapsIntoRange) {
    AnmOnDisk file(Walking(3, 1e30f));
    MeshAnimation mesh(file.path);
    mesh.Advance();
    EXPECT_GE(mesh.Position(), 0);
    EXPECT_LT(mesh.Position(), 3);
}

// The cache is keyed by path: the rewritten file is not read again until the cache is cleared.
TEST(MeshAnimation, SameFileIsReadOnce) {
    AnmOnDisk file(Walking(2, 7));
    MeshAnimation first(file.path);
    file.Write(Walking(2, 99));
    MeshAnimation second(file.path);
    EXPECT_EQ(second.Speed(), 7);
    ClearMeshAnimationCache();
    MeshAnimation third(file.path);
    EXPECT_EQ(third.Speed(), 99);
}

// The mesh points 0.03125 and 0.0416667 scale to 32 pixels, so the quad covers x 16..48 and y
// 8..40. The sampled pixels lie inside the quad, and to its left, right and below.
TEST(MeshAnimation, DrawsTheTexturedMeshInItsColour) {
    // Two triangles covering the whole picture, placed on a 64 x 48 screen.
    const std::string text =
        "0\n10\n0 0\n2\n0 0\n1 0\n0 1\n1 0\n1 1\n0 1\n"
        "0 0\n0.03125 0\n0 0.0416667\n0.03125 0\n0.03125 0.0416667\n0 0.0416667\n";
    AnmOnDisk file(text);
    MeshAnimation mesh(file.path);
    mesh.SetOffset(16, 8);
    MemoryImage picture;
    picture.Create(8, 8);
    // An opaque white picture means the blue checked below can only come from SetColour.
    std::fill(picture.GetBits(), picture.GetBits() + 64, 0xFFFFFFFFu);
    picture.BitsChanged();
    picture.CommitBits();
    MemoryImage screen;
    screen.Create(64, 48);
    std::fill(screen.GetBits(), screen.GetBits() + 64 * 48, 0xFF000000u);
    screen.BitsChanged();
    Graphics g(&screen);
    mesh.SetColour(Color(0, 0, 255, 255));
    // The colour reaches the vertices at once, here the last corner of the second triangle, packed
    // with alpha in the top byte.
    EXPECT_EQ(mesh.Vertices()[1][2].color, 0xFF0000FFu);
    mesh.Draw(g, &picture);
    // The quad spans 32 x 32 pixels from (16, 8).
    EXPECT_EQ(screen.GetPixel(30, 22), 0xFF0000FFu);
    EXPECT_EQ(screen.GetPixel(20, 36), 0xFF0000FFu);
    EXPECT_EQ(screen.GetPixel(10, 22), 0xFF000000u);
    EXPECT_EQ(screen.GetPixel(52, 22), 0xFF000000u);
    EXPECT_EQ(screen.GetPixel(30, 44), 0xFF000000u);
}

}  // namespace
}  // namespace Qorlu
