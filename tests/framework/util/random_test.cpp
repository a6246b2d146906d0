// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Qorlu {
namespace {

// Appends values from the shared generator in draw order, so two calls in a row continue one
// sequence rather than restarting it.
std::vector<uint32_t> Draw(int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(Rand());
    return values;
}

TEST(Rand, SameSeedGivesSameSequence) {
    // Reseeding with the same value must replay the same 50 values, and a seed only one apart must
    // give a different run.
    SeedRand(1234);
    auto first = Draw(50);
    SeedRand(1234);
    EXPECT_EQ(Draw(50), first);
    SeedRand(1235);
    EXPECT_NE(Draw(50), first);
}

TEST(Rand, OutputIsTheTop31BitsOfStandardMt19937) {
    // Replays recorded on other machines depend on these exact values: the
    // reference MT19937 gives 3499211612 and 581869302 first for seed 5489.
    SeedRand(5489);
    // Each output is the reference value shifted right by one, so it always fits in 31 bits:
    // 3499211612 >> 1 = 1749605806.
    EXPECT_EQ(Rand(), 3499211612u >> 1);
    EXPECT_EQ(Rand(), 581869302u >> 1);
}

TEST(Rand, IntegerDrawsStayInRangeAndReachBothEnds) {
    SeedRand(7);
    // With n = 1 the only possible value is 0, which must count as both ends; with n = 1000, 20000
    // draws leave each end about a 1 in e^20 chance of being missed.
    for (int n : {1, 2, 3, 10, 1000}) {
        bool sawZero = false, sawTop = false;
        for (int i = 0; i < 20000; ++i) {
            int value = Rand(n);
            ASSERT_GE(value, 0) << "n=" << n;
            ASSERT_LT(value, n) << "n=" << n;
            sawZero |= value == 0;
            sawTop |= value == n - 1;
        }
        EXPECT_TRUE(sawZero && sawTop) << "n=" << n;
    }
}

TEST(Rand, EmptyIntegerRangeGivesZeroWithoutDrawing) {
    SeedRand(99);
    auto expected = Draw(1);
    SeedRand(99);
    // A count of zero or below returns 0 without using up a draw, which the following Draw(1)
    // proves by still matching the first value for seed 99.
    EXPECT_EQ(Rand(0), 0);
    EXPECT_EQ(Rand(-5), 0);
    EXPECT_EQ(Draw(1), expected);
}

TEST(Rand, FloatDrawsScaleTheOutput) {
    SeedRand(5489);
    // The float draw is x times the 31-bit output over 2^31 - 1: 2 * 1749605806 / 2147483647 is
    // about 1.6295.
    EXPECT_FLOAT_EQ(Rand(2.0f), float(2.0 * (3499211612u >> 1) / 2147483647.0));
    for (float x : {1.0f, 0.25f, 360.0f, -4.0f}) {
        for (int i = 0; i < 5000; ++i) {
            float value = Rand(x);
            ASSERT_LE(std::fabs(value), std::fabs(x)) << "x=" << x;
            // A non-negative product means the value has the sign of x, so x = -4 gives values in
            // [-4, 0].
            ASSERT_GE(value * x, 0.0f) << "x=" << x;
        }
    }
}

TEST(Rand, DrawsAsideComeFromTheirOwnSequenceAndLeaveTheRunAlone) {
    SeedRand(7);
    const auto first = Draw(3);
    const auto then = Draw(3);
    SeedRand(7);
    Draw(3);
    std::vector<uint32_t> aside, again;
    {
        // For its scope the draws come from a sequence seeded with 11; once the scope ends the
        // main run resumes where it stopped, so the next three draws still equal then.
        RandAside scope(11);
        aside = Draw(4);
    }
    EXPECT_EQ(Draw(3), then);
    // The aside seed does not replace the seed the main run was started with.
    EXPECT_EQ(LastRandSeed(), 7u);
    {
        RandAside scope(11);
        again = Draw(4);
    }
    EXPECT_EQ(again, aside);
    SeedRand(11);
    // The aside sequence is the same one the main generator gives when seeded with 11.
    EXPECT_EQ(Draw(4), aside);
    EXPECT_NE(first, then);
}

}  // namespace
}  // namespace Qorlu
