// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first level's hint after a missed ball. It is read while it stands,
// so it comes whole at once, with its sound, and fades only once its time
// is up: a panel half seen through over the baskets is hard to read.

#include "game/field/life_flashes.h"

namespace Qorlu {

class BoardServices;

class MissedBallHint {
public:
    explicit MissedBallHint(BoardServices& services) : services(services) {}

    void Show() { timer = 0; }
    // Every update of the level.
    void Update();
    // Its opacity, 0..1.
    float Alpha() const { return alpha; }

private:
    BoardServices& services;
    float timer = kTimerIdle;
    float alpha = 0;
};

}  // namespace Qorlu
