// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "framework/graphics/round_half_away.h"

namespace Qorlu {
namespace {

// The drawing relies on the very result of std::llround: pictures must not
// change by a pixel when the library call goes.
TEST(RoundHalfAway, MatchesLlroundOnHalvesAndTheirNeighbours) {
    // Halves of both signs, the doubles just either side of a half, very large magnitudes of both
    // signs and a tiny positive value, where rounding by hand is most easily off by one.
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            0.5000000000000001,
                            4503599627370495.5,
                            -4503599627370495.5,
                            4503599627370497.0,
                            9007199254740993.0,
                            65535.99999999999,
                            3.0e17,
                            -3.0e17,
                            1e-300,
                            255.0 * 254.5 / 255.0};
    for (double value : cases) {
        EXPECT_EQ(RoundHalfAway(value), std::llround(value)) << value;
        // Stepping one representable double toward plus or minus 1e300 checks each case's two
        // neighbours, where a tie becomes a plain round up or down.
        EXPECT_EQ(RoundHalfAway(std::nextafter(value, 1e300)), std::llround(std::nextafter(value, 1e300))) << value;
        EXPECT_EQ(RoundHalfAway(std::nextafter(value, -1e300)), std::llround(std::nextafter(value, -1e300))) << value;
    }
    // A fixed seed gives the same values on every run, so any failure repeats.
    std::mt19937_64 numbers(7);
    // The range reaches -70000 below zero and about 4.59e9 above it.
    std::uniform_real_distribution<double> texels(-70000.0, 70000.0 * 65536.0);
    for (int i = 0; i < 100000; ++i) {
        const double value = texels(numbers);
        // ASSERT stops at the first mismatch instead of reporting up to 100000 of them.
        ASSERT_EQ(RoundHalfAway(value), std::llround(value)) << value;
    }
}

}  // namespace
}  // namespace Qorlu
