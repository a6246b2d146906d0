// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/stall_watcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/json_writer.h"
#include "game/field/ball.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/brick_grid.h"
#include "game/physics/phys_body.h"

namespace Qorlu {

namespace {

// The pulse: it fades in over its first part of a second, then beats
// between a soft and a strong glow.
constexpr float kPulseFadeIn = 0.3f;
// A 0.8 s period gives 1.25 beats per second of clock. Alpha swings between 70 and 230.
constexpr float kPulsePeriod = 0.8f;
constexpr float kPulseLow = 70.0f, kPulseHigh = 230.0f;
// A ball's halo, as a share of its picture's size.
constexpr float kHaloSmall = 1.1f, kHaloLarge = 1.5f;
constexpr const char* kBrickImage = "images/brick";

// Distance from (px, py) to the centre line of the brick's bar.
float DistanceToBar(const Brick& brick, float barWidth, float px, float py) {
    // Projects the point onto the bar's direction from the brick centre, clamps it to half the bar
    // width, then measures to that point. Bar 100 wide at angle 0 and point (70, 10) from the
    // centre: along clamps to 50, distance hypot(20, 10) ≈ 22.4.
    const float half = barWidth / 2;
    const float dx = std::cos(brick.Angle()), dy = std::sin(brick.Angle());
    const float along = std::clamp((px - brick.X()) * dx + (py - brick.Y()) * dy, -half, half);
    return std::hypot(px - (brick.X() + along * dx), py - (brick.Y() + along * dy));
}

// True only for a brick that is not locked, not frozen or about to freeze, and not already
// turning.
bool TurnsWhenClicked(const Brick& brick) {
    return !brick.IsLocked() && !brick.IsFrozen() && !brick.IsAutoFreezing() && brick.FreezeDelay() <= 0 &&
           !brick.IsFreezeQueued() && !brick.IsTurning();
}

}  // namespace

// Only live balls with a body, not collecting, not fallen and above the row line are watched.
bool StallWatcher::Watched(const Ball& ball, float rowLine) {
    return ball.Body() && !ball.bodyRemoved && !ball.killed && !ball.vanishing && !ball.HasCollectTarget() &&
           !ball.fallen && ball.y < rowLine;
}

int StallWatcher::BrickToTurn(const Ball& ball, const BrickGrid& grid) {
    int best = -1;
    float nearest = 0;
    for (int i = 0; i < grid.Count(); ++i) {
        const Brick& brick = grid.At(i);
        // gap is the space between the ball's surface and the bar's: negative when they overlap.
        // The smallest gap of at most kTouchGap wins, and on ties the lower index is kept.
        const float gap = DistanceToBar(brick, grid.BarWidth(), ball.x, ball.y) - Ball::kRadius - grid.BarHeight() / 2;
        if (gap > kTouchGap || !TurnsWhenClicked(brick)) continue;
        if (best < 0 || gap < nearest) {
            best = i;
            nearest = gap;
        }
    }
    return best;
}

void StallWatcher::ChooseRemedy(Rest& rest, const Ball& ball, const BrickGrid& grid) const {
    // A brick gets one chance; a ball its turn did not free is nudged.
    rest.brick = rest.acts == 0 ? BrickToTurn(ball, grid) : -1;
    rest.remedy = rest.brick >= 0 ? Remedy::TurnBrick : Remedy::Nudge;
}

void StallWatcher::Update(const std::vector<std::unique_ptr<Ball>>& balls, BrickGrid& grid, float rowLine,
                          float middleX, float gameSpeed) {
    // A stopped field changes nothing: the clock stands and the rests keep their times.
    const float dt = kBoardTick * gameSpeed;
    if (dt <= 0) return;
    clock += dt;
    // next is rebuilt on each call, so a ball not watched this time loses its rest history.
    next.clear();
    for (const auto& owned : balls) {
        Ball& ball = *owned;
        if (!Watched(ball, rowLine)) continue;
        auto before = std::find_if(rests.begin(), rests.end(), [&](const Rest& r) { return r.ball == &ball; });
        Rest rest;
        rest.ball = &ball;
        rest.kind = ball.kind;
        rest.x = ball.x;
        rest.y = ball.y;
        // Within kStillReach the rest goes on. A ball that has rested and crept less than
        // kCreepSpeed × its time since stopping keeps resting from its new spot: after 2 s that is
        // up to about 6. A moved ball still within kFreedReach of its last remedy keeps its count
        // of acts but starts its time at 0.
        if (before != rests.end()) {
            const float moved = std::hypot(ball.x - before->x, ball.y - before->y);
            if (moved <= kStillReach) {
                rest = *before;
                rest.seconds += dt;
                rest.sinceStop += dt;
            } else if (before->seconds > 0 && moved < kCreepSpeed * (before->sinceStop + dt)) {
                // Creeping: still at rest, counted on from here.
                rest = *before;
                rest.x = ball.x;
                rest.y = ball.y;
                rest.seconds += dt;
                rest.sinceStop = 0;
            } else if (before->acts > 0 && std::hypot(ball.x - before->actX, ball.y - before->actY) < kFreedReach) {
                // Shaken, not freed: the next remedy goes further.
                rest.acts = before->acts;
                rest.actX = before->actX;
                rest.actY = before->actY;
            }
        }
        // True only on the update whose step crosses kHintAfter, so the remedy is chosen once per
        // rest.
        const bool hintStarts = rest.seconds >= kHintAfter && rest.seconds - dt < kHintAfter;
        if (hintStarts) ChooseRemedy(rest, ball, grid);
        // Act runs on each update from kActAfter on. It normally resets seconds, but when it waits
        // on a turning brick it is tried again next update.
        if (rest.seconds >= kActAfter) Act(rest, ball, grid, middleX);
        next.push_back(std::move(rest));
    }
    rests.swap(next);
}

void StallWatcher::Act(Rest& rest, Ball& ball, BrickGrid& grid, float middleX) {
    // The index is checked against the grid's count before the brick is used.
    const bool byBrick = rest.remedy == Remedy::TurnBrick && rest.brick >= 0 && rest.brick < grid.Count();
    // A player who took the hint and clicked the brick: its turn goes first.
    if (byBrick && grid.At(rest.brick).IsTurning()) return;
    // The pulsing brick may have been locked or iced meanwhile.
    if (byBrick && TurnsWhenClicked(grid.At(rest.brick))) {
        Brick& brick = grid.At(rest.brick);
        // The brick is clicked at its own centre.
        brick.Click(brick.X(), brick.Y());
        ++bricksTurned;
    } else if (PhysBody* body = ball.Body()) {
        // The push is towards middleX: a ball left of it goes right. Negative y is up.
        const float side = ball.x < middleX ? kNudgeSide : -kNudgeSide;
        body->ApplyImpulse({double(side), -double(kNudgeUp)});
        ++nudges;
    }
    // acts is counted and the spot recorded even when neither remedy ran. Update compares later
    // positions against this spot to tell a shaken ball from a freed one.
    ++rest.acts;
    rest.actX = ball.x;
    rest.actY = ball.y;
    rest.seconds = 0;
    rest.sinceStop = 0;
    rest.brick = -1;
}

float StallWatcher::Beat() const {
    return 0.5f + 0.5f * std::sin(clock * 2 * std::numbers::pi_v<float> / kPulsePeriod);
}

// Example: 0.15 s past the hint gives fade 0.5; with beat 0.5 that is 0.5 × (70 + 80) = 75.
int StallWatcher::PulseAlpha(const Rest& rest) const {
    const float shown = rest.seconds - kHintAfter;
    if (shown < 0) return 0;
    const float beat = Beat();
    const float fade = std::min(1.0f, shown / kPulseFadeIn);
    return int(fade * (kPulseLow + (kPulseHigh - kPulseLow) * beat));
}

// Glows are drawn additively and tinted white with the pulse alpha. A brick glow is the brick
// picture rotated at the brick, shifted by the shake and offsetY. A ball glow is a square halo at
// the rest's stop point.
void StallWatcher::Draw(Graphics* g, const BrickGrid& grid, const BrickDrawContext& dc) const {
    g->PushState();
    g->SetColorizeImages(true);
    g->SetDrawMode(DRAWMODE_ADDITIVE);
    for (const Rest& rest : rests) {
        const int alpha = PulseAlpha(rest);
        if (alpha <= 0) continue;
        g->SetColor(Color(255, 255, 255, alpha));
        if (rest.remedy == Remedy::TurnBrick && rest.brick >= 0 && rest.brick < grid.Count()) {
            const Brick& brick = grid.At(rest.brick);
            Image* image = services.GetImage(kBrickImage);
            if (!image) continue;
            const float px = brick.X() + dc.shakeX, py = brick.Y() + dc.shakeY + dc.offsetY;
            g->DrawImageRotatedF(image, px - image->GetWidth() / 2.0f, py - image->GetHeight() / 2.0f, -brick.Angle());
        } else {
            // Bombs and health balls are drawn from frames: no still picture glows.
            const std::string picture = BallImagePath(rest.kind);
            Image* image = picture.empty() ? nullptr : services.GetImage(picture);
            if (!image) continue;
            // A halo that swells with the beat: a ball alone has nothing
            // beside it to light up.
            const float side = float(image->GetWidth()) * (kHaloSmall + (kHaloLarge - kHaloSmall) * Beat());
            const float px = rest.x + dc.shakeX, py = rest.y + dc.shakeY;
            g->DrawImage(image, int(std::lround(px - side / 2)), int(std::lround(py - side / 2)), int(side), int(side));
        }
    }
    g->PopState();
}

// Writes the two counters and, for each ball at rest, its kind, stop point, time, hint flag, brick
// and acts.
void StallWatcher::WriteState(JsonWriter& json) const {
    json.Key("stalls").BeginObject();
    json.Field("bricksTurned", bricksTurned);
    json.Field("nudges", nudges);
    json.Key("resting").BeginArray();
    for (const Rest& rest : rests) {
        json.BeginObject();
        json.Field("kind", rest.kind);
        json.Field("x", double(rest.x));
        json.Field("y", double(rest.y));
        json.Field("seconds", double(rest.seconds));
        json.Field("hint", rest.Hinting());
        json.Field("brick", rest.brick);
        json.Field("acts", rest.acts);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace Qorlu
