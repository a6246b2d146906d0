// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hazard timings that outlive a level: one copy for the whole program. A
// level file that names a value overwrites it; a level that does not keeps
// what the previous level of this run left behind.

namespace Qorlu {

struct LevelTimings {
    float snowBallTimeMin = 1.0f;
    float snowBallTimeMax = 2.0f;
    float fogBallTimeMin = 1.0f;
    float fogBallTimeMax = 2.0f;
    float fogTime = 4.5f;
    int fogChangeSpellsCount = 8;
    float autoFreezeTimeMin = 4.0f;
    float autoFreezeTimeMax = 8.0f;
    float bossUleySpawnTime = 22.0f;
    bool operator==(const LevelTimings&) const = default;
};

// The program's copy, at the start values until a level names them.
LevelTimings& GlobalLevelTimings();

}  // namespace Qorlu
