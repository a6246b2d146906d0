// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/brick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/image.h"
#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "game/field/board_services.h"
#include "game/levels/level_timings.h"
#include "game/particles/effect_wave.h"
#include "game/particles/particle_manager.h"
#include "game/physics/phys_body.h"
#include "game/physics/phys_world.h"

namespace Qorlu {

namespace {

constexpr float kTick = 0.01f;
constexpr float kDiagonal = std::numbers::pi_v<float> / 4;
constexpr float kIceFramesPerSecond = 25.0f;
constexpr float kHoverRate = 3.5f;
// Timers that only matter for a short while stop running here.
constexpr float kLockTimerRest = 10.0f;
constexpr float kBlinkPeriod = 0.6f;
// A brick that is still turning when its freeze delay runs out waits until
// it has stopped, so the ice forms around the bar where it rests.
constexpr float kHeldFreezeDelay = 0.005f;
// A click that brings ice this close to its end broke it.
constexpr float kBreakMargin = 0.1f;
constexpr float kAutoIceClickStart = 0.01f;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr float kParkedBar = -100.0f;

}  // namespace

// --- Shared pictures and sounds ----------------------------------------------

void BrickShared::LoadPictures() {
    brick = services.GetImage("images/brick");
    grayBrick = services.GetGrayImage("images/brick");
    if (brick && brick->GetWidth() > 0 && brick->GetHeight() > 0) {
        width = float(brick->GetWidth());
        height = float(brick->GetHeight());
    }
    lock = services.GetImage("images/hud/locks/lock");
    lockHit = services.GetImage("images/hud/locks/lock_hit");
    lockOver = services.GetImage("images/hud/locks/lock_over");
    if (lock && lock->GetWidth() > 0 && lock->GetHeight() > 0) {
        lockWidth = float(lock->GetWidth());
        lockHeight = float(lock->GetHeight());
    }
    const std::string e = "images/effects/";
    iceLeft = services.GetFrames(e + "freeze_brick_left/freeze_brick_left_%.4d", 0, 15);
    iceRight = services.GetFrames(e + "freeze_brick_right/freeze_brick_right_%.4d", 0, 15);
    damageLeft = services.GetFrames(e + "freeze_brick_left_damage/freeze_brick_left_damage_%.2d", 0, 3);
    damageRight = services.GetFrames(e + "freeze_brick_right_damage/freeze_brick_right_damage_%.2d", 0, 3);
}

// The ice-hit sound is one file under ten ids, taken in turn so that quick
// hits overlap instead of cutting each other off.
void BrickShared::PlayIceHit() {
    lastIceHitSound = NextIceHitSound(lastIceHitSound);
    services.PlaySound(lastIceHitSound);
}

void BrickShared::PlayIceDamage() { services.PlaySound(IceDamageSound(Rand(9))); }

void BrickShared::CountBrokenIce(int brick) {
    ++iceBroken;
    host.OnIceBroken(brick);
}

// --- Building ----------------------------------------------------------------

Brick::Brick(int index, int column, int rowCode, float x, float y, PhysWorld& world, BrickShared& shared)
    : index(index), column(column), rowCode(rowCode), x(x), y(y), world(world), shared(shared) {
    angle = Rand(100.0f) > 50 ? -kDiagonal : kDiagonal;
    target = angle;
    bar = BuildBox(shared.width, shared.height, angle);
}

Brick::~Brick() {
    world.RemoveBody(lock);
    world.RemoveBody(bar);
}

// A static body at the brick's centre carrying the outline of a w x h box,
// placed and turned before its shapes enter the static index.
PhysBody* Brick::BuildBox(float w, float h, float bodyAngle) {
    PhysBody* body = world.NewStaticBody();
    body->SetPosition({x, y});
    body->SetAngle(bodyAngle);
    const double hw = w / 2.0, hh = h / 2.0;
    const PhysVec corners[] = {{hw, hh}, {hw, -hh}, {-hw, -hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
        body->AddSegment(corners[i], corners[(i + 1) % 4], 0.0, shared.elasticity, shared.friction);
    return body;
}

float Brick::DistanceTo(float px, float py) const { return std::hypot(px - x, py - y); }

// --- Clicks and turns --------------------------------------------------------

bool Brick::Click(float px, float py) {
    if (locked || freezeDelay > 0 || freezeQueued) return false;
    if (DistanceTo(px, py) > shared.width / 2) return false;
    const bool wasTurning = IsTurning();
    // Ice that broke a moment ago still takes clicks; after that the brick
    // turns under the shattering ice.
    if (frozen && iceTime <= kIceEnd + kIceClickable)
        ClickIce();
    else if (!autoFreezing)
        TurnOver();
    else
        ClickAutoIce();
    if (!wasTurning) CreateParticleSystem(shared.particles, "brick_switch", x, y);
    return true;
}

void Brick::ClickIce() {
    clickedIce = true;
    if (iceTime < kIceSolid) {
        iceTime = kIceSolid;
        shared.host.OnIceClicked(index);
    } else if (iceTime < kIceEnd) {
        iceTime = std::min(iceTime + kIceCrackStep, kIceEnd);
        shared.host.OnIceClicked(index);
        if (iceTime >= kIceEnd - kBreakMargin) shared.CountBrokenIce(index);
    }
}

void Brick::ClickAutoIce() {
    if (iceTime < kIceSolid) {
        shared.host.OnIceClicked(index);
        iceTime = kIceSolid + kAutoIceClickStart;
    } else if (iceTime < kIceEnd) {
        iceTime = std::min(iceTime + kIceCrackStep, kIceEnd + kBreakMargin);
        shared.host.OnIceClicked(index);
        if (iceTime >= kIceEnd - kBreakMargin) shared.CountBrokenIce(index);
    }
    shared.PlayIceHit();
}

void Brick::TurnOver() {
    target = -target;
    pending = true;
    shared.services.PlaySound(kSoundSwitch);
}

// Ice of a frozen line holds the brick as firmly as any other ice.
void Brick::Flip() {
    if (locked || freezeDelay > 0 || freezeQueued || frozen || autoFreezing) return;
    TurnOver();
}

// --- The update --------------------------------------------------------------

void Brick::Update(float speed) {
    const float dt = kTick;
    UpdateHover(speed, dt);
    if (angle != target) {
        // A negative speed from the settings would turn the bar away from
        // its target for ever.
        const float step = std::max(0.0f, speed * shared.rotationSpeed / 100.0f);
        angle = Approach(angle, target, step);
        pending = true;
    }
    UpdateLockTimers(speed, dt);
    UpdateAutoFreeze(speed, dt);
    if (freezeQueued && angle == target) {
        iceFrame = 0;
        autoFreezing = true;
        iceTime = 0;
        freezeQueued = false;
        // Every round of a frozen line ends with the shattering sound and
        // picture, not only the first.
        iceEndShown = false;
    }
    if (!frozen && !autoFreezing && autoFreezeDelay >= 0) {
        autoFreezeDelay -= speed * dt;
        if (autoFreezeDelay <= 0) {
            freezeQueued = true;
            autoFreezeDelay = -1;
        }
    }
    UpdateFrozen(speed, dt);
    UpdateFreezeDelay(speed, dt);
}

void Brick::UpdateHover(float speed, float dt) {
    const int mx = shared.services.MouseX();
    const int my = shared.services.MouseY();
    const bool inWindow = mx >= 0 && my >= 0 && mx < kWindowWidth && my < kWindowHeight;
    const bool over = !frozen && inWindow && DistanceTo(float(mx), float(my)) < shared.width / 2;
    hover = Clamp(hover + (over ? 1.0f : -1.0f) * kHoverRate * dt * speed, 0.0f, 1.0f);
}

void Brick::UpdateLockTimers(float speed, float dt) {
    if (unlockTime < kLockTimerRest) {
        const float before = unlockTime;
        unlockTime += speed * dt;
        if (before <= kLockSettle && unlockTime > kLockSettle) shared.host.OnLockOpenSettled(index);
    }
    if (lockFlash < kLockTimerRest) lockFlash += speed * dt;
    if (blink < kLockBlinkLength) {
        blink += speed * dt;
        blinkTime += speed * dt;
        if (blinkTime > kBlinkPeriod) blinkTime = 0;
    }
}

// Ice of a frozen line does not age: only clicks wear it down. Once broken
// it shatters, and the next round starts after the level's pause.
void Brick::UpdateAutoFreeze(float speed, float dt) {
    if (!autoFreezing) return;
    iceFrame += kIceFramesPerSecond * dt * speed;
    if (iceTime < kIceEnd) return;
    iceTime += speed * dt;
    if (!iceEndShown) ShowIceEnd();
    if (iceTime > kIceEnd + kIceShatter) {
        autoFreezing = false;
        iceFrame = 0;
        const LevelTimings& t = shared.timings;
        autoFreezeDelay = t.autoFreezeTimeMin + Rand(t.autoFreezeTimeMax - t.autoFreezeTimeMin);
    }
}

void Brick::UpdateFrozen(float speed, float dt) {
    if (!frozen) return;
    iceTime += speed * dt;
    iceFrame += kIceFramesPerSecond * dt * speed;
    if (iceTime >= kIceEnd && !iceEndShown) {
        ShowIceEnd();
        if (smashed) {
            CreateParticleSystem(shared.particles, "ice_brick_explosion", x, y);
            shared.CountBrokenIce(index);
        }
    }
    crackLevel = CrackLevelFor(iceTime);
    if (crackLevel > lastCrackLevel) {
        if (clickedIce) {
            clickedIce = false;
            shared.PlayIceHit();
        } else {
            shared.PlayIceDamage();
        }
    }
    lastCrackLevel = crackLevel;
    if (iceTime > kIceEnd + kIceShatter) {
        smashed = false;
        frozen = false;
    }
}

void Brick::UpdateFreezeDelay(float speed, float dt) {
    if (freezeDelay <= 0) return;
    freezeDelay -= speed * dt;
    if (IsTurning()) freezeDelay = kHeldFreezeDelay;
    if (freezeDelay > 0) return;
    freezeDelay = -1;
    iceTime = 0;
    frozen = true;
    iceFrame = 0;
    crackLevel = lastCrackLevel = 0;
    iceEndShown = false;
    clickedIce = false;
}

void Brick::ShowIceEnd() {
    iceEndShown = true;
    shared.services.PlaySound(kSoundIceBreaking);
    const EffectFrames& frames = shared.services.Frames();
    const FrameList& list = angle > 0 ? frames.frozenBrickRight : frames.frozenBrickLeft;
    shared.host.AddEffectWave(EffectWave(x, y, list, 0, frames));
}

int Brick::CrackLevelFor(float time) const {
    if (time < kIceSolid) return 0;
    return std::min(5, int((time - kIceSolid) / kIceCrackStep) + 1);
}

void Brick::ApplyPending() {
    if (!pending) return;
    pending = false;
    if (lock) {
        // A locked bar stays parked outside the field; both bodies only
        // need their new places indexed.
        bar->Integrate();
        lock->Integrate();
    } else {
        bar->SetAngleAndRehash(angle);
    }
}

// --- Locks -------------------------------------------------------------------

void Brick::AddLock() {
    locked = true;
    pending = true;
    if (!lock) lock = BuildBox(shared.lockWidth, shared.lockHeight, 0);
    bar->SetPosition({kParkedBar, kParkedBar});
}

void Brick::Unlock() {
    if (!lock) return;
    world.RemoveBody(lock);
    lock = nullptr;
    locked = false;
    bar->SetPosition({x, y});
    pending = true;
    shared.services.PlaySound(kSoundUnlock);
}

void Brick::OpenWithKey() {
    unlockTime = 0;
    Unlock();
}

void Brick::OnLockHit(const std::string& ballKind) {
    if (ballKind != "ice") lockFlash = 0;
}

void Brick::StartLockBlink() {
    blink = 0;
    blinkTime = 0;
}

// --- Ice ---------------------------------------------------------------------

void Brick::StartFreeze(float distance) {
    if (locked || frozen || autoFreezing) return;
    if (distance < kFreezeRadius) freezeDelay = distance / kFreezeSpeed;
}

void Brick::StartAutoFreeze() {
    autoFreezing = true;
    iceEndShown = false;
}

bool Brick::Smash(float px, float py) {
    if (!frozen) return false;
    const float distance = DistanceTo(px, py);
    if (distance > kSmashRadius) return false;
    iceTime = std::max(iceTime, kIceEnd - distance / kSmashSpeed);
    smashed = true;
    return true;
}

bool Brick::IceIntact() const { return (frozen || autoFreezing) && iceTime < kIceEnd; }

}  // namespace Qorlu
