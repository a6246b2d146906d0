// SPDX-License-Identifier: GPL-3.0-or-later
// The bosses' pictures: every list the game may ask for, long enough for
// the frames the game waits for, each boss its own shape, whole inside its
// frames, animated, and turned the right way on each side.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

class BossArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = MakeTempFolder("qorlu-bosses-");
        const AssetContext ctx(folder, 0x51F0C0DEull);
        PaintBosses(ctx);
        failures = ctx.Failures();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    static std::unique_ptr<ImageData> Load(const std::string& path) { return GetImage(folder + "/" + path, true); }
    static std::string Frame(int boss, const std::string& list, const std::string& side, int frame) {
        // "walk" -> "walk_left/boss_0N_walkleft_%.4i"; "shield_up" -> "shield_up_left/boss_05_shieldupleft_..."
        std::string name = list;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return FormatFrame(FormatFrame("images/boses/boss_0%i/", boss) + list + "_" + side + "/" +
                               FormatFrame("boss_0%i_", boss) + name + side + "_%.4i",
                           frame);
    }

    static inline std::string folder;
    static inline int failures = 0;
};

bool Opaque(uint32_t pixel) { return (pixel >> 24) > 128; }

TEST_F(BossArt, EveryBossPictureOfTheManifestIsPainted) {
    EXPECT_EQ(failures, 0);
    int checked = 0;
    for (const ManifestEntry& entry : Manifest()) {
        const bool boss = entry.path.rfind("images/boses/", 0) == 0 ||
                          entry.path.rfind("images/mainmenu/story_menuparts/boss_", 0) == 0;
        if (!boss) continue;
        ++checked;
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + entry.path + ".png")) << entry.path;
    }
    EXPECT_GT(checked, 1000);
}

// The game acts on a frame of these animations: the sorcerer's key leaves
// once its spell passes frame 106, the snowman's stomp shakes the screen
// once its spell passes frame 24. A shorter list would never get there.
TEST_F(BossArt, SpellListsReachTheFramesTheGameWaitsFor) {
    const struct {
        int boss;
        int frameAfterTrigger;  // file number of the first frame past the trigger
    } spells[] = {{4, 108}, {6, 26}};
    for (const auto& spell : spells)
        for (const char* side : {"left", "right"}) {
            SCOPED_TRACE(Frame(spell.boss, "spell", side, spell.frameAfterTrigger));
            EXPECT_NE(Load(Frame(spell.boss, "spell", side, spell.frameAfterTrigger)), nullptr);
        }
}

// No part of a creature may be cut off by the edge of its frame: nothing
// solid on the left, right or top border of any frame of its lists.
TEST_F(BossArt, NoBossIsCutOffAtTheEdgesOfItsFrames) {
    const std::string root = folder + "/images/boses";
    int frames = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file() || path.find("/boss_0") == std::string::npos) continue;
        if (path.find("water") != std::string::npos || path.find("fog") != std::string::npos) continue;  // strips
        const auto image = GetImage(path, true);
        ASSERT_NE(image, nullptr) << path;
        ++frames;
        const int w = image->width, h = image->height;
        for (int y = 0; y < h; ++y) {
            EXPECT_FALSE(Opaque(image->bits[size_t(y) * w])) << path << " left edge, row " << y;
            EXPECT_FALSE(Opaque(image->bits[size_t(y) * w + w - 1])) << path << " right edge, row " << y;
            if (HasFailure()) return;
        }
        for (int x = 0; x < w; ++x) ASSERT_FALSE(Opaque(image->bits[x])) << path << " top edge, column " << x;
    }
    EXPECT_GT(frames, 1000);
}

// Each boss is a character of its own, not one body in seven colours: the
// shapes of their first walking frames, laid over each other from the
// top-left corner where the game draws them, overlap only partly.
TEST_F(BossArt, EveryBossHasAShapeOfItsOwn) {
    // The hive keeper's shape is the whole rig: hive, cart and bear.
    auto shape = [](int boss) {
        std::vector<std::unique_ptr<ImageData>> images;
        images.push_back(Load(Frame(boss, "walk", "right", 1)));
        if (boss == 1) {
            images.push_back(Load("images/boses/boss_01/hive_stand/hive_stand_0001"));
            images.push_back(Load("images/boses/boss_01/telega"));
        }
        std::vector<bool> mask(200 * 140, false);
        for (const auto& image : images) {
            EXPECT_NE(image, nullptr);
            if (!image) continue;
            for (int y = 0; y < std::min(image->height, 140); ++y)
                for (int x = 0; x < std::min(image->width, 200); ++x)
                    if (Opaque(image->bits[size_t(y) * image->width + x])) mask[size_t(y) * 200 + x] = true;
        }
        return mask;
    };
    std::vector<std::vector<bool>> shapes;
    for (int boss = 1; boss <= GameData::kBossCount; ++boss) shapes.push_back(shape(boss));
    for (int a = 0; a < GameData::kBossCount; ++a)
        for (int b = a + 1; b < GameData::kBossCount; ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) {
                both += shapes[a][i] && shapes[b][i];
                either += shapes[a][i] || shapes[b][i];
            }
            EXPECT_LT(double(both) / either, 0.75) << "bosses " << a + 1 << " and " << b + 1 << " share their outline";
        }
}

// The walking (or flying) cycle moves, and the left list is the boss facing
// the other way: its shape is nearer the right one's mirror image than the
// right one itself.
TEST_F(BossArt, WalkCyclesMoveAndFaceTheirSide) {
    for (int boss = 1; boss <= GameData::kBossCount; ++boss) {
        SCOPED_TRACE(boss);
        const std::string list = boss == 7 ? "fly" : "walk";
        const auto first = Load(Frame(boss, list, "right", 1));
        const auto later = Load(Frame(boss, list, "right", GameData::kBossWalkFrames / 4 + 1));
        const auto left = Load(Frame(boss, list, "left", 1));
        ASSERT_TRUE(first && later && left);
        EXPECT_NE(first->bits, later->bits) << "a walk that stands still";
        // The bear keeps both paws on the cart's shaft, on its right, which
        // way ever it walks: its two sides are no mirror images.
        if (boss == 1) continue;
        const int w = first->width, h = first->height;
        int same = 0, mirrored = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool right = Opaque(first->bits[size_t(y) * w + x]);
                same += right == Opaque(left->bits[size_t(y) * w + x]);
                mirrored += right == Opaque(left->bits[size_t(y) * w + (w - 1 - x)]);
            }
        EXPECT_GT(mirrored, same) << "the left list does not face left";
    }
}

}  // namespace
}  // namespace Qorlu
