// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/ball.h"
#include "game/field/board_tick.h"

#include <cmath>
#include <cstdio>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/pixel_steps.h"
#include "framework/graphics/transform.h"
#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/effect_particles.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_timings.h"
#include "game/physics/board_geometry.h"
#include "game/physics/death_line.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

namespace {

// Runs each ball of the field once per board update and draws it in three layers. The constructor
// sets the kind flags, makes the physics body and loads pictures and fuses; Update then advances
// the timers (slow overlay, vanish, magnet, flash, effects, animation), the fuses and the
// position, taking it from the body or, once a collect target is set, moving it toward that basket
// after its delay. Drawing uses the position from the last update plus only the frame's shake and
// layer offset; DrawInField covers balls still in the physics world, DrawInFlight those flying to
// a basket or held out of it.
constexpr float kFramesPerSecond = 25.0f;
// Flash alpha gained or lost per update at game speed 1; from 0 it reaches 255 on the 25th update,
// since 24 steps give 252 and the 25th is clamped.
constexpr float kFlashStep = 10.5f;
constexpr float kFlashHoldSeconds = 0.6f;
// Seconds a touched brick waits in magnetPending before the magnet flips it.
constexpr float kMagnetDelay = 0.7f;
constexpr float kPushUpRiseSeconds = 1.4f;
constexpr float kPushUpMax = 14.0f;
// Bombs fall straight down to here when a spell sends them away.
constexpr float kBombFlightEndY = 600.0f;
// The line at the foot of the basket row that flights aim for.
constexpr float kCollectTargetY = float(kFieldOriginY) + 520.0f;

// Countdown in seconds for ice and fog balls: min plus Rand over the span max − min.
float Fuse(float min, float max) { return min + Rand(max - min); }

}  // namespace

Ball::Ball(PhysWorld& world, float x, float y, const std::string& kind, BoardServices& services,
           const LevelTimings& timings)
    : kind(kind), x(x), y(y), world(world) {
    isCoin = kind == BallKind::Coin;
    isBomb = kind == BallKind::Bomb;
    isHealth = kind == BallKind::Health;
    isIce = kind == BallKind::Ice;
    isFog = kind == BallKind::Fog;

    const GameSettings& settings = GetGameSettings();
    // The body starts at (x, y) with one centred circle of kRadius, using the game-wide elasticity
    // and friction.
    body = world.NewBody(kMass, kMoment);
    body->SetPosition({x, y});
    body->AddCircle(kRadius, {0, 0}, settings.elasticity, settings.friction);

    const std::string imagePath = BallImagePath(kind);
    if (!imagePath.empty()) image = services.GetImage(imagePath);
    // Bombs and health balls get animation frames instead of a still picture, as BallImagePath
    // returns empty for them, and CurrentImage prefers those frames.
    if (isBomb) animFrames = &services.Frames().bombBall;
    if (isHealth) animFrames = &services.Frames().healthBall;
    const std::string topPath = BallTopImagePath(kind);
    if (!topPath.empty()) topImage = services.GetImage(topPath);
    // Only colour balls and coins carry the slow-motion overlay; for the others slowFrames stays
    // empty and DrawSlowOverlay returns at once.
    if (IsColourBall(kind) || isCoin)
        slowFrames = services.GetFrames("images/effects/slow_effect/slow_ball_effect_%.4i", 1, kSlowFrameCount);

    // Other kinds keep fuse at 1000, which Update never counts down for them.
    if (isIce) fuse = Fuse(timings.snowBallTimeMin, timings.snowBallTimeMax);
    if (isFog) fuse = Fuse(timings.fogBallTimeMin, timings.fogBallTimeMax);
}

Ball::~Ball() {
    // body is null after RemoveBody or SetCollectTarget, so the body leaves the world only once.
    if (body) world.RemoveBody(body);
}

void Ball::RemoveBody() {
    bodyRemoved = true;
    if (body) world.RemoveBody(body);
    body = nullptr;
}

void Ball::SetCollectTarget(const std::string& colour, float delay) {
    if (colour.empty()) return;
    collectTarget = colour;
    collectDelay = delay;
    // bodyRemoved is cleared so Update keeps calling UpdatePosition, which flies the ball;
    // DrawInFlight draws it by its collect target instead.
    bodyRemoved = false;
    if (body) world.RemoveBody(body);
    body = nullptr;
}

void Ball::TouchBrick(int brickIndex) {
    if (!isMagnet || magnetDone.count(brickIndex)) return;
    // Only bricks already flipped are ignored; touching a brick that is still waiting restarts its
    // wait at 0.
    magnetPending[brickIndex] = 0.0f;
}

void Ball::Update(float g, float speed, bool slowMotion, BallHost& host) {
    if (IsColourBall(kind) || isCoin) {
        // Advances by 25 × kBoardTick frames per update without the g factor, so the overlay
        // animates the same at any game speed, wrapping to 0 after kSlowFrameCount.
        slowFrame += kFramesPerSecond * kBoardTick;
        if (slowFrame >= kSlowFrameCount) slowFrame = 0;
        slowAlpha = Clamp(slowAlpha + (slowMotion ? kBoardTick : -kBoardTick), 0.0f, 1.0f);
    }

    if (vanishing) vanishTime = MaxF(0.0f, vanishTime - kBoardTick * g);

    // Each brick is moved to magnetDone before FlipBrickByMagnet, so a TouchBrick made during the
    // flip ignores it.
    for (auto it = magnetPending.begin(); it != magnetPending.end();) {
        it->second += kBoardTick * g;
        if (it->second > kMagnetDelay) {
            const int brick = it->first;
            magnetDone.insert(brick);
            it = magnetPending.erase(it);
            host.FlipBrickByMagnet(brick);
        } else {
            ++it;
        }
    }

    // The flash rises to 255, holds there for kFlashHoldSeconds, then fades back to 0 at the same
    // step.
    if (flash) {
        flashAlpha = MinF(255.0f, flashAlpha + kFlashStep * g);
        if (flashAlpha >= 255.0f) {
            flashHold += kBoardTick * g;
            if (flashHold > kFlashHoldSeconds) {
                flash = false;
                flashFading = true;
            }
        }
    } else if (flashFading) {
        flashAlpha = MaxF(0.0f, flashAlpha - kFlashStep * g);
        if (flashAlpha <= 0) flashFading = false;
    }

    for (auto it = effects.begin(); it != effects.end();) {
        // An effect is dropped only once stopped and with no live particles, so its last particles
        // still finish.
        if ((*it)->IsStopped() && (*it)->LiveCount() == 0) {
            it = effects.erase(it);
        } else {
            (*it)->Update(kBoardTick * g);
            ++it;
        }
    }

    if (animFrames && !animFrames->empty()) {
        animFrame += kFramesPerSecond * kBoardTick * g;
        if (animFrame >= float(animFrames->size())) animFrame = 0;
    }
    // Bombs and health balls share one boss trail; every other kind uses its kind string as the
    // particle system's name.
    if (!trailCreated) {
        trailCreated = true;
        // Made at the ball: made off the field, its first move would strew
        // particles along the line from there.
        trail = NewOwnedParticleSystem(isBomb || isHealth ? "boss_particles/bomb" : kind, x, y);
    }
    if (trail) trail->Update(kBoardTick * g);

    // While a bee holds the ball, fuses, position and the fall stop, but the timers above and the
    // effects keep running.
    if (!bodyRemoved) {
        if (isIce || isFog) {
            fuse -= kBoardTick * g;
            // Running out only marks the ball killed; removing it is left to whoever reads killed.
            if (fuse <= 0) killed = true;
        }
        // secondFuse stays at kNotStruck (−10) until the hammer sets it, so only a positive value
        // counts down.
        if (isIce && secondFuse > 0) {
            secondFuse -= kBoardTick * g;
            if (secondFuse <= 0) killed = true;
        }
        UpdatePosition(g, host);
        UpdateFallen(g, speed);
    }
    FollowWithEffects();
}

// The trail and the attached effects follow the ball here, not where it is
// drawn, so that they leave the same particles however often frames are
// drawn; drawing only shifts them by the shake and the layer's offset.
void Ball::FollowWithEffects() {
    if (trail) trail->MoveTo(x, y);
    for (auto& effect : effects) effect->MoveTo(x, y);
}

void Ball::UpdatePosition(float g, BallHost& host) {
    if (!collectTarget.empty()) {
        if (collectDelay > 0) {
            collectDelay -= kBoardTick * g;
            return;
        }
        // Bombs drop straight down at their own x; other balls head for their basket's x on the
        // line kCollectTargetY, moving kFlightStep px per update whatever the game speed.
        if (isBomb)
            MoveTowards(x, y, x, kBombFlightEndY, kFlightStep);
        else
            MoveTowards(x, y, host.CollectTargetX(collectTarget), kCollectTargetY, kFlightStep);
        return;
    }
    // With no body and no target, as while a bee holds it, the ball keeps its last position.
    if (!body) return;
    const PhysVec p = body->Position();
    x = float(p.x);
    y = float(p.y);
    angle = float(body->Angle());
}

void Ball::UpdateFallen(float g, float speed) {
    // fallen latches: once the ball passes the death line it stays set even if pushed back above
    // it.
    if (y >= DeathLine()) fallen = true;
    if (!fallen) return;
    fallenTime += kBoardTick * g;
    // Example: after the fall pushUp climbs 1.2 per update and meets the cap of 14 on the 12th;
    // after 1.4 s it sinks 0.1 per update, back to 0 in 140 updates, and every update with pushUp
    // above 0 applies an upward impulse of speed × pushUp.
    pushUp = Clamp(pushUp + (fallenTime < kPushUpRiseSeconds ? 1.2f : -0.1f), 0.0f, kPushUpMax);
    if (pushUp != 0 && body) body->ApplyImpulse({0, -double(speed) * pushUp});
}

Image* Ball::CurrentImage() const {
    if (animFrames) {
        const int frame = int(animFrame);
        // Null when animFrame lies outside the list, as with an empty frame list.
        return frame >= 0 && frame < int(animFrames->size()) ? (*animFrames)[frame] : nullptr;
    }
    return image;
}

void Ball::DrawBody(Graphics* g, float px, float py, bool fade) {
    Image* img = CurrentImage();
    Transform rotated;
    rotated.RotateRad(-angle);
    const Transform identity;
    // vanishTime starts at 1, so a ball that is not vanishing draws opaque without colourising;
    // while fading, alpha is vanishTime × 255, e.g. 0.5 gives 127.
    const bool fading = fade && vanishTime != 1.0f;
    const Color white(255, 255, 255, fading ? int(vanishTime * 255) : 255);

    g->PushState();
    if (fading) {
        g->SetColorizeImages(true);
        g->SetColor(white);
    }
    g->DrawImageTransform(img, rotated, px, py);
    g->PopState();

    // The flash is a second, additive pass of the same rotated picture tinted white at flashAlpha.
    if (flashAlpha != 0) {
        g->PushState();
        g->SetDrawMode(DRAWMODE_ADDITIVE);
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, int(flashAlpha)));
        g->DrawImageTransform(img, rotated, px, py);
        g->PopState();
    }
    // The highlight uses the identity transform, so it keeps still while the ball beneath it
    // spins.
    if (topImage) {
        g->PushState();
        g->SetDrawMode(DRAWMODE_ADDITIVE);
        if (fading) {
            g->SetColorizeImages(true);
            g->SetColor(white);
        }
        g->DrawImageTransform(topImage, identity, px, py);
        g->PopState();
    }
}

void Ball::DrawTrail(Graphics* g, float px, float py) {
    if (!trail) return;
    DrawEffect(g, *trail, px, py);
}

void Ball::DrawEffect(Graphics* g, ParticleSystem& system, float px, float py) const {
    // The particles live at the updated (x, y); this offset only shifts them to where the ball is
    // drawn.
    system.SetDrawOffset(px - x, py - y);
    system.Draw(*g);
}

void Ball::DrawSlowOverlay(Graphics* g, float px, float py) {
    const int frame = int(slowFrame);
    // No overlay when faded out, when the frame list is empty, or when the current frame failed to
    // load.
    if (slowAlpha <= 0 || frame >= int(slowFrames.size()) || !slowFrames[frame]) return;
    Image* img = slowFrames[frame];
    g->PushState();
    g->SetDrawMode(DRAWMODE_ADDITIVE);
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, int(slowAlpha * 255)));
    g->DrawImage(img, int(px - img->GetWidth() / 2.0f), int(py - img->GetHeight() / 2.0f));
    g->PopState();
}

void Ball::DrawCentredText(Graphics* g, Font* font, const std::wstring& text, float px, float py) {
    if (!font) return;
    // The baseline sits 7 px below the centre, so the glyphs cover the ball;
    // the glyphs are small, so they keep quarter-pixel placements.
    font->DrawString(g, ToPixelStep(px - font->StringWidth(text) / 2.0f, 4), ToPixelStep(py + 7, 4), text, Color::White,
                     g->GetClipRect());
}

void Ball::DrawInField(Graphics* g, const BallDrawContext& dc, float offset) {
    if (HasCollectTarget() || !body) return;
    const float px = x + dc.shakeX;
    const float py = y + dc.shakeY + offset;
    // Fog balls draw their trail beneath the body; every other kind draws it on top, after the
    // text.
    if (isFog) DrawTrail(g, px, py);
    for (auto& effect : effects) DrawEffect(g, *effect, px, py);
    DrawBody(g, px, py, true);
    // Magnet balls show a single letter in the snow font; ice and fog balls show the whole seconds
    // left on their fuse, never below 0.
    if (isMagnet) DrawCentredText(g, dc.snowFont, L"\u043C", px, py);
    if (isIce || isFog)
        DrawCentredText(g, isIce ? dc.snowFont : dc.fogFont, std::to_wstring(int(MaxF(0.0f, fuse))), px, py);
    if (!isFog) DrawTrail(g, px, py);
}

void Ball::DrawInFlight(Graphics* g, const BallDrawContext& dc, float offset) {
    if (!HasCollectTarget() && !bodyRemoved) return;
    const float px = x + dc.shakeX;
    const float py = y + dc.shakeY + offset;
    for (auto& effect : effects) DrawEffect(g, *effect, px, py);
    DrawBody(g, px, py, false);
    DrawTrail(g, px, py);
    DrawSlowOverlay(g, px, py);
}

void Ball::DrawTrailLayer(Graphics* g, const BallDrawContext& dc, float offset) {
    // Fog trails belong only under the body in DrawInField, so this layer skips them.
    if (isFog) return;
    const float px = x + dc.shakeX;
    const float py = y + dc.shakeY + offset;
    DrawTrail(g, px, py);
    DrawSlowOverlay(g, px, py);
}

}  // namespace Qorlu
