// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board's small timed sequences, each as one named group.

namespace Qorlu {

// A timer or animation phase at this value is not running: it counts up
// from 0 (or below) and stops well short of it.
inline constexpr float kTimerIdle = 100.0f;

// The panels sliding in as the level opens: each plays its sound once.
struct StartSlides {
    bool field = false, bonus = false, side = false;
};

// The panels sliding out after a result, ever faster; each part's sound
// once, then the screen fade.
struct EndSlides {
    float speed = 0;
    bool side = false, bonus = false, fade = false;
};

// The side panels' life and coin animations (phases in frames); a lost life
// waits lostDelay before its animation runs on.
struct LifeFlashes {
    float gained = kTimerIdle, lost = kTimerIdle, coinGained = kTimerIdle;
    float lostDelay = 0;
};

}  // namespace Qorlu
