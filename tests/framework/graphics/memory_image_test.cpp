// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel storage of MemoryImage: flags, palettes, creation and copies.
#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::ImageFromRows;
using Testing::Pixels;

// One row of pixels with the flags committing it should give: by these cases, any alpha below 255
// sets hasTrans, and only an alpha strictly between 0 and 255 also sets hasAlpha.
struct CommitCase {
    const char* name;
    std::vector<uint32_t> pixels;
    bool hasTrans;
    bool hasAlpha;
};

TEST(MemoryImage, CommitBitsReadsTheAlphaBytes) {
    const CommitCase cases[] = {
        {"all opaque", {0xFF000000, 0xFFFFFFFF}, false, false},
        {"opaque and clear", {0xFF000000, 0x00FFFFFF}, true, false},
        {"partial", {0xFF000000, 0x00FFFFFF, 0xFE000000}, true, true},
        {"almost clear", {0x01000000}, true, true},
    };
    for (const auto& c : cases) {
        MemoryImage img;
        img.SetBits(c.pixels.data(), int(c.pixels.size()), 1);
        EXPECT_EQ(img.hasTrans, c.hasTrans) << c.name;
        EXPECT_EQ(img.hasAlpha, c.hasAlpha) << c.name;
    }
}

TEST(MemoryImage, ForcedModeSurvivesCommit) {
    MemoryImage img;
    // Both flags are forced off before SetBits; the 0x80 alpha pixel would otherwise set both, so
    // the asserts show the commit leaves a forced mode alone.
    img.SetImageMode(false, false);
    uint32_t pixels[] = {0x80FFFFFF};
    img.SetBits(pixels, 1, 1);
    EXPECT_TRUE(img.forcedMode);
    EXPECT_FALSE(img.hasTrans);
    EXPECT_FALSE(img.hasAlpha);
}

TEST(MemoryImage, CreateGivesSizeOnlyThenClearPixels) {
    MemoryImage img;
    // Create records only the size, leaving bits empty with both flags set, and the first GetBits
    // call supplies 3 x 2 = 6 zeroed pixels.
    img.Create(3, 2);
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    EXPECT_TRUE(img.bits.empty());
    EXPECT_TRUE(img.hasTrans);
    EXPECT_TRUE(img.hasAlpha);
    ASSERT_NE(img.GetBits(), nullptr);
    EXPECT_EQ(Pixels(img), std::vector<uint32_t>(6, 0));
}

TEST(MemoryImage, SetBitsResizesAndClearZeroes) {
    auto img = ImageFromRows({{1, 2}, {3, 4}});
    uint32_t wider[] = {5, 6, 7};
    img->SetBits(wider, 3, 1);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 1);
    EXPECT_EQ(Pixels(*img), (std::vector<uint32_t>{5, 6, 7}));
    // Clear counts as a change of the pixels, so bitsChangedCount has to rise as well as the
    // pixels being zeroed.
    int before = img->bitsChangedCount;
    img->Clear();
    EXPECT_EQ(Pixels(*img), std::vector<uint32_t>(3, 0));
    EXPECT_GT(img->bitsChangedCount, before);
}

TEST(MemoryImage, PalettizeRoundTrip) {
    std::vector<uint32_t> pixels;
    // Because 7919 is odd, i * 7919 mod 256 runs through all 256 grey levels in each row of 256,
    // so the three rows share exactly 256 colours and fill the palette.
    for (int i = 0; i < 256 * 3; ++i) pixels.push_back(0xFF000000u | uint32_t((i * 7919) % 256) * 0x010101u);
    MemoryImage img;
    img.SetBits(pixels.data(), 256, 3);
    ASSERT_TRUE(img.Palletize());
    EXPECT_TRUE(img.IsPalettized());
    EXPECT_TRUE(img.bits.empty());
    EXPECT_EQ(img.colorTable.size(), 256u);
    // Pixel (5, 1) is index 256 + 5 of the row-major source, read back through the palette while
    // bits is still empty.
    EXPECT_EQ(img.GetPixel(5, 1), pixels[256 + 5]);

    // Drawing from the palettised image shows the same pixels and keeps it palettised.
    MemoryImage dest;
    dest.Create(256, 3);
    Graphics g(&dest);
    g.DrawImage(&img, 0, 0);
    EXPECT_EQ(Pixels(dest), pixels);
    EXPECT_TRUE(img.IsPalettized());

    EXPECT_EQ(Pixels(img), pixels);  // asking for the bits expands them
    EXPECT_FALSE(img.IsPalettized());
}

TEST(MemoryImage, PalettizeRefusesMoreThan256Colours) {
    std::vector<uint32_t> pixels;
    // 257 distinct opaque colours, one more than a palette holds, so Palletize must fail and leave
    // the pixels as they were.
    for (uint32_t i = 0; i < 257; ++i) pixels.push_back(0xFF000000u | i);
    MemoryImage img;
    img.SetBits(pixels.data(), 257, 1);
    EXPECT_FALSE(img.Palletize());
    EXPECT_FALSE(img.IsPalettized());
    EXPECT_EQ(Pixels(img), pixels);
}

TEST(MemoryImage, CommitBitsOfAPalettisedImage) {
    auto img = ImageFromRows({{0xFF000000, 0x80FFFFFF}});
    ASSERT_TRUE(img->Palletize());
    // The flags are cleared by hand, so the asserts show CommitBits recomputing them from the
    // palettised pixels, whose 0x80 alpha entry sets both.
    img->hasTrans = img->hasAlpha = false;
    img->CommitBits();
    EXPECT_TRUE(img->hasTrans);
    EXPECT_TRUE(img->hasAlpha);
}

TEST(MemoryImage, ReInitPalettisesAgainWhenWanted) {
    auto img = ImageFromRows({{0xFF000000, 0xFFFFFFFF}});
    ASSERT_TRUE(img->Palletize());
    img->GetBits();
    EXPECT_FALSE(img->IsPalettized());
    img->ReInit();
    EXPECT_TRUE(img->IsPalettized());
}

TEST(MemoryImage, PurgeKeepsTheOnlyCopyOfThePixels) {
    auto img = ImageFromRows({{0xFF010203}});
    img->PurgeBits();
    EXPECT_TRUE(img->purgeBits);
    EXPECT_EQ(img->GetPixel(0, 0), 0xFF010203u);
}

TEST(MemoryImage, CopyIsDeep) {
    auto img = ImageFromRows({{1, 2}});
    img->numCols = 2;
    img->animInfo = std::make_unique<AnimInfo>();
    img->animInfo->frameDelay = 40;
    // The original's first pixel and frame delay change after copying, yet the copy still shows 1
    // and 40, so it owns both its pixels and its AnimInfo.
    MemoryImage copy(*img);
    img->GetBits()[0] = 9;
    img->animInfo->frameDelay = 10;
    EXPECT_EQ(copy.GetPixel(0, 0), 1u);
    EXPECT_EQ(copy.numCols, 2);
    ASSERT_NE(copy.animInfo, nullptr);
    EXPECT_EQ(copy.animInfo->frameDelay, 40);
}

TEST(AnimInfo, Compute) {
    AnimInfo pingPong;
    pingPong.animType = AnimInfo::AnimType_PingPong;
    pingPong.frameDelay = 10;
    // Four frames ping-pong as 0,1,2,3,2,1 without repeating the ends: six cels of 10 each. Time
    // 45 falls in cel 45 / 10 = 4, showing frame 2, and 65 wraps to 65 - 60 = 5, inside cel 0.
    pingPong.Compute(4);
    EXPECT_EQ(pingPong.frameMap, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(pingPong.numCels, 6);
    EXPECT_EQ(pingPong.totalAnimTime, 60);
    EXPECT_EQ(pingPong.GetCel(45), 2);  // fifth frame
    EXPECT_EQ(pingPong.GetCel(65), 0);  // wrapped

    AnimInfo held;
    held.animType = AnimInfo::AnimType_Once;
    held.frameDelay = 0;  // raised to 1
    // The first and last frames take their own delays of 100 and 50 and the middle one takes
    // frameDelay, so the total is 100 + 1 + 50 = 151 and time 100 lands just after the first
    // frame.
    held.Compute(3, 100, 50);
    EXPECT_EQ(held.frameDelay, 1);
    EXPECT_EQ(held.perFrameDelay, (std::vector<int>{100, 1, 50}));
    EXPECT_EQ(held.totalAnimTime, 151);
    EXPECT_EQ(held.GetCel(100), 1);
    EXPECT_EQ(held.GetCel(1000), 2);  // stays on the last frame

    AnimInfo none;
    none.Compute(0);
    EXPECT_EQ(none.numCels, 1);
}

TEST(Image, CelRects) {
    MemoryImage img;
    // A 30 x 20 image in 3 columns and 2 rows has 10 x 10 cels. Cel 4 is column 4 % 3 = 1 and row
    // 4 / 3 = 1, so it starts at (10, 10); the two-argument form names column 2, row 0 directly.
    img.Create(30, 20);
    img.numCols = 3;
    img.numRows = 2;
    EXPECT_EQ(img.GetCelRect(4), Rect(10, 10, 10, 10));
    EXPECT_EQ(img.GetCelRect(2, 0), Rect(20, 0, 10, 10));
}

}  // namespace
}  // namespace Qorlu
