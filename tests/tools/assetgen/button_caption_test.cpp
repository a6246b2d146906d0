// SPDX-License-Identifier: GPL-3.0-or-later
// Button captions keep clear of their buttons' rounded ends, and never
// shrink below the smallest size read at a glance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {
namespace {

TEST(ButtonCaption, FitsBetweenTheRoundedEndsAndShrinksOnlyWhenItMust) {
    struct Case {
        const char* name;
        const wchar_t* label;
        int w, h;
        bool shrinks;
    };
    const Case cases[] = {
        {"the map's options button", L"Options", 110, 40, true},
        {"the map's main menu button", L"Main menu", 140, 40, true},
        {"a short word on a wide button", L"OK", 120, 34, false},
        {"the book's small arrow", L"<", 40, 30, false},
    };
    Canvas measure(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int size = CaptionPointSize(c.label, c.w, c.h);
        EXPECT_LE(measure.TextWidth(c.label, size), CaptionRoom(c.w, c.h));
        EXPECT_EQ(size < c.h * 2 / 5, c.shrinks);
        if (c.shrinks) {
            EXPECT_GT(measure.TextWidth(c.label, size + 1), CaptionRoom(c.w, c.h)) << "no smaller than needed";
        }
    }
    EXPECT_EQ(CaptionRoom(110, 40), 70) << "half the height clear at either end";
    EXPECT_EQ(CaptionRoom(40, 30), 20) << "a quarter of the width on a small button";
}

// Below the smallest size a caption wraps instead, its two lines balanced;
// one that fits neither way marks its canvas, so its picture fails.
TEST(ButtonCaption, NeverShrinksBelowTheSmallestSize) {
    Canvas c(1, 1);
    const CaptionLines two = FitCaptionLines(c, L"Menu principale du jeu", 14, 120);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(two.lines[0], L"Menu principale");
    EXPECT_EQ(two.lines[1], L"du jeu");
    EXPECT_GE(two.pointSize, kSmallestCaptionPoints);
    for (const std::wstring& line : two.lines) EXPECT_LE(c.TextWidth(line, two.pointSize), 120);
    EXPECT_TRUE(c.TooWide().empty());

    EXPECT_LE(FitCaptionLines(c, L"Menu principale du jeu", 14, 120, 34).pointSize, 10)
        << "two lines keep within a button 34 pixels high";

    const CaptionLines one = FitCaptionLines(c, L"Menu", 14, 90);
    EXPECT_EQ(one.lines, std::vector<std::wstring>{L"Menu"});
    EXPECT_EQ(one.pointSize, 14);

    EXPECT_EQ(FittingSize(c, L"Schlossknackermeister", 10, 40), kSmallestCaptionPoints);
    EXPECT_EQ(c.TooWide(), L"Schlossknackermeister") << "too wide even at the smallest size";
}

}  // namespace
}  // namespace Qorlu
