// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the game repeats side by side (the map's sea tile, the water and
// fog strips of the boss levels) or scrolls round and round (the far layer
// of every story picture) must join without a visible edge, and looping
// frame sequences must loop without a jump.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

class RepeatedArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = MakeTempFolder("qorlu-seams-");
        const AssetContext ctx(folder, 0x51F0C0DEull);
        PaintMap(ctx);
        PaintStory(ctx);
        PaintBosses(ctx);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    static std::unique_ptr<ImageData> Load(const std::string& path) { return GetImage(folder + "/" + path, true); }

    static inline std::string folder;
};

double ChannelDifference(uint32_t a, uint32_t b) {
    double sum = 0;
    for (int shift : {0, 8, 16, 24}) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    return sum / 4;
}

// Mean difference between the columns x0 and x1 (or rows, when across).
double LineDifference(const ImageData& image, int a, int b, bool rows) {
    const int length = rows ? image.width : image.height;
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const size_t pa = rows ? size_t(a) * image.width + i : size_t(i) * image.width + a;
        const size_t pb = rows ? size_t(b) * image.width + i : size_t(i) * image.width + b;
        sum += ChannelDifference(image.bits[pa], image.bits[pb]);
    }
    return sum / length;
}

// The step across the join may be no rougher than the picture's own
// roughest step between neighbouring lines, give or take a little.
void ExpectSeamless(const ImageData& image, bool rows) {
    const int count = rows ? image.height : image.width;
    double roughest = 0;
    for (int i = 0; i + 1 < count; ++i) roughest = std::max(roughest, LineDifference(image, i, i + 1, rows));
    EXPECT_LE(LineDifference(image, count - 1, 0, rows), roughest + 2.0)
        << (rows ? "top and bottom" : "left and right");
}

TEST_F(RepeatedArt, TheSeaTileJoinsOnEverySide) {
    for (int frame : {1, 30, 60}) {
        SCOPED_TRACE(frame);
        const auto tile = Load(FormatFrame("images/mainmenu/worldmap_menuparts/water_tile/water_tile_%.4i", frame));
        ASSERT_NE(tile, nullptr);
        ExpectSeamless(*tile, false);
        ExpectSeamless(*tile, true);
    }
}

TEST_F(RepeatedArt, EveryStorysScrollingLayerWrapsAround) {
    for (int picture = 1; picture <= 5; ++picture) {
        SCOPED_TRACE(picture);
        const auto layer = Load(FormatFrame("images/mainmenu/story_menuparts/stoty_pic_%.2i", picture) + "_layer_02");
        ASSERT_NE(layer, nullptr);
        ExpectSeamless(*layer, false);
    }
}

// A looping sequence restarts after its last frame: that step must look
// like any other step of it.
void ExpectLoopsWithoutAJump(const ImageData& first, const ImageData& second, const ImageData& last) {
    double step = 0, wrap = 0;
    for (size_t i = 0; i < first.bits.size(); ++i) {
        step += ChannelDifference(first.bits[i], second.bits[i]);
        wrap += ChannelDifference(last.bits[i], first.bits[i]);
    }
    EXPECT_LE(wrap, step * 1.2);
    EXPECT_GT(wrap, 0) << "the last frame repeats the first: the loop stutters";
}

TEST_F(RepeatedArt, TheWaterfallLoopsWithoutAJump) {
    const std::string pattern = "images/mainmenu/story_menuparts/waterfall/waterfall_%.4i";
    const auto first = Load(FormatFrame(pattern, 0)), second = Load(FormatFrame(pattern, 1));
    const auto last = Load(FormatFrame(pattern, 20));
    ASSERT_TRUE(first && second && last);
    ExpectLoopsWithoutAJump(*first, *second, *last);
}

// The fish's water and the sorcerer's two fog layers are tiled across the
// floor and loop for as long as the level lasts.
TEST_F(RepeatedArt, TheBossLevelStripsJoinAndLoop) {
    const struct {
        const char* pattern;
        int frames;
    } strips[] = {{"images/boses/boss_03/water/water_%.4i", GameData::kFishWaterFrames},
                  {"images/boses/boss_04/boss_fog_01/boss_fog_01_%.4i", GameData::kSorcererFogFrames},
                  {"images/boses/boss_04/boss_fog_02/boss_fog_02_%.4i", GameData::kSorcererFogFrames}};
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.pattern);
        const auto first = Load(FormatFrame(strip.pattern, 1)), second = Load(FormatFrame(strip.pattern, 2));
        const auto middle = Load(FormatFrame(strip.pattern, strip.frames / 2));
        const auto last = Load(FormatFrame(strip.pattern, strip.frames));
        ASSERT_TRUE(first && second && middle && last);
        ExpectSeamless(*first, false);
        ExpectSeamless(*middle, false);
        ExpectLoopsWithoutAJump(*first, *second, *last);
    }
}

}  // namespace
}  // namespace Qorlu
