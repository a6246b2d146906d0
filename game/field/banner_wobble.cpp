// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/banner_wobble.h"

#include <algorithm>
#include <cmath>

#include "framework/util/random.h"

namespace Qorlu {

namespace {

constexpr float kBlendStep = 0.01f;
// A heading shorter than this is no heading yet (the first advance).
constexpr float kMinHeading = 0.8f;

// Heads back towards 0 on an axis where the offset has strayed.
float TowardsMiddle(float component, float offset) {
    if (offset != 0 && (component > 0) == (offset > 0)) return -component;
    return component;
}

}  // namespace

void Wobble::NewDirection() {
    float x = TowardsMiddle(0.5f - Rand(1.0f), offsetX);
    float y = TowardsMiddle(0.5f - Rand(1.0f), offsetY);
    const float length = std::hypot(x, y);
    // Both draws can land on the middle; any heading will do then.
    if (length == 0) {
        dirX = 1;
        dirY = 0;
        return;
    }
    dirX = x / length;
    dirY = y / length;
}

void Wobble::Advance(float dt) {
    if (std::hypot(dirX, dirY) < kMinHeading) NewDirection();
    blend = std::min(1.0f, blend + kBlendStep);
    offsetX += (prevX * (1 - blend) + dirX * blend) * dt;
    offsetY += (prevY * (1 - blend) + dirY * blend) * dt;
    if (offsetX < -1 || offsetX > 1 || offsetY < -1 || offsetY > 1) {
        blend = 0;
        prevX = dirX;
        prevY = dirY;
        NewDirection();
    }
}

}  // namespace Qorlu
