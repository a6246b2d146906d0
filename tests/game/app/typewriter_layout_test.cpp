// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/typewriter_fade.h"
#include "game/app/typewriter_layout.h"

namespace Qorlu {
namespace {

// Every character 10 pixels wide, the space 4; records what it draws.
class GridFont : public Font {
public:
    // One entry per drawn character, holding its position and the alpha of the colour it was drawn
    // with.
    struct Drawn {
        wchar_t ch;
        float x, y;
        int alpha;
    };
    // Round widths make sums easy to trace: "aa bb" is 10+10+4+10+10 = 44.
    int CharWidth(wchar_t ch) override { return ch == L' ' ? 4 : 10; }
    int StringWidth(const std::wstring& text) override {
        int w = 0;
        for (wchar_t ch : text) w += CharWidth(ch);
        return w;
    }
    // Every character of a call is recorded at the call's own x. The distinct x values expected
    // later therefore show that DrawTypewriter draws one character per call.
    void DrawString(Graphics*, float x, float y, const std::wstring& text, const Color& colour, const Rect&) override {
        for (wchar_t ch : text) drawn.push_back({ch, x, y, colour.alpha});
    }
    Font* Duplicate() override { return new GridFont(*this); }
    std::vector<Drawn> drawn;
};

// The words of one laid-out line, each with its x, plus whether the line closes a paragraph.
struct ExpectedLine {
    std::vector<std::pair<std::wstring, float>> words;  // text and x
    bool paragraphEnd;
};

// Stretching shares the spare width equally among a line's gaps. At width 91, "aa bb cc" is 68
// wide, so 23 spare pixels over 2 gaps give gaps of 4 + 11.5. That puts bb at 20 + 15.5 = 35.5 and
// cc at 71.
TEST(TypewriterLayoutTest, FillsJustifiesAndBreaksLines) {
    struct Case {
        const char* name;
        std::wstring text;
        float width;
        std::vector<ExpectedLine> lines;
    };
    // "aa bb cc dd" is 4 x 20 + 3 x 4 = 92 pixels wide.
    const Case cases[] = {
        {"a line exactly as wide as the box keeps its last word",
         L"aa bb cc dd",
         92,
         {{{{L"aa", 0}, {L"bb", 24}, {L"cc", 48}, {L"dd", 72}}, true}}},
        {"one pixel less sends it on",
         L"aa bb cc dd",
         91,
         {{{{L"aa", 0}, {L"bb", 35.5f}, {L"cc", 71}}, false}, {{{L"dd", 0}}, true}}},
        {"a wrapped line is stretched to the full width with equal gaps",
         L"aa bb cc dd ee",
         100,
         {{{{L"aa", 0}, {L"bb", 24 + 8.0f / 3}, {L"cc", 48 + 16.0f / 3}, {L"dd", 80}}, false}, {{{L"ee", 0}}, true}}},
        {"a line feed ends a paragraph, which is not stretched",
         L"aa bb\ncc dd ee ff",
         100,
         {{{{L"aa", 0}, {L"bb", 24}}, true}, {{{L"cc", 0}, {L"dd", 24}, {L"ee", 48}, {L"ff", 72}}, true}}},
        {"two line feeds leave an empty line",
         L"aa\n\nbb",
         100,
         {{{{L"aa", 0}}, true}, {{}, true}, {{{L"bb", 0}}, true}}},
        {"a word wider than the box stands alone, without an empty line before it",
         L"aaaaaaaaaaaa bb",
         100,
         {{{{L"aaaaaaaaaaaa", 0}}, false}, {{{L"bb", 0}}, true}}},
        {"runs of spaces separate like one", L"aa   bb", 100, {{{{L"aa", 0}, {L"bb", 24}}, true}}},
        {"nothing to lay out", L"", 100, {}},
    };
    GridFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument true asks for justified lines; the ragged case below passes false.
        TypewriterLayout layout(font, c.text, c.width, true);
        // The count includes spaces and line feeds, so character indices match positions in the
        // source string.
        EXPECT_EQ(layout.CharacterCount(), int(c.text.size()));
        // Stops the case before indexing lines that do not exist.
        ASSERT_EQ(layout.Lines().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const TypewriterLine& line = layout.Lines()[i];
            EXPECT_EQ(line.paragraphEnd, c.lines[i].paragraphEnd) << "line " << i;
            ASSERT_EQ(line.words.size(), c.lines[i].words.size()) << "line " << i;
            for (size_t w = 0; w < line.words.size(); ++w) {
                EXPECT_EQ(line.words[w].text, c.lines[i].words[w].first);
                EXPECT_NEAR(line.words[w].x, c.lines[i].words[w].second, 1e-3) << "line " << i << " word " << w;
            }
        }
    }
}

TEST(TypewriterLayoutTest, RaggedLayoutKeepsSingleSpacesAndWordsKnowTheirPlaceInTheText) {
    GridFont font;
    // At width 50, "aa bb" (44 pixels) fits, but adding " cc" would make 68. So cc starts the
    // second line, and the line feed puts dd on a third.
    TypewriterLayout layout(font, L"aa  bb cc\ndd", 50, false);
    ASSERT_EQ(layout.Lines().size(), 3u);
    const TypewriterLine& first = layout.Lines()[0];
    ASSERT_EQ(first.words.size(), 2u);
    EXPECT_FLOAT_EQ(first.words[1].x, 24) << "not stretched";
    // firstIndex counts both spaces of the double gap: bb starts at 4, cc at 7, and dd at 10, just
    // after the line feed at 9.
    EXPECT_EQ(first.words[1].firstIndex, 4);
    EXPECT_EQ(layout.Lines()[1].words[0].firstIndex, 7);
    EXPECT_EQ(layout.Lines()[2].words[0].firstIndex, 10);
}

// The text is written at 30 characters a second. Characters below the limit are fully opaque, and
// the ten after it fade by a tenth each. For example, at limit 30 character 35 gets 255 * 0.5 =
// 127.5, rounded to 128.
TEST(TypewriterFadeTest, TailFadesBehindTheLimitAsTimePasses) {
    // A 60-character text takes 2 s. Each row: written time, then the alpha
    // of characters 0, 30, 31, 35, 39, 40 and 59.
    EXPECT_FLOAT_EQ(TypewriterDuration(std::wstring(60, L'x')), 2.0f);
    struct Case {
        float time;
        int limit;
        int alpha[7];
    };
    const int indices[7] = {0, 30, 31, 35, 39, 40, 59};
    const Case cases[] = {
        {0.0f, 0, {255, 0, 0, 0, 0, 0, 0}},
        {0.5f, 15, {255, 0, 0, 0, 0, 0, 0}},
        {1.0f, 30, {255, 255, 230, 128, 26, 0, 0}},
        {1.25f, 37, {255, 255, 255, 255, 204, 179, 0}},
        {2.0f, 60, {255, 255, 255, 255, 255, 255, 255}},
        {5.0f, 60, {255, 255, 255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The limit is 60 * time / 2 truncated, so 1.25 s gives 37.5, which becomes 37. From 2 s
        // on it stays at 60.
        const int limit = TypewriterLimit(60, c.time, 2.0f);
        EXPECT_EQ(limit, c.limit);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(TypewriterAlpha(indices[k], limit), c.alpha[k]) << "character " << indices[k];
    }
    // A zero duration shows the whole text at once, whatever its length.
    EXPECT_EQ(TypewriterLimit(0, 0.0f, 0.0f), 0) << "an empty text is written at once, without dividing by zero";
    EXPECT_EQ(TypewriterLimit(5, 0.0f, 0.0f), 5);
    EXPECT_EQ(TypewriterAlpha(3, 2, 0), 0) << "without a tail nothing after the limit shows";
}

// The arguments are origin (57, 410), line spacing 20 (so the second line is at y 430), and limit
// 4. Spaces are never drawn, which is why the expected list skips indices 2, 5, 8 and 11.
TEST(TypewriterFadeTest, DrawsEveryCharacterAtItsJustifiedPlaceWithItsOpacity) {
    GridFont font;
    // Two lines in a 100-pixel box; the first is stretched.
    TypewriterLayout layout(font, L"aa bb cc dd ee", 100, true);
    Graphics g;
    // Limit 4: "aa bb" in full (indices 0 to 4), then the tail of ten;
    // the colour's alpha halves everything.
    DrawTypewriter(g, font, layout, 57, 410, 20, 4, Color(255, 255, 255, 128));
    struct Expected {
        wchar_t ch;
        float x, y;
        int alpha;
    };
    // The spare 8 pixels of the first line shared among its three gaps.
    const float gap = 8.0f / 3;
    const Expected expected[] = {
        {L'a', 57, 410, 128},
        {L'a', 67, 410, 128},  // indices 0, 1
        {L'b', 81 + gap, 410, 128},
        {L'b', 91 + gap, 410, 128},  // 3, 4
        {L'c', 105 + 2 * gap, 410, 102},
        {L'c', 115 + 2 * gap, 410, 89},  // 6, 7
        {L'd', 137, 410, 64},
        {L'd', 147, 410, 51},  // 9, 10
        {L'e', 57, 430, 25},
        {L'e', 67, 430, 13},  // 12, 13 on the next line
    };
    // Exactly ten characters are drawn, because the tail of ten after limit 4 reaches index 13,
    // the last "e".
    ASSERT_EQ(font.drawn.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(font.drawn[i].ch, expected[i].ch);
        EXPECT_NEAR(font.drawn[i].x, expected[i].x, 1e-3);
        EXPECT_FLOAT_EQ(font.drawn[i].y, expected[i].y);
        EXPECT_EQ(font.drawn[i].alpha, expected[i].alpha);
    }
}

}  // namespace
}  // namespace Qorlu
