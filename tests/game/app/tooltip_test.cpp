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

// Every character 10 pixels wide, lines 20 pixels apart; draws no pixel,
// so that only the paper shows, and notes the baseline of each line.
class BlankFont : public Font {
public:
    BlankFont() {
        ascent = 14;
        height = 20;
    }
    int StringWidth(const std::wstring& text) override { return 10 * int(text.size()); }
    void DrawString(Graphics*, int, int y, const std::wstring&, const Color&, const Rect&) override {
        baselines.push_back(y);
    }
    Font* Duplicate() override { return new BlankFont(*this); }

    std::vector<int> baselines;
};

// A note shown over a spot near the foot of the screen, on a 120 x 90
// paper that darkens row by row, 240 at the top to 62 at the bottom.
class TooltipDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 120, kHeight = 90;
    static uint32_t ShadeOfRow(int y) { return uint32_t(240 - 2 * y); }

    TooltipDrawing() {
        std::vector<uint32_t> paper(size_t(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) paper[size_t(y * kWidth + x)] = 0xFF000000u | ShadeOfRow(y) * 0x010101u;
        frame.SetBits(paper.data(), kWidth, kHeight);
        for (int i = 0; i < Tooltip::kRestUpdates + 20; ++i) tip.Update("a", Rect(380, 500, 40, 40));
    }
    // The note of `count` words drawn; where it stands.
    Rect Draw(int count) {
        std::wstring text;
        for (int i = 0; i < count; ++i) text += L"words ";
        const TooltipWords words{L"", text};
        tip.Draw(g, look, words);
        return tip.NoteRect(g, look, words);
    }
    int ShadeAt(int x, int y) { return int(screen.GetBits()[y * 800 + x] & 0xFFu); }
    static MemoryImage Screen() {
        MemoryImage image;
        image.Create(800, 600);
        return image;
    }

    MemoryImage frame;
    MemoryImage screen = Screen();  // sized before the graphics take it
    Graphics g{&screen};
    BlankFont titleFont, textFont;
    const TooltipLook look{&frame, &titleFont, &textFont};
    Tooltip tip;
};

// A note whose words need more room than its paper grows: the paper's rims
// stay whole at its top and bottom and the paper between them is
// stretched, its shading running on down the note without a seam where a
// copy of the picture would start again.
TEST_F(TooltipDrawing, AGrownNoteStretchesItsPaperBetweenWholeRims) {
    const Rect at = Draw(12);
    ASSERT_GT(at.height, 2 * kHeight) << "the words should need more than the paper";
    const int x = at.x + kWidth / 2;
    EXPECT_EQ(ShadeAt(x, at.y), int(ShadeOfRow(0))) << "the top rim";
    EXPECT_EQ(ShadeAt(x, at.y + at.height - 1), int(ShadeOfRow(kHeight - 1))) << "the bottom rim";
    for (int y = at.y + 1; y < at.y + at.height; ++y)
        ASSERT_LE(ShadeAt(x, y), ShadeAt(x, y - 1) + 1) << "a seam in the paper at row " << y - at.y << " of the note";
}

// The words stand under the title and keep the paper's foot clear below
// their last line, on a note of the paper's own height and on a grown one.
TEST_F(TooltipDrawing, TheWordsKeepClearOfThePapersFoot) {
    for (const int count : {1, 12}) {
        textFont.baselines.clear();
        const Rect at = Draw(count);
        ASSERT_FALSE(textFont.baselines.empty());
        EXPECT_GE(textFont.baselines.front() - textFont.GetAscent(), at.y + Tooltip::kTextTop) << count << " words";
        EXPECT_LE(textFont.baselines.back() + textFont.GetDescent(), at.y + at.height - Tooltip::kTextBottom)
            << count << " words: the last line runs into the paper's foot";
    }
}

}  // namespace
}  // namespace Qorlu
