// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small number helpers shared by the game's movement and animation code.

#include <algorithm>
#include <cmath>

namespace Qorlu {

template <typename T>
constexpr T Clamp(T x, T lo, T hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

constexpr float MinF(float a, float b) { return a < b ? a : b; }
constexpr float MaxF(float a, float b) { return a > b ? a : b; }

// One step of x towards target; lands exactly on target once it is closer
// than step, so callers can compare for equality afterwards.
inline float Approach(float x, float target, float step) {
    if (std::fabs(x - target) < step) return target;
    return x < target ? x + step : x - step;
}

// Moves (x, y) by step along the straight line to the target. Returns true,
// with the position snapped onto the target, when the remaining distance was
// at most step. A point already on the target has arrived whatever the step,
// which keeps a zero or negative step from dividing by a zero distance.
inline bool MoveTowards(float& x, float& y, float targetX, float targetY, float step) {
    float dx = targetX - x;
    float dy = targetY - y;
    float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= std::max(step, 0.0f)) {
        x = targetX;
        y = targetY;
        return true;
    }
    x += dx / distance * step;
    y += dy / distance * step;
    return false;
}

}  // namespace Qorlu
