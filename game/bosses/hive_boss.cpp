// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/hive_boss.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/random.h"
#include "game/particles/effect_wave.h"

namespace Qorlu {

namespace {

// The gap between death bursts, so the eight bursts take at least 8/6 in kTick's units.
constexpr float kBurstGap = 1.0f / 6.0f;
// Where bees leave the hive, as offsets from the boss position.
constexpr float kBeeX = 90, kBeeY = 10;
constexpr float kWheelY = 73, kFrontWheelX = 59, kBackWheelX = 130;

}  // namespace

CUleyBoss::CUleyBoss(int number, float speedMult, float beeSeconds, BossHost& host)
    : CBaseBoss(number, speedMult, host), beeSeconds(beeSeconds < kMinBeeSeconds ? kMinBeeSeconds : beeSeconds) {
    extentLeft = 60;
    extentRight = 130;
    const std::string folder = "images/boses/boss_01/";
    hiveStand = LoadList(folder + "hive_stand/hive_stand_%.4i");
    hiveHit = LoadList(folder + "hive_hit/hive_hit_%.4i");
    hiveEnd = LoadList(folder + "hive_end/hive_end_%.4i");
    standLeft = LoadList(folder + "stand_left/boss_01_standleft_%.4i");
    standRight = LoadList(folder + "stand_right/boss_01_standright_%.4i");
    cart = host.GetImage(folder + "telega");
    wheel = host.GetImage(folder + "telega_wheels");
}

const FrameList* CUleyBoss::ListFor(int state) const {
    if (state == kStandLeft) return &standLeft;
    if (state == kStandRight) return &standRight;
    return CBaseBoss::ListFor(state);
}

bool CUleyBoss::FacesLeft() const {
    return anim == kWalkLeft || anim == kHitLeft || anim == kTurnLeft || anim == kEndLeft || anim == kStandLeft;
}

bool CUleyBoss::Update(bool active) {
    CBaseBoss::Update(active);
    if (!active) return IsDead();
    // Once the hive is dead, no more bees are released.
    if (!IsDead()) {
        beeTimer += kTick;
        if (beeTimer >= beeSeconds) {
            // The timer restarts at 0, so any time past beeSeconds is dropped.
            beeTimer = 0;
            host.ReleaseBee(x + kBeeX, y + kBeeY);
        }
    }
    Drive();
    UpdateHive();
    return IsDead();
}

void CUleyBoss::Drive() {
    // A dead hive plays at the plain frame rate, without the level's speed multiplier.
    const bool ended = AdvanceFrame(IsDead() ? kFrameRate : kFrameRate * speedMult, false);
    const float step = kStep * speedMult * moveSpeedMult;
    const float before = x;
    switch (anim) {
        case kWalkLeft:
        case kHitLeft:
            // Hit states keep rolling; reaching the edge turns the cart even before the hit
            // animation has ended.
            if (StepLeft(step))
                SetAnim(kTurnLeft);
            else if (anim == kHitLeft && ended)
                SetAnim(kWalkLeft);
            break;
        case kWalkRight:
        case kHitRight:
            if (StepRight(step))
                SetAnim(kTurnRight);
            else if (anim == kHitRight && ended)
                SetAnim(kWalkRight);
            break;
        case kTurnLeft:
            if (ended) SetAnim(kWalkRight);
            break;
        case kTurnRight:
            if (ended) SetAnim(kWalkLeft);
            break;
        // Stand and end states go to StandAfterEnd.
        default: StandAfterEnd(ended); break;
    }
    // The signed distance goes down when the cart moves left, so the wheels roll both ways.
    distance += x - before;
}

const FrameList& CUleyBoss::HiveList() const {
    // A dead hive shows the end frames; otherwise the hit frames play, or the stand frames loop.
    if (IsDead()) return hiveEnd;
    return hiveHitPlaying ? hiveHit : hiveStand;
}

void CUleyBoss::UpdateHive() {
    hiveFrame += kFrameRate * kTick;
    const float count = float(HiveList().size());
    if (hiveFrame >= count) {
        // The end runs once and holds; a hit plays once, then the stand loops.
        if (IsDead()) {
            // An empty end list holds at frame 0.
            hiveFrame = count > 0 ? count - 1 : 0;
        } else {
            hiveFrame = 0;
            hiveHitPlaying = false;
        }
    }
    // After death one burst comes per gap until kDeathBursts is reached; DeathTimerRuns waits for
    // the last one.
    if (!IsDead() || bursts >= kDeathBursts) return;
    burstTimer += kTick;
    if (burstTimer < kBurstGap) return;
    burstTimer = 0;
    ++bursts;
    // Each burst lands in a 40 by 20 box whose corner is at x + 80, y + 25, placed by Rand(1.0f).
    const float bx = x + 80 + Rand(1.0f) * 40, by = y + 25 + Rand(1.0f) * 20;
    const EffectFrames& frames = host.EffectFrames();
    host.AddEffectWave(EffectWave(bx, by, frames.secondSmallExplosion, 0, frames));
}

void CUleyBoss::Hit() {
    // End and stand states take no damage.
    if (anim == kEndLeft || anim == kEndRight || anim == kStandLeft || anim == kStandRight) return;
    // The cart keeps rolling through a hit: the hit states walk on.
    const bool left = FacesLeft();
    // A turning cart loses health and its hive plays the hit, but it keeps its turn animation.
    const bool walking = anim == kWalkLeft || anim == kWalkRight || anim == kHitLeft || anim == kHitRight;
    hp -= 1;
    // The hive animation restarts from its first frame on every hit, and a killing one starts the
    // end frames there.
    hiveFrame = 0;
    if (hp <= 0) {
        hp = 0;
        SetAnim(left ? kEndLeft : kEndRight);
        return;
    }
    hiveHitPlaying = true;
    if (walking) SetAnim(left ? kHitLeft : kHitRight);
}

void CUleyBoss::Reset() {
    CBaseBoss::Reset();
    SetAnim(kWalkLeft);
    beeTimer = 0;
    hiveFrame = 0;
    hiveHitPlaying = false;
    bursts = 0;
    burstTimer = 0;
}

void CUleyBoss::Draw(Graphics& g) {
    const FrameList& hive = HiveList();
    if (!hive.empty()) {
        const size_t i = size_t(hiveFrame);
        // The index is clamped to the last frame, since the list can change under a running
        // hiveFrame.
        DrawPicture(g, hive[i < hive.size() ? i : hive.size() - 1], x, y);
    }
    DrawPicture(g, cart, x, y);
    DrawPicture(g, CurrentFrame(), x, y);
    if (!wheel) return;
    // The wheels roll with the distance the cart has come.
    const float radius = float(wheel->GetWidth()) / 2;
    // The angle is the distance rolled over the radius: a radius of 10 and a distance of 31.4 give
    // 3.14.
    const double angle = radius > 0 ? double(distance / radius) : 0.0;
    for (float wx : {kFrontWheelX, kBackWheelX})
        g.DrawImageRotatedF(wheel, x + wx + host.ShakeX(), y + kWheelY + host.ShakeY(), angle);
}

}  // namespace Qorlu
