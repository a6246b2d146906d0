// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/math_util.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// x moves by step towards the target and lands exactly on it when it is no more than one step
// away, whichever side it starts from.
TEST(Approach, StepsTowardsTheTargetAndLandsOnIt) {
    struct Case {
        float x, target, step, expected;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f},   {10.0f, 0.0f, 3.0f, 7.0f},
        {9.0f, 10.0f, 3.0f, 10.0f},  // closer than a step: snaps
        {10.5f, 10.0f, 3.0f, 10.0f}, {5.0f, 5.0f, 0.0f, 5.0f},
        {0.5f, 0.0f, 0.5f, 0.0f},  // exactly one step away
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Approach(c.x, c.target, c.step), c.expected) << c.x << " -> " << c.target << " by " << c.step;
    }
}

// The point moves step units along the straight line; from (0,0) to (3,4), a distance of 5, step 1
// gives (0.6, 0.8).
TEST(MoveTowards, MovesAlongTheLineAndSnapsOnArrival) {
    struct Case {
        float x, y, tx, ty, step;
        float ex, ey;
        bool arrived;
    };
    const Case cases[] = {
        {0, 0, 3, 4, 1, 0.6f, 0.8f, false}, {0, 0, 3, 4, 5, 3, 4, true},  // exactly the remaining distance
        {0, 0, 3, 4, 7, 3, 4, true},        {2, 2, 2, 2, 0, 2, 2, true},  // already there, even with no step
        {2, 2, 2, 2, -1, 2, 2, true},       {10, 0, 0, 0, 2.5f, 7.5f, 0, false},
    };
    // MoveTowards updates x and y through references and returns true once the remaining distance
    // is no more than the step, and also when the point already sits on the target, even with a
    // zero or negative step.
    for (const auto& c : cases) {
        float x = c.x, y = c.y;
        bool arrived = MoveTowards(x, y, c.tx, c.ty, c.step);
        EXPECT_EQ(arrived, c.arrived) << "from " << c.x << "," << c.y << " by " << c.step;
        EXPECT_FLOAT_EQ(x, c.ex);
        EXPECT_FLOAT_EQ(y, c.ey);
    }
}

}  // namespace
}  // namespace Qorlu
