// SPDX-License-Identifier: GPL-3.0-or-later
// The screen shake throws the level about for a moment, a little after it
// starts, and never without a start.

#include "game/board/screen_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/util/random.h"

namespace Qorlu::test {
namespace {

// The updates of play, 1-based, on which the shake moved the level.
std::vector<int> ShakenUpdates(ScreenShake& shake, int updates) {
    std::vector<int> shaken;
    for (int u = 1; u <= updates; ++u) {
        shake.Settle();
        shake.Update();
        if (shake.X() != 0 || shake.Y() != 0) shaken.push_back(u);
        EXPECT_LE(std::fabs(shake.X()), 5.0f);
        EXPECT_LE(std::fabs(shake.Y()), 5.0f);
    }
    return shaken;
}

TEST(ScreenShake, ShakesFromATenthToThreeTenthsOfASecondAfterItStarts) {
    SeedRand(3);
    ScreenShake shake;
    EXPECT_TRUE(ShakenUpdates(shake, 100).empty()) << "not started";
    shake.Start();
    const std::vector<int> shaken = ShakenUpdates(shake, 100);
    ASSERT_FALSE(shaken.empty());
    EXPECT_NEAR(shaken.front(), 11, 1);
    EXPECT_NEAR(shaken.back(), 29, 1);
    EXPECT_EQ(int(shaken.size()), shaken.back() - shaken.front() + 1);
    shake.Settle();
    EXPECT_EQ(shake.X(), 0.0f);
    EXPECT_EQ(shake.Y(), 0.0f);
}

}  // namespace
}  // namespace Qorlu::test
