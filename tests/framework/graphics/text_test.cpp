// SPDX-License-Identifier: GPL-3.0-or-later
// Line writing with colour escapes and word wrapping.
#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "image_fixtures.h"
#include "recording_font.h"

namespace Qorlu {
namespace {

using Call = Testing::RecordingFont::Call;

// Each test gets a fresh 200 x 200 image cleared to 0, a Graphics drawing on it with the recording
// font, and kStart as the current colour.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = Testing::SolidImage(200, 200, 0);
        g = std::make_unique<Graphics>(image.get());
        g->SetFont(&font);
        g->SetColor(kStart);
    }

    // Opaque, so an escape that goes back to the old colour compares equal to it.
    static constexpr Color kStart{10, 20, 30, 255};
    std::unique_ptr<MemoryImage> image;
    std::unique_ptr<Graphics> g;
    Testing::RecordingFont font;
};

// Checks the count first, then each call's text, position and colour, naming the first difference
// in why so the calling loop can report it with the case name.
bool SameCalls(const std::vector<Call>& got, const std::vector<Call>& want, std::string& why) {
    if (got.size() != want.size()) {
        why = "got " + std::to_string(got.size()) + " calls, want " + std::to_string(want.size());
        return false;
    }
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].text != want[i].text || got[i].x != want[i].x || got[i].y != want[i].y ||
            got[i].color != want[i].color) {
            why = "call " + std::to_string(i) + " differs";
            return false;
        }
    }
    return true;
}

TEST_F(TextTest, WriteStringEscapes) {
    struct Case {
        const char* name;
        std::wstring text;
        int expectedWidth;
        std::vector<Call> expected;
    };
    const Color red(255, 0, 0, 255);
    // Tracing the first case: "red" is 30 wide and drawn at 5, so "more" starts at 35 and adds 40,
    // a width of 70; the cut-off case has only five hex digits after the caret, so drawing stops
    // after "ab".
    const std::vector<Case> cases = {
        {"colour then old colour", L"^FF0000^red^oldclr^more", 70, {{L"red", 5, 50, red}, {L"more", 35, 50, kStart}}},
        {"double caret", L"a^^b", 30, {{L"a^b", 5, 50, kStart}}},
        {"cut-off escape stops the text", L"ab^12345", 20, {{L"ab", 5, 50, kStart}}},
        {"caret at the very end", L"ab^", 20, {{L"ab", 5, 50, kStart}}},
        {"non-hex digits count as zero", L"^zz00G0^x", 10, {{L"x", 5, 50, Color(0, 0, 0, 255)}}},
        {"lower-case hex", L"^00ff80^x", 10, {{L"x", 5, 50, Color(0, 255, 128, 255)}}},
    };
    for (const auto& c : cases) {
        font.calls.clear();
        g->SetColor(kStart);
        int width = g->WriteString(c.text, 5, 50, -1, JUSTIFY_LEFT);
        std::string why;
        EXPECT_EQ(width, c.expectedWidth) << c.name;
        EXPECT_TRUE(SameCalls(font.calls, c.expected, why)) << c.name << ": " << why;
    }
}

TEST_F(TextTest, EscapeKeepsTheCurrentAlpha) {
    g->SetColor(Color(1, 2, 3, 100));
    g->WriteString(L"^00FF00^g", 0, 0, -1, JUSTIFY_LEFT);
    ASSERT_EQ(font.calls.size(), 1u);
    EXPECT_EQ(font.calls[0].color, Color(0, 255, 0, 100));
}

TEST_F(TextTest, EscapesAreTextWhenColouredStringsAreOff) {
    g->SetWriteColoredString(false);
    int width = g->WriteString(L"^FF0000^x", 0, 0, -1, JUSTIFY_LEFT);
    // All nine characters are drawn as text, 9 x 10 = 90.
    EXPECT_EQ(width, 90);
    ASSERT_EQ(font.calls.size(), 1u);
    EXPECT_EQ(font.calls[0].text, L"^FF0000^x");
}

TEST_F(TextTest, Justification) {
    struct Case {
        int justify;
        int expectedX;
    };
    // "abcd" is 40 wide in a 100-pixel box: centred starts at (100 - 40) / 2 = 30, right-aligned
    // at 60, and the unknown value 7 behaves like left.
    const Case cases[] = {{JUSTIFY_CENTER, 30}, {JUSTIFY_RIGHT, 60}, {JUSTIFY_LEFT, 0}, {7, 0}};
    for (const auto& c : cases) {
        font.calls.clear();
        g->WriteString(L"abcd", 0, 20, 100, c.justify);
        ASSERT_EQ(font.calls.size(), 1u);
        EXPECT_EQ(font.calls[0].x, c.expectedX) << "justify " << c.justify;
    }
}

TEST_F(TextTest, MeasuringDrawsNothingAndOffsetLengthSelectAPart) {
    // Passing false only measures: the width comes back but no call is recorded.
    EXPECT_EQ(g->WriteString(L"hello", 0, 0, -1, JUSTIFY_LEFT, false), 50);
    EXPECT_TRUE(font.calls.empty());
    g->WriteString(L"hello", 0, 0, -1, JUSTIFY_LEFT, true, 1, 3);
    // Offset 1 with length 3 draws "ell"; offset 3 with length 99 stops at the end, drawing "lo".
    g->WriteString(L"hello", 0, 0, -1, JUSTIFY_LEFT, true, 3, 99);
    EXPECT_EQ(font.Lines(), L"ell|lo|");
}

TEST_F(TextTest, OldColorArgument) {
    // The old colour is read as ARGB, so 0x80112233 gives alpha 0x80 and red, green, blue 0x11,
    // 0x22, 0x33.
    g->WriteString(L"^oldclr^a", 0, 0, -1, JUSTIFY_LEFT, true, 0, -1, 0x80112233);
    g->WriteString(L"^oldclr^b", 0, 0, -1, JUSTIFY_LEFT, true, 0, -1, 0x00445566);  // alpha byte cleared: opaque
    ASSERT_EQ(font.calls.size(), 2u);
    EXPECT_EQ(font.calls[0].color, Color(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(font.calls[1].color, Color(0x44, 0x55, 0x66, 255));
}

// lineCount counts lines for the height, including the empty line after a trailing line break that
// draws nothing.
struct WrapCase {
    const char* name;
    std::wstring text;
    std::wstring lines;
    int lineCount;
};

TEST_F(TextTest, WordWrapping) {
    // 35 pixels take three 10-pixel characters.
    const std::vector<WrapCase> cases = {
        {"break at a space", L"ab cd", L"ab|cd|", 2},
        {"long word split", L"abcdefg", L"abc|def|g|", 3},
        {"spaces after the break are skipped", L"ab    cd", L"ab |cd|", 2},  // breaks at the last space that fit
        {"forced break", L"a\nb", L"a|b|", 2},
        {"trailing line break adds a line", L"ab\n", L"ab|", 2},
        {"escapes take no width", L"^FF0000^abc", L"abc|", 1},
        {"double caret measures one", L"a^^b", L"a^b|", 1},
        {"narrow characters fit more", L"iiiiiii", L"iiiiiii|", 1},
        {"empty text", L"", L"", 1},
    };
    for (const auto& c : cases) {
        font.calls.clear();
        int maxWidth = 0;
        // The box starts at (10, 20), so the first baseline is 20 + 7 = 27 and the first line
        // starts at x = 10.
        int height = g->WriteWordWrapped(Rect(10, 20, 35, 100), c.text, -1, JUSTIFY_LEFT, &maxWidth);
        EXPECT_EQ(font.Lines(), c.lines) << c.name;
        // First baseline at ascent - padding; each further line 14 lower; the
        // height ends at the last baseline plus the descent.
        EXPECT_EQ(height, 7 + (c.lineCount - 1) * 14 + 4) << c.name;
        if (!font.calls.empty()) {
            EXPECT_EQ(font.calls.front().y, 27) << c.name;
            EXPECT_EQ(font.calls.front().x, 10) << c.name;
        }
        EXPECT_LE(maxWidth, 35) << c.name;
        // Measuring alone must give the same height as drawing.
        EXPECT_EQ(g->GetWordWrappedHeight(35, c.text), height) << c.name;
    }
}

// The spans are the lines WriteWordWrapped writes; only a word too wide
// for the line is marked as cut, where the line ends inside it.
TEST_F(TextTest, WrappedLinesNameTheWordsTheyCut) {
    struct Case {
        const char* name;
        const wchar_t* text;
        std::vector<bool> cuts;
    };
    // In "abcdef gh" the line "def" ends at the word's own end, so only "abc" is cut; "abc" at 30
    // pixels fits 35, so a line break after it cuts nothing.
    const Case cases[] = {
        {"words that fit", L"ab cd", {false, false}},
        {"a long word", L"abcdefg", {true, true, false}},
        {"a long word's end before a space", L"abcdef gh", {true, false, false}},
        {"a line break after a full line", L"abc\nd", {false, false}},
    };
    for (const Case& c : cases) {
        std::vector<bool> cuts;
        for (const WrappedLine& line : g->WordWrapLines(35, c.text)) cuts.push_back(line.cutWord);
        EXPECT_EQ(cuts, c.cuts) << c.name;
    }
}

TEST_F(TextTest, WrappedLinesMoveDownByTheLineSpacing) {
    // With a line spacing of 20 the baselines fall at 7, 27 and 47, and the height is the last
    // baseline plus the descent of 4.
    g->WriteWordWrapped(Rect(0, 0, 35, 100), L"abc def ghi", 20);
    ASSERT_EQ(font.calls.size(), 3u);
    EXPECT_EQ(font.calls[0].y, 7);
    EXPECT_EQ(font.calls[1].y, 27);
    EXPECT_EQ(font.calls[2].y, 47);
    EXPECT_EQ(g->GetWordWrappedHeight(35, L"abc def ghi", 20), 47 + 4);
}

TEST_F(TextTest, WrappedTextKeepsColourAcrossLinesAndRestoresIt) {
    // The red set on the first line carries onto the second; ^oldclr^ goes back to kStart, and the
    // current colour is kStart again after the call.
    g->WriteWordWrapped(Rect(0, 0, 35, 100), L"^FF0000^ab cd ^oldclr^ef", -1, JUSTIFY_LEFT);
    ASSERT_EQ(font.calls.size(), 3u);
    EXPECT_EQ(font.calls[0].color, Color(255, 0, 0));
    EXPECT_EQ(font.calls[1].color, Color(255, 0, 0));
    EXPECT_EQ(font.calls[2].color, kStart);  // opaque, although passed with its alpha byte cleared
    EXPECT_EQ(g->GetColor(), kStart);
}

TEST_F(TextTest, WrappedCentredLines) {
    int maxWidth = 0;
    // "abcd ef" is 70 wide and fits on one 100-pixel line, centred at (100 - 70) / 2 = 15.
    g->WriteWordWrapped(Rect(0, 0, 100, 100), L"abcd ef", -1, JUSTIFY_CENTER, &maxWidth);
    EXPECT_EQ(maxWidth, 70);
    ASSERT_EQ(font.calls.size(), 1u);
    EXPECT_EQ(font.calls[0].x, 15);
}

TEST_F(TextTest, LinesFarOutsideTheClipAreNotDrawnButCount) {
    // Five lines give baselines 7, 21, 35, 49 and 63 and a height of 7 + 4 * 14 + 4 = 67, although
    // only the first two are drawn.
    g->SetClipRect(0, 0, 200, 20);
    int height = g->WriteWordWrapped(Rect(0, 0, 35, 100), L"aaa bbb ccc ddd eee", -1, JUSTIFY_LEFT);
    EXPECT_EQ(height, 7 + 4 * 14 + 4);
    EXPECT_EQ(font.Lines(), L"aaa|bbb|");  // baselines 7 and 21 lie above 20 + one line spacing, 35 not
}

TEST_F(TextTest, WithoutAFontTextIsIgnored) {
    // With no font, writing returns 0 and nothing is recorded on the font set up before.
    g->SetFont(nullptr);
    EXPECT_EQ(g->WriteString(L"abc", 0, 0), 0);
    EXPECT_EQ(g->WriteWordWrapped(Rect(0, 0, 10, 10), L"abc"), 0);
    g->DrawString(L"abc", 0, 0);
    EXPECT_TRUE(font.calls.empty());
}

}  // namespace
}  // namespace Qorlu
