// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How fast the field runs, 0..1. It eases rather than jumps: to a half for
// the ten seconds of a slow-motion spell, to a stop while a spell is aimed,
// and, for the first level's brick tip, to a stop only once every brick has
// ended its turn, so that no brick is left half-turned under the tip.

#include "game/field/life_flashes.h"

namespace Qorlu {

class GameSpeed {
public:
    static constexpr float kSlowMotionSeconds = 10.0f;

    float Value() const { return speed; }
    bool Stopped() const { return speed == 0; }

    void StartSlowMotion() { slowMotionTimer = 0; }
    bool InSlowMotion() const { return slowMotionTimer < kSlowMotionSeconds; }
    // Seconds of the slow motion so far (idle: far past its end).
    float SlowMotionElapsed() const { return slowMotionTimer; }

    // One update of play. holdForTip: the lesson waits for the field to
    // stop. True on the update on which the field came to rest for it.
    bool Update(bool aiming, bool holdForTip, bool bricksTurning);

private:
    float speed = 1.0f;
    float slowMotionTimer = kTimerIdle;
};

}  // namespace Qorlu
