// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/tooltip.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Qorlu
