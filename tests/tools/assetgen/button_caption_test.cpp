// SPDX-License-Identifier: GPL-3.0-or-later
// Button captions keep clear of their buttons' rounded ends.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Qorlu
