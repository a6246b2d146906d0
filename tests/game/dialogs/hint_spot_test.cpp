// SPDX-License-Identifier: GPL-3.0-or-later
// Where a hint stands for any field foot, sound or not: under the foot when
// the bar has room, whole on the screen always.

#include "game/dialogs/hint_spot.h"

#include <gtest/gtest.h>

#include <limits>

namespace Qorlu::test {
namespace {

TEST(HintSpot, StandsUnderTheFieldAndWholeOnTheScreen) {
    struct Case {
        float foot;
        int w, h;
        Rect expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {500.0f, 420, 110, Rect(190, 500, 420, 100)},  // a bar lower than the hint: squeezed to it
        {500.0f, 260, 80, Rect(270, 510, 260, 80)},    // room to spare: centred on the bar
        {540.0f, 420, 110, Rect(190, 540, 420, 60)},
        {539.2f, 260, 80, Rect(270, 540, 260, 60)},   // a fraction of a pixel of basket stays uncovered
        {580.0f, 420, 110, Rect(190, 550, 420, 50)},  // hardly any bar: never less than a line's room
        {900.0f, 420, 110, Rect(190, 550, 420, 50)},
        {1e30f, 420, 110, Rect(190, 550, 420, 50)},  // beyond any int
        {std::numeric_limits<float>::infinity(), 260, 80, Rect(270, 520, 260, 80)},
        {nan, 420, 110, Rect(190, 490, 420, 110)},
        {-50.0f, 260, 80, Rect(270, 260, 260, 80)},
        {500.0f, 1000, 30, Rect(0, 535, 800, 30)},  // wider than the screen: kept on it
    };
    for (const Case& c : cases) {
        const Rect at = HintSpot(c.foot, c.w, c.h);
        EXPECT_EQ(at.x, c.expected.x) << c.foot << " " << c.w;
        EXPECT_EQ(at.y, c.expected.y) << c.foot << " " << c.w;
        EXPECT_EQ(at.width, c.expected.width) << c.foot << " " << c.w;
        EXPECT_EQ(at.height, c.expected.height) << c.foot << " " << c.w;
    }
}

}  // namespace
}  // namespace Qorlu::test
