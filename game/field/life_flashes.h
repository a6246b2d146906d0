// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panels' life and coin animations, kept by the field's tally.

namespace Qorlu {

// A timer or animation phase at this value is not running: it counts up
// from 0 (or below) and stops well short of it.
inline constexpr float kTimerIdle = 100.0f;

// Phases in frames; a lost life waits lostDelay before its animation runs on.
struct LifeFlashes {
    float gained = kTimerIdle, lost = kTimerIdle, coinGained = kTimerIdle;
    float lostDelay = 0;
};

}  // namespace Qorlu
