// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player on a boss level: it follows the boss's walk, aims
// each bomb at the place the boss will have reached when the bomb gets
// down, keeps health balls away from it and casts the spells against it.

#include <algorithm>
#include <cmath>

#include "autoplayer.h"

namespace Qorlu {

namespace {

// Past the grid a ball falls freely; this is about its mean speed over the
// last stretch to the boss.
constexpr float kFreeFallSpeed = 220.0f;
// A landing this far inside the hit range is safe against small errors.
constexpr float kAimMargin = 10.0f;
// Health balls land at least this far beside the boss.
constexpr float kHealthClearance = 40.0f;
// Pixels off target worth one brick turn.
constexpr float kPixelsPerTurn = 40.0f;
// The walking boss is the one the freeze holds.
constexpr int kFreezableBoss = 2;

}  // namespace

void Autoplayer::WatchBoss(const FieldView& view) {
    if (!view.boss) {
        bossTrack = BossTrack();
        return;
    }
    const float centre = (view.boss->hitLeft + view.boss->hitRight) / 2;
    BossTrack& t = bossTrack;
    if (t.seenMs >= 0 && view.timeMs > t.seenMs) {
        const float dt = float(view.timeMs - t.seenMs) / 1000.0f;
        const float speed = (centre - t.centre) / dt;
        // A change of direction marks the corner the boss turned at.
        if (t.heading > 0 && speed < 0) t.rightTurn = t.centre;
        if (t.heading < 0 && speed > 0) t.leftTurn = t.centre;
        if (speed != 0) t.heading = speed > 0 ? 1 : -1;
        t.speed = speed;
    }
    t.centre = centre;
    t.seenMs = view.timeMs;
}

float Autoplayer::BossCentreIn(float seconds) const {
    const BossTrack& t = bossTrack;
    float x = t.centre + t.speed * seconds;
    // The walk bounces between the corners seen so far.
    for (int bounce = 0; bounce < 4; ++bounce) {
        if (x > t.rightTurn)
            x = 2 * t.rightTurn - x;
        else if (x < t.leftTurn)
            x = 2 * t.leftTurn - x;
        else
            break;
    }
    return x;
}

PathGoal Autoplayer::BossGoal(const FieldView& view, const BallSeen& ball) const {
    const BossSeen boss = *view.boss;
    const float rowSeconds = RowSeconds();
    const bool health = ball.kind == "health";
    return [this, boss, rowSeconds, health, ball](const BallPath& path) {
        if (path.end == BallPath::End::Lock) return -1;
        // When the ball meets the boss line: off the last brick, then down.
        const float lastY = path.steps.empty() ? ball.y : ball.y + float(path.steps.size()) * kLatticeStep;
        const float arrival = (path.steps.empty() ? 0.0f : path.steps.back().arrival + rowSeconds) +
                              std::max(0.0f, boss.lineY - lastY) / kFreeFallSpeed;
        const float off = std::abs(path.endX - BossCentreIn(arrival));
        const float half = (boss.hitRight - boss.hitLeft) / 2;
        if (health) return off > half + kHealthClearance ? 0 : int((half + kHealthClearance - off) * 2) + kTurnCost;
        if (boss.beaten) return 0;
        const float miss = off - (half - kAimMargin);
        return miss <= 0 ? 0 : int(miss * float(kTurnCost) / kPixelsPerTurn) + 1;
    };
}

std::optional<AutoplayClick> Autoplayer::CastBossSpell(const FieldView& view, const Plan& plan) const {
    const BossSeen& boss = *view.boss;
    const int bombs = int(std::count_if(view.balls.begin(), view.balls.end(),
                                        [](const BallSeen& b) { return !b.steered && b.kind == "bomb"; }));
    for (const PanelSpellSeen& spell : view.panel) {
        bool worth = false;
        if (spell.name == "freeze")
            worth = boss.number == kFreezableBoss && !boss.frozen && !boss.beaten;
        else if (spell.name == "slowmoboss")
            worth = !boss.beaten && !boss.frozen;
        else if (spell.name == "slowmo")
            worth = bombs >= 2;
        if (worth) return AutoplayClick{int(spell.x), int(spell.y)};
    }
    return CastSpell(view, plan);
}

}  // namespace Qorlu
