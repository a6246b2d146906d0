// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often the spawner slips special balls into the stream. Rates are
// periods in spawns; countdowns run down by one per spawn and restart at
// their rate.

#include <map>
#include <optional>
#include <string>

#include "game/levels/level_settings.h"

namespace Qorlu {

struct SpawnCounters {
    int bonusRate = 1000;
    int bonusCountdown = 1000;
    int snowRate = 1000;
    int snowCountdown = 1000;
    int fogRate = 10000;
    int fogCountdown = 10000;
    int keyRate = 100000;
    int keyCountdown = 100000;
    int magnetCountdown = 1000;
    bool operator==(const SpawnCounters&) const = default;
};

// The sum of every colour's need, saturating at the int range so that a
// file with huge counts cannot overflow it.
int TotalNeeded(const std::map<std::string, int>& needBalls);

// Spreads the level's bonus, snow, fog and key balls evenly over the balls it
// needs (or, with a boss, over the boss's hit points) and restarts every
// countdown at its rate. A count of 0 or less leaves its rate as it was.
void ComputeSpawnRates(SpawnCounters& counters, const LevelSettings& settings, int totalNeeded,
                       std::optional<float> bossHitPoints);

}  // namespace Qorlu
