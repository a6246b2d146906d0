// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/tooltip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

class TooltipTest : public ::testing::Test {
protected:
    void Rest(const std::string& key, const Rect& spot, int updates) {
        for (int i = 0; i < updates; ++i) tip.Update(key, spot);
    }
    Tooltip tip;
    const Rect a{100, 100, 40, 40};
    const Rect b{300, 100, 40, 40};
};

TEST_F(TooltipTest, ShowsOnlyAfterTheMouseHasRested) {
    // The first update finds the spot; the rest counts from there.
    Rest("a", a, Tooltip::kRestUpdates);
    EXPECT_EQ(tip.Key(), "a");
    EXPECT_EQ(tip.Alpha(), 0.0f) << "a mouse passing by is not told";
    Rest("a", a, 1);
    EXPECT_GT(tip.Alpha(), 0.0f);
    Rest("a", a, 20);
    EXPECT_EQ(tip.Alpha(), 255.0f);
}

TEST_F(TooltipTest, FadesWhenTheMouseLeavesAndForgetsItsSpot) {
    Rest("a", a, 60);
    Rest("", Rect(), 5);
    EXPECT_GT(tip.Alpha(), 0.0f);
    EXPECT_EQ(tip.Key(), "a") << "a fading note stays where it was";
    Rest("", Rect(), 20);
    EXPECT_EQ(tip.Alpha(), 0.0f);
    EXPECT_EQ(tip.Key(), "");
}

TEST_F(TooltipTest, MovingToAnotherSpotFadesTheOldNoteBeforeTheNewRests) {
    Rest("a", a, 60);
    Rest("b", b, 5);
    EXPECT_EQ(tip.Key(), "a");
    Rest("b", b, 10);
    EXPECT_EQ(tip.Alpha(), 0.0f);
    Rest("b", b, Tooltip::kRestUpdates + 10);
    EXPECT_EQ(tip.Key(), "b");
    EXPECT_EQ(tip.Alpha(), 255.0f);
    EXPECT_EQ(tip.Spot().x, b.x);
}

TEST_F(TooltipTest, TheSameKeyElsewhereIsAnotherSpot) {
    Rest("a", a, Tooltip::kRestUpdates - 5);
    Rest("a", b, 10);
    EXPECT_EQ(tip.Alpha(), 0.0f) << "the rest starts again where the mouse now is";
}

TEST_F(TooltipTest, HideTakesTheNoteAwayAtOnce) {
    Rest("a", a, 60);
    tip.Hide();
    EXPECT_EQ(tip.Alpha(), 0.0f);
    EXPECT_EQ(tip.Key(), "");
}

// Every character 10 pixels wide, lines 20 pixels apart; draws nothing, so
// that only the paper shows.
class BlankFont : public Font {
public:
    BlankFont() {
        ascent = 14;
        height = 20;
    }
    int StringWidth(const std::wstring& text) override { return 10 * int(text.size()); }
    Font* Duplicate() override { return new BlankFont(*this); }
};

// A note whose words need more room than its paper grows: the paper's rims
// stay whole at its top and bottom and the paper between them is
// stretched, its shading running on down the note without a seam where a
// copy of the picture would start again.
TEST(TooltipDrawing, AGrownNoteStretchesItsPaperBetweenWholeRims) {
    constexpr int kWidth = 120, kHeight = 90;
    // The paper darkens row by row, 240 at the top to 62 at the bottom.
    const auto shadeOfRow = [](int y) { return uint32_t(240 - 2 * y); };
    std::vector<uint32_t> paper(size_t(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) paper[size_t(y * kWidth + x)] = 0xFF000000u | shadeOfRow(y) * 0x010101u;
    MemoryImage frame;
    frame.SetBits(paper.data(), kWidth, kHeight);
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    BlankFont font;
    const TooltipLook look{&frame, &font, &font};
    std::wstring text;
    for (int i = 0; i < 12; ++i) text += L"words ";
    const TooltipWords words{L"", text};

    Tooltip tip;
    for (int i = 0; i < Tooltip::kRestUpdates + 20; ++i) tip.Update("a", Rect(380, 500, 40, 40));
    const Rect at = tip.NoteRect(g, look, words);
    ASSERT_GT(at.height, 2 * kHeight) << "the words should need more than the paper";
    tip.Draw(g, look, words);

    const auto shadeAt = [&](int y) { return screen.GetBits()[y * 800 + at.x + kWidth / 2] & 0xFFu; };
    EXPECT_EQ(shadeAt(at.y), shadeOfRow(0)) << "the top rim";
    EXPECT_EQ(shadeAt(at.y + at.height - 1), shadeOfRow(kHeight - 1)) << "the bottom rim";
    for (int y = at.y + 1; y < at.y + at.height; ++y)
        ASSERT_LE(shadeAt(y), shadeAt(y - 1) + 1) << "a seam in the paper at row " << y - at.y << " of the note";
}

}  // namespace
}  // namespace Qorlu
