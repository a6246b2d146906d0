// SPDX-License-Identifier: GPL-3.0-or-later
// The field's steps in the play tick and on every update, and the world's
// contacts.

#include "game/app/game_ids.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/levels/level_model.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

// The world is stepped by speedFactor times gameSpeed before the balls update. i only advances
// past a ball that stays, so the ball that takes slot i after DeleteBall is still updated.
void Field::Step(float speedFactor, float gameSpeed, bool slowMotion) {
    world->Step(double(speedFactor) * gameSpeed);
    const float speed = level.state.settings.speedMultiplier;
    for (size_t i = 0; i < balls.size();) {
        balls[i]->Update(gameSpeed, speed, slowMotion, *this);
        if (balls[i]->IsGone())
            DeleteBall(i);
        else
            ++i;
    }
}

void Field::UpdateBricks(bool bricksTurn, float gameSpeed) {
    // Bricks update only on the bricks' turn, but stalls are watched on every call that has drop
    // points. The middle is halfway between the first and last drop point: points at x 200 and 600
    // give 400.
    if (bricksTurn) grid->Update();
    if (!dropPoints.empty())
        stalls.Update(balls, *grid, row.RowLine(), (dropPoints.front().x + dropPoints.back().x) / 2, gameSpeed);
}

void Field::UpdateTubes(float gameSpeed) {
    for (Tube& tube : tubes) tube.Update(gameSpeed);
}

// Killed balls are deleted here and their effects played. Each killed ball is removed and the loop
// stays on the same index.
void Field::ExplodeKilledBalls() {
    for (size_t i = 0; i < balls.size();) {
        if (!balls[i]->killed) {
            ++i;
            continue;
        }
        const Ball& ball = *balls[i];
        // Position, kind and hammer flag are copied before DeleteBall, since the ball is not
        // touched after it is deleted.
        const float x = ball.x, y = ball.y;
        const std::string kind = ball.kind;
        const bool hammered = ball.StruckByHammer();
        DeleteBall(i);

        const std::string effect = BallExplosionEffect(kind);
        if (!effect.empty()) PlayEffect(effect, x, y);
        // Every kind but a bomb gets the colour explosion as well as its own effect.
        if (kind != BallKind::Bomb) PlayEffect("color_ball_explosion", x, y);
        if (kind == BallKind::Ice) {
            StartEffectWave(x, y, "ice_wave");
            events.OnIceBallBurst(x, y, hammered);
        } else if (kind == BallKind::Fog) {
            events.OnFogBallBurst(x, y);
        } else if (kind == BallKind::Bomb) {
            StartEffectWave(x, y, "explosion_small");
        } else if (kind == BallKind::Health) {
            StartEffectWave(x, y, "explosion_health");
        }
    }
}

// A wave is erased when its Update returns true, the opposite of floating texts below, which are
// kept while Update returns true.
void Field::UpdateEffectWaves(float gameSpeed) {
    for (size_t i = 0; i < effectWaves.size();) {
        if (effectWaves[i].Update(kBoardTick * gameSpeed))
            effectWaves.erase(effectWaves.begin() + long(i));
        else
            ++i;
    }
}

void Field::UpdateFloatingTexts() {
    for (size_t i = 0; i < floatingTexts.size();) {
        if (floatingTexts[i].Update())
            ++i;
        else
            floatingTexts.erase(floatingTexts.begin() + long(i));
    }
}

void Field::AnimateBaskets() {
    for (auto& [colour, basket] : baskets) basket->Animate();
}

void Field::UpdateBasketEffects() {
    for (auto& system : redSmoke) system->Update(kBoardTick);
    for (auto& system : fires) system->Update(kBoardTick);
}

// Baskets see their colour's collected count only while in play, and 0 otherwise.
void Field::UpdateBaskets(float gameSpeed, bool inPlay) {
    for (auto& [colour, basket] : baskets) basket->Update(gameSpeed, inPlay ? Collected(colour) : 0);
}

// When both bodies are balls, they meet first and then body A goes on as the ball of this contact.
void Field::OnContact(const ContactInfo& contact) {
    // Balls are the only moving bodies and bricks are static: a static side
    // is no ball, and a moving one is no brick.
    Ball* a = FindBall(contact.bodyA.body);
    Ball* b = contact.bodyB.body->IsStatic() ? nullptr : FindBall(contact.bodyB.body);
    if (a && b) OnBallsMeet(*a, *b);
    Ball* ball = a ? a : b;
    if (!ball) return;
    // other is body B when A is a ball. Otherwise it is body A.
    const PhysBody* other = a ? contact.bodyB.body : contact.bodyA.body;

    // The knock sounds only after more than 1.0 of sinceTouch, which JudgeBasketRow raises each
    // tick. Every contact resets it.
    if (ball->sinceTouch > 1.0f) services.PlaySound(kSoundKnock);
    ball->sinceTouch = 0;
    events.OnBallContact();

    // Lock bricks are looked up first, and a killed ball that hits a lock does nothing more. Only
    // static bodies are searched in the grid. Any other body, a second ball included, counts as a
    // ledge.
    const bool mayBeGrid = other->IsStatic();
    const int lockBrick = mayBeGrid ? grid->FindByBody(other, true) : -1;
    if (lockBrick >= 0) {
        if (!ball->killed) OnBallTouchesLock(*ball, lockBrick);
        return;
    }
    const int brick = mayBeGrid ? grid->FindByBody(other, false) : -1;
    if (brick >= 0)
        ball->TouchBrick(brick);
    else
        events.OnLedgeTouched(*ball, other, contact);
}

// Grid changes left pending are applied here, once the world step is over.
void Field::AfterStep() { grid->ApplyPending(); }

}  // namespace Qorlu
