// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_stats.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

TEST(FrameStats, SummarisesOnlyTheLastSecond) {
    FrameStats stats;
    // An old slow update and draw that fall out of the window.
    stats.AddUpdate(0, 9000);
    stats.AddDraw(0, 9000);
    // Five frames at 510000 to 550000 us take 100 to 500 us to update and 1000 to 5000 us to draw,
    // so the third of each sorted list, 300 and 3000, is the median.
    for (uint32_t i = 1; i <= 5; ++i) {
        const uint64_t at = 500000 + i * 10000;
        stats.AddUpdate(at, 100 * i);
        stats.AddDraw(at, 1000 * i);
        stats.AddPresent(at);
    }
    // This is one microsecond more than a second after the samples at 0, so only the five later
    // frames are left in the window.
    FrameStats::Summary s = stats.Summarise(1000000 + 1);
    EXPECT_EQ(s.framesPerSecond, 5);
    EXPECT_EQ(s.updateMedianUs, 300u);
    EXPECT_EQ(s.updateWorstUs, 500u);
    EXPECT_EQ(s.drawMedianUs, 3000u);
    EXPECT_EQ(s.drawWorstUs, 5000u);
    // Microseconds are printed as milliseconds to two places, so 300 becomes 0.30 and 5000 becomes
    // 5.00.
    EXPECT_EQ(FrameStats::Describe(s), "fps 5\nupdate 0.30 / 0.50 ms\ndraw 3.00 / 5.00 ms");

    // At 2000000 even the newest sample, at 550000, is over a second old, so every figure reads
    // zero.
    s = stats.Summarise(2000000);
    EXPECT_EQ(s.framesPerSecond, 0);
    EXPECT_EQ(s.updateWorstUs, 0u);
}

}  // namespace
}  // namespace Qorlu
