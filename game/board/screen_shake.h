// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level's screen shake (a boss's blows): for a moment after it starts,
// each update of play throws the whole level a few pixels at random.

#include "game/field/life_flashes.h"

namespace Qorlu {

class ScreenShake {
public:
    void Start() { timer = 0; }
    // Every update of the level, before play moves it: the level stands
    // still unless play shakes it.
    void Settle() { x = y = 0; }
    // One update of play.
    void Update();
    float X() const { return x; }
    float Y() const { return y; }

private:
    float timer = kTimerIdle;
    float x = 0, y = 0;
};

}  // namespace Qorlu
