// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_starts.h"

namespace Qorlu {

namespace {

struct StartPace {
    int ballsPerColour;
    float timeBetweenBalls;
    float speed;
};

// Easy lets one ball land before the next one falls; the campaign's second
// level keeps about this pace.
constexpr StartPace kPaces[kDifficultyCount] = {{4, 7.3f, 0.77f}, {6, 4.4f, 0.85f}, {8, 3.5f, 0.9f}};

}  // namespace

LevelDesign EmptyLevelDesign(BoardSize size) {
    LevelDesign design;
    design.boardSize = size;
    for (int d = 0; d < kDifficultyCount; ++d) {
        LevelSheet& sheet = design.sheets[size_t(d)];
        LevelSettings& s = sheet.settings;
        s.needBalls = {{"red", kPaces[d].ballsPerColour}, {"green", kPaces[d].ballsPerColour}};
        s.timeBetweenBalls = kPaces[d].timeBetweenBalls;
        s.speedMultiplier = kPaces[d].speed;
        sheet.namesBallInterval = true;
    }
    return design;
}

}  // namespace Qorlu
