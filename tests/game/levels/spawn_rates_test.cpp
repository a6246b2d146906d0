// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/spawn_rates.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Qorlu {
namespace {

// One row per scenario: the settings and needs handed to ComputeSpawnRates, and the four rates it
// must produce; each countdown is expected to equal its rate.
struct RatesCase {
    const char* name;
    int totalNeeded;
    int bonusCount, snowCount, fogCount, keyCount;
    bool survive;
    std::optional<float> bossHitPoints;
    int bonusRate, snowRate, fogRate, keyRate;
};

// The rows trace the division, with integer truncation. Thirty needed gives bonus 30/10 = 3, snow
// 30/4 = 7, fog 30/7 = 4 and keys 30/3 = 10. With boss hit points 25 and nothing needed, the hit
// points divide instead: 25/10 = 2, 25/4 = 6, 25/3 = 8. A quotient of 0 (3/10) becomes 1. Counts
// of zero or below, and NaN, keep 1000, 1000, 10000 and 100000. Huge hit points stop at INT_MAX.
TEST(SpawnRates, ComputedRatesAndCountdowns) {
    const RatesCase cases[] = {
        // Thirty balls with ten bonus balls: every third spawn.
        {"spread over needs", 30, 10, 4, 7, 3, false, {}, 3, 7, 4, 10},
        {"zero counts keep defaults", 30, 0, 0, 0, 0, false, {}, 1000, 1000, 10000, 100000},
        {"negative counts never divide", 30, -5, -1, -2, -3, false, {}, 1000, 1000, 10000, 100000},
        // More coins or keys than balls needed: every other ball at most, so
        // that the coloured balls still come and the level can be won.
        {"more specials than needs", 3, 10, 0, 0, 0, false, {}, 1, 1000, 10000, 100000},
        {"more keys than needs", 6, 0, 0, 0, 10, false, {}, 1000, 1000, 10000, 1},
        // Survival keeps its step periods; keys are still spread.
        {"survival", 40, 10, 4, 4, 4, true, {}, 1000, 1000, 10000, 10},
        {"boss hit points", 0, 10, 4, 3, 4, false, 25.0f, 2, 6, 8, 6},
        {"boss in survival", 0, 5, 0, 0, 0, true, 25.0f, 5, 1000, 10000, 100000},
        {"boss without counts", 0, 0, 0, 0, 0, false, 25.0f, 1000, 1000, 10000, 100000},
        {"boss hit points not a number", 0, 10, 0, 0, 1, false, std::nanf(""), 1, 1000, 10000, 1},
        {"boss hit points huge", 0, 1, 0, 0, 1, false, 1e30f, INT_MAX, 1000, 10000, INT_MAX},
        {"boss hit points hugely negative", 0, 1, 0, 0, 0, false, -1e30f, 1, 1000, 10000, 100000},
    };
    for (const RatesCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSettings settings;
        settings.bonusCount = c.bonusCount;
        settings.snowBallsCount = c.snowCount;
        settings.fogBallsCount = c.fogCount;
        settings.keyCount = c.keyCount;
        settings.survive = c.survive;
        SpawnCounters counters;
        // Starting the countdowns at -7 makes the checks below show that each one was written, not
        // left as it was.
        counters.bonusCountdown = counters.snowCountdown = counters.fogCountdown = counters.keyCountdown = -7;
        ComputeSpawnRates(counters, settings, c.totalNeeded, c.bossHitPoints);
        EXPECT_EQ(counters.bonusRate, c.bonusRate);
        EXPECT_EQ(counters.snowRate, c.snowRate);
        EXPECT_EQ(counters.fogRate, c.fogRate);
        EXPECT_EQ(counters.keyRate, c.keyRate);
        EXPECT_EQ(counters.bonusCountdown, c.bonusRate);
        EXPECT_EQ(counters.snowCountdown, c.snowRate);
        EXPECT_EQ(counters.fogCountdown, c.fogRate);
        EXPECT_EQ(counters.keyCountdown, c.keyRate);
        // Every row expects 1000, whatever its counts, needs or boss.
        EXPECT_EQ(counters.magnetCountdown, 1000);
    }
}

// The rates are set by hand to 25 and 9, and the countdowns come back with those same values.
TEST(SpawnRates, SurvivalKeepsTheStepPeriods) {
    LevelSettings settings;
    settings.survive = true;
    SpawnCounters counters;
    counters.bonusRate = 25;
    counters.snowRate = 9;
    ComputeSpawnRates(counters, settings, 40, std::nullopt);
    EXPECT_EQ(counters.bonusCountdown, 25);
    EXPECT_EQ(counters.snowCountdown, 9);
}

// Counts are summed as they stand: 10 + 5 - 3 = 12, so an entry with an empty name still counts
// and a negative one subtracts. Two INT_MAX entries stop at INT_MAX and two INT_MIN entries at
// INT_MIN, with no wrap-around.
TEST(SpawnRates, TotalNeededSaturates) {
    EXPECT_EQ(TotalNeeded({}), 0);
    EXPECT_EQ(TotalNeeded({{"red", 10}, {"blue", 5}, {"", -3}}), 12);
    EXPECT_EQ(TotalNeeded({{"red", INT_MAX}, {"blue", INT_MAX}}), INT_MAX);
    EXPECT_EQ(TotalNeeded({{"red", INT_MIN}, {"blue", INT_MIN}}), INT_MIN);
}

}  // namespace
}  // namespace Qorlu
