// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player against the bees: which bee it clicks, and when.

#include <gtest/gtest.h>

#include "tools/sim/autoplayer.h"

namespace {

using namespace Qorlu;

// Builds a Play-mode view at 5000 ms holding only the given bees and balls. The cases below show
// that bossLevel changes which ball draws a click: a bomb instead of a colour ball.
FieldView BeeView(std::vector<BeeSeen> bees, std::vector<BallSeen> balls, bool bossLevel = false) {
    FieldView view;
    view.mode = FieldView::Mode::Play;
    view.timeMs = 5000;
    view.bees = std::move(bees);
    view.balls = std::move(balls);
    view.bossLevel = bossLevel;
    return view;
}

// Every case has a single bee at index 0, and its name says which ball or carrying state should
// make the player click it.
TEST(AutoplayBeesTest, ClicksABeeThatCarriesABallOrIsAboutToGrabOne) {
    struct Case {
        const char* what;
        FieldView view;
        bool clicks;
    } cases[] = {
        {"carrying", BeeView({{300, 250, true}}, {}), true},
        {"near a ball", BeeView({{300, 250, false}}, {{"red", 340, 300, false}}), true},
        {"far from every ball", BeeView({{300, 250, false}}, {{"red", 600, 500, false}}), false},
        {"near a ball it does not want", BeeView({{300, 250, false}}, {{"ice", 320, 280, false}}), false},
        {"near a ball already on its way", BeeView({{300, 250, false}}, {{"red", 320, 280, true}}), false},
        {"near a bomb on a boss level", BeeView({{300, 250, false}}, {{"bomb", 320, 280, false}}, true), true},
        {"near a colour ball on a boss level", BeeView({{300, 250, false}}, {{"red", 320, 280, false}}, true), false},
        {"carrying, still off the field", BeeView({{-40, 250, true}}, {}), false},
    };
    // A new Autoplayer for each case, so the click gap left by an earlier case's click cannot hold
    // back this one.
    for (Case& c : cases) {
        Autoplayer player;
        const std::optional<AutoplayClick> click = player.Decide(c.view);
        // No click and a click somewhere else both count as leaving the bee alone; only a click on
        // the bee's position, truncated to int, counts as clicking it.
        const bool onBee = click && click->x == int(c.view.bees[0].x) && click->y == int(c.view.bees[0].y);
        EXPECT_EQ(onBee, c.clicks) << c.what;
    }
}

// The first Decide clicks. One millisecond short of clickGapMs after that click it is refused, and
// at exactly clickGapMs it clicks again, so the wait counts from the last click and ends on that
// millisecond.
TEST(AutoplayBeesTest, TheNoviceClicksTheBeeOnlyAfterItsReactionTime) {
    Autoplayer novice(AutoplaySkill::Novice());
    FieldView view = BeeView({{300, 250, true}}, {});
    ASSERT_TRUE(novice.Decide(view).has_value());
    view.timeMs += AutoplaySkill::Novice().clickGapMs - 1;
    EXPECT_FALSE(novice.Decide(view).has_value());
    view.timeMs += 1;
    EXPECT_TRUE(novice.Decide(view).has_value());
}

}  // namespace
