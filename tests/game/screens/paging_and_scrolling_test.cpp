// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/screens/book_pager.h"
#include "game/screens/credits_scroll.h"
#include "game/screens/sample_throttle.h"

namespace Qorlu {
namespace {

TEST(BookPager, FivePagesGiveSpreadsOfTwoAndALastSinglePage) {
    // The first count is the Spells tab's pages, the second the Elements tab's; the pager starts
    // on Spells.
    BookPager pager(5, 3);
    struct Spread {
        int left, right;
    };
    // Spreads start at even pages; the right page is the next one, or -1 when the count is odd and
    // the left page is the last.
    for (const Spread& expected : {Spread{0, 1}, Spread{2, 3}, Spread{4, -1}}) {
        EXPECT_EQ(pager.LeftPage(), expected.left);
        EXPECT_EQ(pager.RightPage(), expected.right);
        pager.Forward();
    }
    // Index gives the tab's left page: Forward from the last spread leaves it at 4, and five Backs
    // from there stop at 0.
    EXPECT_EQ(pager.Index(BookPager::Spells), 4) << "forward at the last spread does nothing";
    EXPECT_FALSE(pager.CanGoForward());
    for (int i = 0; i < 5; ++i) pager.Back();
    EXPECT_EQ(pager.Index(BookPager::Spells), 0) << "back never goes below the first page";
    EXPECT_FALSE(pager.CanGoBack());
}

TEST(BookPager, EachTabKeepsItsOwnPage) {
    // Two Forwards leave Spells at page 4; Elements starts at 0 and its own Forward moves only it,
    // so switching back shows 4 again.
    BookPager pager(6, 4);
    pager.Forward();
    pager.Forward();
    pager.SelectTab(BookPager::Elements);
    EXPECT_EQ(pager.LeftPage(), 0);
    pager.Forward();
    EXPECT_EQ(pager.LeftPage(), 2);
    EXPECT_EQ(pager.RightPage(), 3);
    pager.SelectTab(BookPager::Spells);
    EXPECT_EQ(pager.LeftPage(), 4);
}

TEST(BookPager, EmptyTabShowsNoPages) {
    // With no pages both sides are -1 and Forward keeps the index at 0.
    BookPager pager(0, 0);
    EXPECT_EQ(pager.LeftPage(), -1);
    EXPECT_EQ(pager.RightPage(), -1);
    pager.Forward();
    EXPECT_EQ(pager.Index(BookPager::Spells), 0);
}

TEST(PageArrowFade, FadesInOverASecondAndIsPressableOnlyWhenFull) {
    PageArrowFade arrow;
    EXPECT_FALSE(arrow.Visible());
    // The arrow is visible as soon as it starts fading in, but pressable only after 100 updates,
    // when alpha reaches 255.
    for (int i = 0; i < 99; ++i) arrow.Advance(true);
    EXPECT_TRUE(arrow.Visible());
    EXPECT_FALSE(arrow.Pressable());
    arrow.Advance(true);
    EXPECT_TRUE(arrow.Pressable());
    EXPECT_FLOAT_EQ(arrow.Alpha(), 255.0f);
    arrow.Advance(false);
    EXPECT_FALSE(arrow.Pressable()) << "fading out at once";
}

TEST(CreditsScroll, StartsBelowAndComesRoundAfterTheLastLineLeaves) {
    const int lines = 30, height = 600;
    CreditsScroll scroll(lines, height);
    EXPECT_FLOAT_EQ(scroll.LineY(0), 21.8f * 25.0f);
    // The last line's top passes -5 once position + 29 < -0.2.
    int updates = 0;
    while (scroll.Position() <= 21.8f && updates < 100000) {
        scroll.Advance();
        ++updates;
    }
    // At 0.01 per update, reaching -29.2 from 21.8 takes (21.8 + 29 + 0.2) / 0.01 = 5100 updates,
    // plus one for the wrap to 600 / 25 + 1 = 25, which ends the loop.
    EXPECT_NEAR(updates, int((21.8f + 29.0f + 0.2f) / 0.01f) + 1, 2);
    EXPECT_FLOAT_EQ(scroll.Position(), float(height / 25 + 1)) << "starts over from the bottom";
}

TEST(SampleThrottle, AtMostOnceASecondAndOnlyWhileShown) {
    SampleThrottle throttle;
    int played = 0;
    // The slider moves during the fade-in: nothing plays yet.
    for (int i = 0; i < 60; ++i) {
        throttle.Request();
        played += throttle.Advance(false);
    }
    EXPECT_EQ(played, 0);
    // Moving continuously for three seconds once shown.
    for (int i = 0; i < 300; ++i) {
        throttle.Request();
        played += throttle.Advance(true);
    }
    // With 100 updates a second, sounds play after 101 and 202 shown updates; the third comes at
    // 303, within the next 60.
    EXPECT_EQ(played, 2) << "after 1.01 s and 2.02 s";
    for (int i = 0; i < 60; ++i) {
        throttle.Request();
        played += throttle.Advance(true);
    }
    EXPECT_EQ(played, 3);
}

TEST(SampleThrottle, FirstMoveAfterASecondShownPlaysAtOnce) {
    SampleThrottle throttle;
    // After 150 quiet shown updates more than a second has passed, so the first request plays on
    // the next update and leaves nothing pending.
    for (int i = 0; i < 150; ++i) EXPECT_FALSE(throttle.Advance(true));
    throttle.Request();
    EXPECT_TRUE(throttle.Advance(true));
    EXPECT_FALSE(throttle.Pending());
}

}  // namespace
}  // namespace Qorlu
