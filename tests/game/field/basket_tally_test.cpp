// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/basket_tally.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

TEST(BasketTally, CountsDownToNothingForTheColoursTheLevelNeeds) {
    const std::map<std::string, int> need = {{"red", 3}, {"green", 2}};
    struct Case {
        const char* colour;
        int collected;
        int stillNeeded;
    };
    const Case cases[] = {
        {"red", 0, 3},   {"red", 1, 2},  {"red", 3, 0}, {"red", 5, 0},  // more than asked for is still done
        {"green", 1, 1}, {"blue", 0, 0},                                // the level asks nothing of blue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " with " + std::to_string(c.collected));
        EXPECT_EQ(BallsStillNeeded(need, c.colour, c.collected), c.stillNeeded);
    }
}

}  // namespace
}  // namespace Qorlu
