// SPDX-License-Identifier: GPL-3.0-or-later
// Every ".anm" file of the generated data pack in the build folder loads,
// maps its picture inside the unit square and moves.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "game/meshes/mesh_animation.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// The pack is looked for in "images" beside the folder that holds the test binary's folder, found
// through the Linux /proc/self/exe link.
TEST(GeneratedMeshAnimations, EveryFileLoadsAndMoves) {
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "images";
    if (!fs::is_directory(root)) GTEST_SKIP() << "no data pack in " << root << " (build assetgen_data)";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".anm") continue;
        ++files;
        const std::string name = entry.path().string();
        MeshAnimationData data;
        ASSERT_TRUE(LoadAnmFile(name, data)) << name;
        // With fewer than two key frames nothing could move.
        ASSERT_GE(data.keyFrames.size(), 2u) << name;
        ASSERT_GT(data.triangleCount, 0) << name;
        EXPECT_GT(data.speed, 0) << name;
        for (const MeshPoint& uv : data.texturePoints) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << name;
        }
        MeshAnimation mesh(name);
        EXPECT_FLOAT_EQ(mesh.Alpha(), 1) << name;
        // A copy of every corner before any Advance is the reference the moves are measured from.
        // Taking TriangleCount() * 3 vertices from Vertices()[0] relies on the triangles lying one
        // after another.
        std::vector<TriVertex> first(mesh.Vertices()[0], mesh.Vertices()[0] + mesh.TriangleCount() * 3);
        float largestMove = 0;
        for (int i = 0; i < 300; ++i) {
            mesh.Advance();
            for (int v = 0; v < mesh.TriangleCount() * 3; ++v) {
                // Corner v is corner v % 3 of triangle v / 3.
                const TriVertex& now = mesh.Vertices()[v / 3][v % 3];
                ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y)) << name;
                largestMove = std::max(largestMove, std::hypot(now.x - first[v].x, now.y - first[v].y));
            }
        }
        // Gently: it visibly moves, but no corner strays far.
        EXPECT_GT(largestMove, 2) << name;
        EXPECT_LT(largestMove, 40) << name;
    }
    // Exactly six ".anm" files are expected in the pack.
    EXPECT_EQ(files, 6);
    // The loaded animations are dropped so they do not outlive this test.
    ClearMeshAnimationCache();
}

}  // namespace
}  // namespace Qorlu
