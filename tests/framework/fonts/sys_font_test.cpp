// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/sys_font.h"

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

// Builds a w by h image with every pixel set to argb; the fill writes w*h consecutive words from
// GetBits, then BitsChanged and CommitBits are called before the image is returned.
MemoryImage Canvas(int w, int h, uint32_t argb) {
    MemoryImage canvas;
    canvas.Create(w, h);
    std::fill(canvas.GetBits(), canvas.GetBits() + w * h, argb);
    canvas.BitsChanged();
    canvas.CommitBits();
    return canvas;
}

// A face that is not there still yields a usable font, and pixel sizes follow pointSize * 4 / 3: 9
// gives 12, 12 gives 16, 24 gives 32.
TEST(SysFont, MissingFaceFallsBackAndHasPlausibleMetrics) {
    const struct {
        int pointSize;
        int pixelSize;
    } cases[] = {{9, 12}, {12, 16}, {24, 32}};
    for (const auto& c : cases) {
        SysFont font("Arial Unicode MS", c.pointSize);
        EXPECT_EQ(font.GetPixelSize(), c.pixelSize);
        ASSERT_FALSE(font.GetFamily().empty());
        // The em is the pixel size; the cell adds the descent and some room.
        EXPECT_GE(font.GetAscent(), c.pixelSize * 3 / 4) << c.pointSize;
        // For 16 pixels the ascent must lie between 12 and 18, and below, the height may be at
        // most 24.
        EXPECT_LE(font.GetAscent(), c.pixelSize + 2) << c.pointSize;
        EXPECT_GT(font.GetDescent(), 0) << c.pointSize;
        EXPECT_LE(font.GetHeight(), c.pixelSize * 3 / 2) << c.pointSize;
        EXPECT_EQ(font.GetLineSpacing(), font.GetHeight());
    }
    // The fallback family is DejaVu Sans, and ForScreen applies the same 12-point to 16-pixel
    // mapping.
    EXPECT_EQ(SysFont("Arial Unicode MS", 12).GetFamily(), "DejaVu Sans");
    EXPECT_EQ(SysFont::ForScreen("DejaVu Sans", 12)->GetPixelSize(), 16);
}

TEST(SysFont, WidthsAddUpAndGrowWithSizeAndWeight) {
    SysFont font("DejaVu Sans", 12);
    EXPECT_EQ(font.StringWidth(L""), 0);
    int hello = font.StringWidth(L"Hello");
    EXPECT_GT(hello, 20);
    EXPECT_LT(hello, 60);
    // Widths must add exactly, so nothing may be adjusted where the two words meet.
    EXPECT_EQ(font.StringWidth(L"HelloHello"), 2 * hello);
    EXPECT_GT(font.CharWidth(L'W'), font.CharWidth(L'i'));
    // Doubling the point size must widen the text by more than half, and the third argument, bold,
    // must widen it at all.
    EXPECT_GT(SysFont("DejaVu Sans", 24).StringWidth(L"Hello"), hello * 3 / 2);
    EXPECT_GT(SysFont("DejaVu Sans", 12, true).StringWidth(L"Hello"), hello);
}

// Drawing starts at x 4 and baseline 30, but the clip spans x 20 to 59, so every pixel left or
// right of it must keep the background.
TEST(SysFont, DrawsCoverageInTheColourOnlyInsideTheClip) {
    SysFont font("DejaVu Sans", 18);
    const uint32_t background = 0xFF000000;
    MemoryImage canvas = Canvas(120, 40, background);
    Graphics g(&canvas);
    const Rect clip(20, 0, 40, 40);
    font.DrawString(&g, 4, 30, L"MMMMMMMM", Color(255, 0, 0), clip);

    int covered = 0;
    int full = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            uint32_t pixel = canvas.GetPixel(x, y);
            if (!clip.Contains(x, y)) {
                ASSERT_EQ(pixel, background) << x << "," << y;
                continue;
            }
            // Masking green and blue checks that any coverage adds red only, over a black
            // background.
            ASSERT_EQ(pixel & 0x0000FFFF, 0u) << "only red";
            if (pixel != background) ++covered;
            // Only pixels of full coverage come out as opaque pure red.
            if (pixel == 0xFFFF0000) ++full;
            // Nothing above the ascent or below the descent.
            if (y < 30 - font.GetAscent() || y >= 30 + font.GetDescent()) {
                ASSERT_EQ(pixel, background);
            }
        }
    }
    EXPECT_GT(covered, 200);
    EXPECT_GT(full, 100);
}

TEST(SysFont, HonoursTheGraphicsClipTranslationAndAlpha) {
    SysFont font("DejaVu Sans", 18);
    MemoryImage canvas = Canvas(100, 40, 0xFF000000);
    Graphics g(&canvas);
    g.Translate(10, 5);
    g.SetClipRect(0, 0, 30, 30);  // destination 10..39 x 5..34
    // A white colour with alpha 128 over black should leave the brightest blue byte near 128; the
    // clip holds every change to x 10 to 39 and y 5 to 34.
    font.DrawString(&g, 0, 20, L"MMMMMM", Color(255, 255, 255, 128), Rect(0, 0, 100, 40));
    int brightest = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            uint32_t pixel = canvas.GetPixel(x, y);
            bool inside = x >= 10 && x < 40 && y >= 5 && y < 35;
            if (!inside) {
                ASSERT_EQ(pixel, 0xFF000000u) << x << "," << y;
            }
            brightest = std::max(brightest, int(pixel & 0xFF));
        }
    EXPECT_NEAR(brightest, 128, 2);  // half-transparent white over black
}

struct DrawCounts {
    int darker = 0;  // than the grey background
    int white = 0;
};

// Draws a white "l" at 18 points on mid-grey; white over grey only lightens, so any pixel whose
// blue byte falls below 0x80 must come from a dark shadow copy.
DrawCounts DrawStem(bool shadow, bool bold) {
    SysFont font("DejaVu Sans", 18);
    font.drawShadow = shadow;
    font.simulateBold = bold;
    MemoryImage canvas = Canvas(60, 40, 0xFF808080);
    Graphics g(&canvas);
    font.DrawString(&g, 5, 30, L"l", Color::White, Rect(0, 0, 60, 40));
    DrawCounts counts;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            uint32_t pixel = canvas.GetPixel(x, y);
            if ((pixel & 0xFF) < 0x80) ++counts.darker;
            if (pixel == 0xFFFFFFFF) ++counts.white;
        }
    return counts;
}

TEST(SysFont, ShadowAndBoldDrawExtraCopies) {
    DrawCounts plain = DrawStem(false, false);
    DrawCounts shadow = DrawStem(true, false);
    DrawCounts bold = DrawStem(false, true);
    DrawCounts both = DrawStem(true, true);
    // The shadow adds dark pixels without changing the white ones, and bold adds white ones
    // without adding dark.
    EXPECT_EQ(plain.darker, 0);
    EXPECT_GT(shadow.darker, 10);  // a black copy right of and below the stem
    EXPECT_EQ(shadow.white, plain.white);
    EXPECT_GT(bold.white, plain.white);  // the stem one pixel wider
    EXPECT_EQ(bold.darker, 0);
    EXPECT_GT(both.darker, 10);
    EXPECT_EQ(both.white, bold.white);

    SysFont shadowed("DejaVu Sans", 18);
    shadowed.drawShadow = true;
    shadowed.simulateBold = true;
    // Duplicate gives a font with the same metrics and widths, yet with drawShadow and
    // simulateBold both back to false.
    std::unique_ptr<Font> copy(shadowed.Duplicate());
    auto* twin = static_cast<SysFont*>(copy.get());
    EXPECT_FALSE(twin->drawShadow);
    EXPECT_FALSE(twin->simulateBold);
    EXPECT_EQ(twin->GetAscent(), shadowed.GetAscent());
    EXPECT_EQ(twin->GetHeight(), shadowed.GetHeight());
    EXPECT_EQ(twin->StringWidth(L"Hello"), shadowed.StringWidth(L"Hello"));
}

TEST(SysFont, UnderlineDrawsBelowTheBaseline) {
    // Built with the last flag set, this font is expected to draw an underline.
    SysFont font("DejaVu Sans", 18, false, false, true);
    MemoryImage canvas = Canvas(80, 40, 0xFF000000);
    Graphics g(&canvas);
    font.DrawString(&g, 2, 26, L"ooo", Color::White, Rect(0, 0, 80, 40));
    bool lineFound = false;
    // Rows from the baseline at 26 down through the descent are searched for one whose inner span
    // is entirely non-black.
    for (int y = 26; y < 26 + font.GetDescent(); ++y) {
        bool full = true;
        // The span runs from x 4 to two pixels short of the text's end, leaving two pixels off
        // each side where the glyph edges fall, since the text starts at x 2.
        for (int x = 4; x < 2 + font.StringWidth(L"ooo") - 2; ++x) full = full && canvas.GetPixel(x, y) != 0xFF000000;
        lineFound = lineFound || full;
    }
    EXPECT_TRUE(lineFound);
}

TEST(SysFont, NonsenseSizesGiveAnEmptyFont) {
    // Sizes of 0, -5 and 100000 all give a font of zero height and width that draws nothing, so
    // pixel (2, 2) stays black.
    for (int size : {0, -5, 100000}) {
        SysFont font("DejaVu Sans", size);
        EXPECT_EQ(font.GetHeight(), 0);
        EXPECT_EQ(font.StringWidth(L"abc"), 0);
        MemoryImage canvas = Canvas(10, 10, 0xFF000000);
        Graphics g(&canvas);
        font.DrawString(&g, 0, 5, L"abc", Color::White, Rect(0, 0, 10, 10));
        EXPECT_EQ(canvas.GetPixel(2, 2), 0xFF000000u);
    }
}

}  // namespace
}  // namespace Qorlu
