// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player against the bees: a bee carrying a ball is clicked,
// and so is one close enough to a ball to grab it soon.

#include <cmath>

#include "autoplayer.h"

namespace Qorlu {

namespace {

// A hunting bee this near a ball it wants reaches it within about a second.
// Clicking bees further off costs clicks the bricks need on a busy level,
// and a bee that has grabbed a ball is still worth a click: the ball goes
// straight to its basket.
constexpr float kGrabThreat = 70.0f;
constexpr float kFieldLeft = 0.0f, kFieldRight = 800.0f;

bool Wanted(const BallSeen& ball, bool bossLevel) {
    if (ball.steered) return false;
    if (bossLevel) return ball.kind == "bomb";
    return ball.kind == "red" || ball.kind == "green" || ball.kind == "blue" || ball.kind == "yellow";
}

bool Threatens(const BeeSeen& bee, const FieldView& view) {
    if (bee.carrying) return true;
    for (const BallSeen& ball : view.balls)
        if (Wanted(ball, view.bossLevel) && std::hypot(ball.x - bee.x, ball.y - bee.y) < kGrabThreat) return true;
    return false;
}

}  // namespace

std::optional<AutoplayClick> Autoplayer::SwatBee(const FieldView& view) {
    for (const BeeSeen& bee : view.bees) {
        if (bee.x <= kFieldLeft || bee.x >= kFieldRight || !Threatens(bee, view)) continue;
        return AutoplayClick{int(std::lround(bee.x)), int(std::lround(bee.y))};
    }
    return std::nullopt;
}

}  // namespace Qorlu
