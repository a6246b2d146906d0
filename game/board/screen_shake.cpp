// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/screen_shake.h"

#include "framework/util/random.h"
#include "game/field/board_tick.h"

namespace Qorlu {

namespace {

// The shake waits a moment after its cause, then lasts as long again.
constexpr float kShakeFrom = 0.1f;
constexpr float kShakeUntil = 0.3f;
constexpr float kReach = 5.0f;
// Past this the timer rests.
constexpr float kTimerRest = 10.0f;

}  // namespace

void ScreenShake::Update() {
    if (timer < kTimerRest) timer += kBoardTick;
    if (timer > kShakeFrom && timer < kShakeUntil) {
        x = Rand(2 * kReach) - kReach;
        y = Rand(2 * kReach) - kReach;
    }
}

}  // namespace Qorlu
