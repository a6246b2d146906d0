// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/dimming.h"

#include "framework/util/math_util.h"

namespace Qorlu {

namespace {

// Moves the value by kStep toward kMax when up, or toward 0 otherwise, clamped to 0..110. From 0
// it takes 48 updates to reach 110, since 47 steps give only 108.1.
float Ramp(float value, bool up) { return Clamp(value + (up ? Dimming::kStep : -Dimming::kStep), 0.0f, Dimming::kMax); }

}  // namespace

// The two dims move independently, so both can be darkening at once.
void Dimming::Update(bool playDimmed, bool windowOpen) {
    play = Ramp(play, playDimmed);
    window = Ramp(window, windowOpen);
}

}  // namespace Qorlu
