// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/skeleton_boss.h"

#include "framework/util/random.h"
#include "game/gamedata/game_settings.h"

namespace Qorlu {

CSkeletBoss::CSkeletBoss(int number, float speedMult, BossHost& host) : CBaseBoss(number, speedMult, host) {
    extentLeft = 5;
    extentRight = 80;
    shieldWalkLeft = LoadList("shield_walk_left/boss_05_shieldwalkleft_%.4i");
    shieldWalkRight = LoadList("shield_walk_right/boss_05_shieldwalkright_%.4i");
    shieldTurnLeft = LoadList("shield_turn_left/boss_05_shieldturnleft_%.4i");
    shieldTurnRight = LoadList("shield_turn_right/boss_05_shieldturnright_%.4i");
    shieldUpLeft = LoadList("shield_up_left/boss_05_shieldupleft_%.4i");
    shieldUpRight = LoadList("shield_up_right/boss_05_shieldupright_%.4i");
    shieldDownLeft = LoadList("shield_down_left/boss_05_shielddownleft_%.4i");
    shieldDownRight = LoadList("shield_down_right/boss_05_shielddownright_%.4i");
}

// States 4 and 5 have no list, so they return null.
const FrameList* CSkeletBoss::ListFor(int state) const {
    switch (state) {
        case kWalkL: return &walkLeft;
        case kWalkR: return &walkRight;
        case kShieldWalkL: return &shieldWalkLeft;
        case kShieldWalkR: return &shieldWalkRight;
        case kTurnL: return &turnLeft;
        case kTurnR: return &turnRight;
        case kShieldTurnL: return &shieldTurnLeft;
        case kShieldTurnR: return &shieldTurnRight;
        case kHitL: return &hitLeft;
        case kHitR: return &hitRight;
        case kShieldUpL: return &shieldUpLeft;
        case kShieldUpR: return &shieldUpRight;
        case kShieldDownL: return &shieldDownLeft;
        case kShieldDownR: return &shieldDownRight;
        case kEndL: return &endLeft;
        case kEndR: return &endRight;
        default: return nullptr;
    }
}

// The left states are the even ones.
bool CSkeletBoss::FacesLeft() const { return anim % 2 == 0; }

// All eight shield states block hits.
bool CSkeletBoss::IsShielded() const {
    switch (anim) {
        case kShieldWalkL:
        case kShieldWalkR:
        case kShieldTurnL:
        case kShieldTurnR:
        case kShieldUpL:
        case kShieldUpR:
        case kShieldDownL:
        case kShieldDownR: return true;
        default: return false;
    }
}

bool CSkeletBoss::Update(bool active) {
    CBaseBoss::Update(active);
    if (!active) return IsDead();
    UpdateSlowDown();
    // The shield time runs down on every active update; the end of each hit animation sets it
    // afresh.
    shieldTime -= kTick;
    Walk(AdvanceFrame(kFrameRate * slowFactor * speedMult, IsDead()));
    return IsDead();
}

void CSkeletBoss::Walk(bool ended) {
    // The step uses the same slow-down and speed factors as the frame advance.
    const float step = kStep * slowFactor * speedMult * moveSpeedMult;
    switch (anim) {
        case kWalkL:
            if (StepLeft(step)) SetAnim(kTurnL);
            break;
        case kWalkR:
            if (StepRight(step)) SetAnim(kTurnR);
            break;
        case kShieldWalkL:
        case kShieldWalkR: {
            const bool left = anim == kShieldWalkL;
            // At the edge the shielded turn comes first. Otherwise the shield is lowered only when
            // an animation cycle ends after the time has run out, so it can stay up for up to one
            // more cycle.
            if (left ? StepLeft(step) : StepRight(step))
                SetAnim(left ? kShieldTurnL : kShieldTurnR);
            else if (ended && shieldTime <= 0)
                SetAnim(left ? kShieldDownL : kShieldDownR);
            break;
        }
        case kTurnL:
            if (ended) SetAnim(kWalkR);
            break;
        case kTurnR:
            if (ended) SetAnim(kWalkL);
            break;
        case kShieldTurnL:
            if (ended) SetAnim(kShieldWalkR);
            break;
        case kShieldTurnR:
            if (ended) SetAnim(kShieldWalkL);
            break;
        case kHitL:
        case kHitR:
            if (ended) {
                const GameSettings& settings = GetGameSettings();
                const float span = settings.skeletonShieldTimeMax - settings.skeletonShieldTimeMin;
                // The new shield time is the settings' minimum plus Rand of the span between
                // minimum and maximum; a span of zero or less gives just the minimum. With a
                // minimum of 3 and a maximum of 6 it is 3 plus Rand(3).
                shieldTime = settings.skeletonShieldTimeMin + (span > 0 ? Rand(span) : 0.0f);
                // anim still holds the hit state when it is tested, since SetAnim comes after.
                SetAnim(anim == kHitL ? kShieldUpL : kShieldUpR);
            }
            break;
        case kShieldUpL:
            if (ended) SetAnim(kShieldWalkL);
            break;
        case kShieldUpR:
            if (ended) SetAnim(kShieldWalkR);
            break;
        case kShieldDownL:
            if (ended) SetAnim(kWalkL);
            break;
        case kShieldDownR:
            if (ended) SetAnim(kWalkR);
            break;
        default: break;
    }
}

void CSkeletBoss::Hit() {
    if (IsShielded() || anim == kEndL || anim == kEndR) return;
    // Only the walking, turning and hit states on the left count as left here; a left turn, which
    // ends walking right, still counts as left.
    const bool left = anim == kWalkL || anim == kTurnL || anim == kHitL;
    hp -= 1;
    if (hp <= 0) {
        hp = 0;
        SetAnim(left ? kEndL : kEndR);
    } else {
        SetAnim(left ? kHitL : kHitR);
    }
}

void CSkeletBoss::Reset() {
    CBaseBoss::Reset();
    SetAnim(kWalkL);
    shieldTime = kStartShieldSeconds;
}

void CSkeletBoss::Draw(Graphics& g) { DrawPicture(g, CurrentFrame(), x, y); }

}  // namespace Qorlu
