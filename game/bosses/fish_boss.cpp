// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/fish_boss.h"

#include "game/bosses/field_strip.h"

namespace Qorlu {

CFishBoss::CFishBoss(int number, float speedMult, BossHost& host) : CBaseBoss(number, speedMult, host) {
    standLeft = LoadList("images/boses/boss_03/stand_left/boss_03_standleft_%.4i");
    standRight = LoadList("images/boses/boss_03/stand_right/boss_03_standright_%.4i");
    // The lagoon flag is read once, at construction; the water frames are loaded only then, and
    // Draw tests the same flag before drawing the strip.
    lagoon = host.IsLagoonLevel();
    if (lagoon) water = LoadList("images/boses/boss_03/water/water_%.4i");
}

const FrameList* CFishBoss::ListFor(int state) const {
    if (state == kStandLeft) return &standLeft;
    if (state == kStandRight) return &standRight;
    return CBaseBoss::ListFor(state);
}

bool CFishBoss::FacesLeft() const { return CBaseBoss::FacesLeft() || anim == kEndLeft || anim == kStandLeft; }

bool CFishBoss::Update(bool active) {
    CBaseBoss::Update(active);
    // While inactive, only the base update runs: no frame, movement or water advance happens.
    if (!active) return IsDead();
    UpdateSlowDown();
    waterFrame += kFrameRate * kTick;
    const bool standing = anim == kStandLeft || anim == kStandRight;
    const float factor = rage * slowFactor * speedMult;
    // Standing plays at the plain frame rate; every other state is sped up by rage, slow-down and
    // the level multiplier, so rage 1.1 with both others at 1 plays 1.1 times faster.
    const bool ended = AdvanceFrame(standing ? kFrameRate : kFrameRate * factor, false);
    const float step = kStep * factor * moveSpeedMult;
    // When CommonWalk does not take the current state, the end flag goes to StandAfterEnd instead.
    if (!CommonWalk(ended, step)) StandAfterEnd(ended);
    return IsDead();
}

void CFishBoss::Hit() {
    // A standing fish ignores hits completely, rage included.
    if (anim == kStandLeft || anim == kStandRight) return;
    CommonHit();
    // Rage has no cap: four hits take it from 1.0 to 1.1.
    rage += kRagePerHit;
}

void CFishBoss::Reset() {
    CBaseBoss::Reset();
    rage = 1.0f;
    SetAnim(kWalkLeft);
}

void CFishBoss::Draw(Graphics& g) {
    DrawPicture(g, CurrentFrame(), x, y);
    if (lagoon) DrawFieldStrip(g, host, water, waterFrame, {240, 320, 400, 480}, false);
}

}  // namespace Qorlu
