// SPDX-License-Identifier: GPL-3.0-or-later
// Exact pixel values of the blending rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "blend_reference.h"
#include "framework/graphics/blit_cache.h"
#include "framework/graphics/graphics.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::ImageFromRows;
using Testing::ReferenceDraw;
using Testing::ReferenceFill;
using Testing::SolidImage;

struct FillCase {
    uint32_t dst;
    Color color;
    uint32_t expected;
};

// Worked case for the two partial alphas, with da 128 and sa 64: outA = 128 + 127 * 64 / 255 = 159
// (0x9F) and w = 64 * 255 / 159 = 102. Red comes out as (255 * 154) >> 8 = 153 (0x99), and blue as
// (255 * 102) >> 8 = 101 (0x65).
TEST(FillRectBlending, KnownValues) {
    const FillCase cases[] = {
        {0x00000000, Color(255, 0, 0, 128), 0x80FF0000},    // over transparent: the fill colour
        {0x00FFFFFF, Color(10, 20, 30, 200), 0xC80A141E},   // nothing of a transparent pixel shows
        {0xFF000000, Color(255, 0, 0, 128), 0xFF7F0000},    // over opaque: weight = alpha
        {0x80FF0000, Color(0, 0, 255, 64), 0x9F990065},     // both partial
        {0x12345678, Color(1, 2, 3, 255), 0xFF010203},      // opaque overwrites
        {0xFF808080, Color(255, 255, 255, 0), 0xFF808080},  // invisible colour
    };
    for (const auto& c : cases) {
        auto img = SolidImage(2, 2, c.dst);
        Graphics g(img.get());
        g.SetColor(c.color);
        g.FillRect(0, 0, 2, 2);
        // The whole 2 x 2 image gets the same fill, so one interior pixel stands for all four.
        EXPECT_EQ(img->GetPixel(1, 1), c.expected)
            << std::hex << "dst " << c.dst << " colour alpha " << std::dec << c.color.alpha;
    }
}

// Destination alpha steps by 5 through 0..255 (52 values), and for each one every source alpha
// fills its own column of a 256-wide row.
TEST(FillRectBlending, MatchesTheRuleForEveryAlphaPair) {
    const uint32_t rgbDst = 0x00C86432;
    const Color base(40, 180, 250);
    for (int da = 0; da < 256; da += 5) {
        auto img = SolidImage(256, 1, (uint32_t(da) << 24) | rgbDst);
        for (int sa = 0; sa < 256; ++sa) {
            Color c = base;
            c.alpha = sa;
            // Calls FillRect on the image itself, with no Graphics in between, so no clipping or
            // translation takes part.
            img->FillRect(Rect(sa, 0, 1, 1), c, DRAWMODE_NORMAL);
        }
        // The check starts at sa 1, so column 0 is filled but not compared.
        for (int sa = 1; sa < 256; ++sa) {
            Color c = base;
            c.alpha = sa;
            ASSERT_EQ(img->GetPixel(sa, 0), ReferenceFill((uint32_t(da) << 24) | rgbDst, c))
                << "da " << da << " sa " << sa;
        }
    }
}

TEST(ImageBlending, NormalBlendUsesTheFillRulePerPixel) {
    // One source pixel per alpha value over several destinations.
    std::vector<uint32_t> srcPixels;
    // Pixel sa has alpha sa over the fixed colour 0x3C7FF0, so one row holds every source alpha.
    for (int sa = 0; sa < 256; ++sa) srcPixels.push_back((uint32_t(sa) << 24) | 0x3C7FF0);
    // The destinations are opaque, half covered, alpha 1 under white, and fully clear; with a
    // clear destination the fill rule returns the source as it is.
    for (uint32_t dst : {0xFF102030u, 0x80102030u, 0x01FFFFFFu, 0x00102030u}) {
        MemoryImage src;
        src.SetBits(srcPixels.data(), 256, 1);
        auto dest = SolidImage(256, 1, dst);
        Graphics g(dest.get());
        g.DrawImage(&src, 0, 0);
        for (int sa = 0; sa < 256; ++sa) {
            // A clear source pixel must leave the destination unchanged. For any other alpha the
            // source pixel acts as the fill colour, and at alpha 255 ReferenceFill returns it
            // whole.
            uint32_t expected = sa == 0 ? dst : ReferenceFill(dst, Color::FromPacked(srcPixels[size_t(sa)]));
            ASSERT_EQ(dest->GetPixel(sa, 0), expected) << std::hex << "dst " << dst << " sa " << sa;
        }
    }
}

struct AdditiveCase {
    uint32_t src;
    uint32_t dst;
    uint32_t expected;
};

// As in ReferenceDraw, the addition is unweighted when the image has no partial alpha and the
// colour is opaque. The second case adds 0x10 + 0x01 and so on channel by channel, and keeps the
// destination alpha 0x40.
TEST(ImageBlending, Additive) {
    const AdditiveCase cases[] = {
        {0xFFFFFFFF, 0xFF808080, 0xFFFFFFFF},  // white over grey saturates
        {0xFF102030, 0x40010203, 0x40112233},  // no partial alpha: the source is added whole; alpha kept
        {0x00FFFFFF, 0xFF101010, 0xFF101010},  // a transparent pixel adds nothing
    };
    for (const auto& c : cases) {
        auto src = SolidImage(1, 1, c.src);
        auto dest = SolidImage(1, 1, c.dst);
        Graphics g(dest.get());
        g.SetDrawMode(DRAWMODE_ADDITIVE);
        g.DrawImage(src.get(), 0, 0);
        EXPECT_EQ(dest->GetPixel(0, 0), c.expected) << std::hex << c.src << " onto " << c.dst;
    }
}

TEST(ImageBlending, AdditiveWithPartialAlphaWeighsTheSource) {
    // The image has partial alpha, so every pixel adds source x alpha / 256.
    auto src = ImageFromRows({{0x80404040, 0xFFFFFFFF, 0x80FFFFFF}});
    // The asserts below assume the weighted path, so this confirms that ImageFromRows saw the 0x80
    // pixels as partial alpha.
    ASSERT_TRUE(src->hasAlpha);
    auto dest = SolidImage(3, 1, 0xFF101010);
    // A direct write into the pixel array makes the third destination pixel grey without going
    // through a draw.
    dest->bits[2] = 0xFF808080;
    Graphics g(dest.get());
    g.SetDrawMode(DRAWMODE_ADDITIVE);
    g.DrawImage(src.get(), 0, 0);
    EXPECT_EQ(dest->GetPixel(0, 0), 0xFF303030u);  // 16 + 64 * 128 / 256
    EXPECT_EQ(dest->GetPixel(1, 0), 0xFFFFFFFFu);  // 16 + 254, saturated
    EXPECT_EQ(dest->GetPixel(2, 0), 0xFFFFFFFFu);  // 128 + 127
}

// The table is indexed by the sum of two channel bytes (0..510) and clamps at 255. Index 256 is
// the first clamped entry and 510 (255 + 255) is the last.
TEST(ImageBlending, SaturatingAddTable) {
    EXPECT_EQ(saturatingAddTable[0], 0);
    EXPECT_EQ(saturatingAddTable[200], 200);
    EXPECT_EQ(saturatingAddTable[255], 255);
    EXPECT_EQ(saturatingAddTable[256], 255);
    EXPECT_EQ(saturatingAddTable[510], 255);
}

struct ColorizeCase {
    const char* name;
    uint32_t src;
    Color color;
    int drawMode;
    uint32_t dst;
    uint32_t expected;
};

// The first case multiplies per channel: 0x80 * 128 / 255 = 64 (0x40), 0x40 * 255 / 255 = 0x40 and
// 0xC0 * 0 = 0. The second makes source alpha 128, which over opaque black gives (255 * 128) >> 8
// = 0x7F.
TEST(ImageBlending, Colorized) {
    const ColorizeCase cases[] = {
        {"multiplied per channel", 0xFF8040C0, Color(128, 255, 0), DRAWMODE_NORMAL, 0xFF000000, 0xFF404000},
        {"alpha multiplied too", 0xFFFFFFFF, Color(255, 0, 0, 128), DRAWMODE_NORMAL, 0xFF000000, 0xFF7F0000},
        {"opaque white leaves the image", 0xFF123456, Color(255, 255, 255), DRAWMODE_NORMAL, 0xFF000000, 0xFF123456},
        {"additive after colourising", 0xFFFFFFFF, Color(0, 255, 0, 128), DRAWMODE_ADDITIVE, 0xFF101010,
         0xFF108F10},  // 16 + 255 * 128 / 256
    };
    for (const auto& c : cases) {
        auto src = SolidImage(1, 1, c.src);
        auto dest = SolidImage(1, 1, c.dst);
        Graphics g(dest.get());
        g.SetColor(c.color);
        g.SetColorizeImages(true);
        g.SetDrawMode(c.drawMode);
        g.DrawImage(src.get(), 0, 0);
        EXPECT_EQ(dest->GetPixel(0, 0), c.expected) << c.name;
    }
}

// Every path of the blender (eight pixels at a time and one by one, opaque
// and translucent destinations) against the formulas written out plainly.
TEST(ImageBlending, WideRowsMatchTheFormulas) {
    uint32_t seed = 12345;
    auto next = [&] {
        // Linear congruential step; the unsigned arithmetic wraps modulo 2^32, so the sequence
        // follows from 12345 on every platform.
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    // Rows are 67 pixels wide, that is 8 * 8 + 3, so each row runs eight full eight-pixel steps
    // and three single pixels.
    std::vector<uint32_t> srcPixels(67 * 3);
    for (size_t i = 0; i < srcPixels.size(); ++i) {
        // The third alpha is random across 0..255, so each pixel is clear, opaque or, mostly,
        // partial.
        uint32_t alphas[] = {0, 255, next() >> 24};
        // The two next() calls here are unsequenced, so the exact pixels may differ between
        // compilers. The checks are unaffected, because the reference reads the stored values.
        srcPixels[i] = (alphas[(next() >> 8) % 3] << 24) | (next() & 0xFFFFFF);
    }
    std::vector<uint32_t> destPixels(67 * 3);
    for (size_t i = 0; i < destPixels.size(); ++i)
        destPixels[i] = i < 67 * 2 ? (0xFF000000u | (next() & 0xFFFFFF)) : next();  // last row not opaque

    // White makes colourising a no-op. The others are an opaque tint, a translucent tint that also
    // switches additive mode to weighted adds, and an almost invisible alpha of 3 that makes many
    // source alphas round to zero.
    const Color colors[] = {Color::White, Color(255, 128, 0), Color(90, 200, 255, 128), Color(255, 255, 255, 3)};
    for (int mode : {DRAWMODE_NORMAL, DRAWMODE_ADDITIVE}) {
        for (const Color& color : colors) {
            MemoryImage src;
            src.SetBits(srcPixels.data(), 67, 3);
            MemoryImage dest;
            dest.SetBits(destPixels.data(), 67, 3);
            Graphics g(&dest);
            g.SetDrawMode(mode);
            g.SetColor(color);
            g.SetColorizeImages(true);
            g.DrawImage(&src, 0, 0);
            for (size_t i = 0; i < srcPixels.size(); ++i)
                ASSERT_EQ(dest.bits[i], ReferenceDraw(srcPixels[i], destPixels[i], color, mode, true))
                    << std::hex << "mode " << mode << " colour " << color.ToPacked() << " pixel " << std::dec << i
                    << std::hex << " src " << srcPixels[i] << " dst " << destPixels[i];
        }
    }
}

TEST(ImageBlending, ColorIgnoredWithoutColorizing) {
    auto src = SolidImage(1, 1, 0xFF123456);
    auto dest = SolidImage(1, 1, 0xFF000000);
    Graphics g(dest.get());
    // A nearly clear black colour would change the pixel if it were applied; with colourising off,
    // the pixel must be copied unchanged.
    g.SetColor(Color(0, 0, 0, 10));
    g.DrawImage(src.get(), 0, 0);
    EXPECT_EQ(dest->GetPixel(0, 0), 0xFF123456u);
}

TEST(ImageBlending, ImageModeDecidesHowPixelsAreCopied) {
    // Without hasTrans the pixels are copied as they are, alpha and all.
    auto opaque = ImageFromRows({{0x00123456, 0x80FF0000}});
    opaque->SetImageMode(false, false);
    // hasTrans without hasAlpha copies only fully opaque pixels.
    auto keyed = ImageFromRows({{0xFF00FF00, 0x80FF0000, 0x00000000}});
    keyed->SetImageMode(true, false);

    auto dest = SolidImage(3, 2, 0xFF0000FF);
    Graphics g(dest.get());
    g.DrawImage(opaque.get(), 0, 0);
    g.DrawImage(keyed.get(), 0, 1);
    // Pixels are copied alpha and all, so even the clear pixel 0x00123456 lands.
    EXPECT_EQ(dest->GetPixel(0, 0), 0x00123456u);
    EXPECT_EQ(dest->GetPixel(1, 0), 0x80FF0000u);
    // This pixel stays blue because the two-pixel image covers only columns 0 and 1.
    EXPECT_EQ(dest->GetPixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(dest->GetPixel(0, 1), 0xFF00FF00u);
    // In keyed mode the partial pixel 0x80FF0000 and the clear one are both skipped, so the blue
    // backdrop stays.
    EXPECT_EQ(dest->GetPixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(dest->GetPixel(2, 1), 0xFF0000FFu);
}

TEST(ImageBlending, ChangedBitsAreDrawnAfterBitsChanged) {
    // A second draw caches alpha runs; changing the pixels must not leave
    // that cache behind.
    auto src = ImageFromRows({{0x00000000, 0x00000000, 0x80FFFFFF, 0xFFFF0000}});
    auto dest = SolidImage(4, 1, 0xFF000000);
    Graphics g(dest.get());
    g.DrawImage(src.get(), 0, 0);
    g.DrawImage(src.get(), 0, 0);
    // Only the second draw of the same image is expected to build the over-runs cache; this
    // confirms that the cache exists before the change.
    ASSERT_TRUE(src->blitCache && src->blitCache->runs[size_t(AlphaRuns::Use::Over)]);
    int before = src->bitsChangedCount;
    src->GetBits()[0] = 0xFF00FF00;
    src->GetBits()[3] = 0x00000000;
    // BitsChanged must count the change, raise the flag and drop the cache. Without that, the next
    // draw would use runs that still mark pixel 0 as clear and pixel 3 as opaque.
    src->BitsChanged();
    EXPECT_EQ(src->bitsChangedCount, before + 1);
    EXPECT_TRUE(src->bitsChanged);
    EXPECT_EQ(src->blitCache, nullptr);
    for (int draw = 0; draw < 2; ++draw) {  // without runs, then with new ones
        g.DrawImage(src.get(), 0, 0);
        EXPECT_EQ(dest->GetPixel(0, 0), 0xFF00FF00u);
        EXPECT_EQ(dest->GetPixel(3, 0), 0xFFFF0000u);  // transparent now: the earlier draw stays
    }
}

// Draws the image one pixel to the right onto itself. Reading the original gives 1, 1, 2, 3;
// reading pixels that had already been overwritten would smear to 1, 1, 1, 1.
TEST(ImageBlending, DrawingIntoItselfReadsTheOriginalPixels) {
    auto img = ImageFromRows({{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}});
    Graphics g(img.get());
    g.DrawImage(img.get(), 1, 0);
    EXPECT_EQ(Testing::Pixels(*img), (std::vector<uint32_t>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003}));
}

TEST(ImageBlending, SourceIsMarkedDrawn) {
    auto src = SolidImage(2, 2, 0xFFFFFFFF);
    auto dest = SolidImage(2, 2, 0);
    Graphics g(dest.get());
    EXPECT_FALSE(src->drawn);
    g.DrawImage(src.get(), 0, 0);
    // The flag starts false on a new image and is set by a single draw.
    EXPECT_TRUE(src->drawn);
}

}  // namespace
}  // namespace Qorlu
