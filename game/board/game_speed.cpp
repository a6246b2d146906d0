// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/game_speed.h"

#include "framework/util/math_util.h"
#include "game/field/board_tick.h"

namespace Qorlu {

namespace {

// While the field slows to a stop, a brick still turning keeps it at this
// crawl until the turn has ended.
constexpr float kTurnCrawl = 0.04f;

}  // namespace

bool GameSpeed::Update(bool aiming, bool holdForTip, bool bricksTurning) {
    if (InSlowMotion()) {
        slowMotionTimer += kBoardTick;
        speed = Approach(speed, aiming ? 0.0f : 0.5f, 0.01f);
        return false;
    }
    if (holdForTip) {
        speed = Approach(speed, bricksTurning ? kTurnCrawl : 0.0f, 0.02f);
        return speed == 0;
    }
    speed = aiming ? Approach(speed, 0.0f, 0.02f) : Approach(speed, 1.0f, 0.01f);
    return false;
}

}  // namespace Qorlu
