// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/spawn_rates.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Qorlu {
namespace {

// Hit points come from a data file and may be anything; a plain cast of a
// value outside the int range (or of NaN) is undefined.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= float(INT_MAX)) return INT_MAX;
    if (value <= float(INT_MIN)) return INT_MIN;
    return int(value);
}

// A period below one would make every ball of the level a special one: a
// level asking for more coins (or keys) than balls would drop nothing else
// and could never be won. The specials then come every other ball at most.
void SpreadOver(int& rate, int count, int totalNeeded, std::optional<float> bossHitPoints) {
    if (count <= 0) return;
    rate = std::max(1, bossHitPoints ? TruncateToInt(*bossHitPoints / float(count)) : totalNeeded / count);
}

}  // namespace

int TotalNeeded(const std::map<std::string, int>& needBalls) {
    int64_t sum = 0;
    for (const auto& [colour, count] : needBalls) {
        sum += count;
        if (sum > INT_MAX) sum = INT_MAX;
        if (sum < INT_MIN) sum = INT_MIN;
    }
    return int(sum);
}

void ComputeSpawnRates(SpawnCounters& counters, const LevelSettings& settings, int totalNeeded,
                       std::optional<float> bossHitPoints) {
    // A survival level keeps the periods its steps set, unless a boss
    // spreads them over its hit points.
    if (!settings.survive || bossHitPoints) {
        SpreadOver(counters.bonusRate, settings.bonusCount, totalNeeded, bossHitPoints);
        SpreadOver(counters.snowRate, settings.snowBallsCount, totalNeeded, bossHitPoints);
        SpreadOver(counters.fogRate, settings.fogBallsCount, totalNeeded, bossHitPoints);
    }
    counters.bonusCountdown = counters.bonusRate;
    counters.snowCountdown = counters.snowRate;
    counters.fogCountdown = counters.fogRate;

    SpreadOver(counters.keyRate, settings.keyCount, totalNeeded, bossHitPoints);
    counters.keyCountdown = counters.keyRate;
}

}  // namespace Qorlu
