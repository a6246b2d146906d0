// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/casting_boss.h"

namespace Qorlu {

// The spell lists stop at their first missing frame. spellFrame is the frame past which the spell
// takes effect.
CCastingBoss::CCastingBoss(int number, float speedMult, float spellFrame, BossHost& host)
    : CBaseBoss(number, speedMult, host), spellFrame(spellFrame) {
    spellLeft = LoadList("spell_left/boss_0%i_spellleft_%.4i");
    spellRight = LoadList("spell_right/boss_0%i_spellright_%.4i");
}

// The spell states are answered here; every other state goes to the base lists.
const FrameList* CCastingBoss::ListFor(int state) const {
    if (state == kSpellLeft) return &spellLeft;
    if (state == kSpellRight) return &spellRight;
    return CBaseBoss::ListFor(state);
}

// The spell cast facing left also counts as facing left, so a hit taken while casting keeps that
// side.
bool CCastingBoss::FacesLeft() const { return CBaseBoss::FacesLeft() || anim == kSpellLeft; }

// The boss stays invisible until kHiddenSeconds after a cast ends, then fades in linearly until it
// is fully shown at kShownSeconds.
float CCastingBoss::Visibility() const {
    if (visibleTimer < kHiddenSeconds) return 0;
    if (visibleTimer >= kShownSeconds) return 1;
    return (visibleTimer - kHiddenSeconds) / (kShownSeconds - kHiddenSeconds);
}

bool CCastingBoss::Update(bool active) {
    // The base update runs first for the voices and the death timer. In a dialog nothing else
    // moves.
    CBaseBoss::Update(active);
    if (!active) return IsDead();
    visibleTimer += kTick;
    // Once the boss is dead its list holds its last frame instead of wrapping.
    const bool ended = AdvanceFrame(kFrameRate * speedMult, IsDead());
    const float step = kStep * speedMult * moveSpeedMult;
    switch (anim) {
        case kWalkLeft:
        case kWalkRight:
            // The countdown runs faster with speedMult. On the tick it runs out the boss casts
            // instead of stepping.
            spellCountdown -= speedMult * kTick;
            if (spellCountdown <= 0) {
                spellCountdown = spellInterval;
                castDone = false;
                SetAnim(anim == kWalkLeft ? kSpellLeft : kSpellRight);
            } else if (anim == kWalkLeft ? StepLeft(step) : StepRight(step)) {
                SetAnim(anim == kWalkLeft ? kTurnLeft : kTurnRight);
            }
            break;
        case kSpellLeft:
        case kSpellRight: {
            // A list shorter than the spell's moment still casts at its end.
            if (!castDone && (frame > spellFrame || ended)) {
                castDone = true;
                CastMoment();
            }
            if (ended) {
                CastEnd();
                // Restarting the timer hides the boss right after the cast, and it then fades in
                // again.
                visibleTimer = 0;
                SetAnim(anim == kSpellLeft ? kWalkLeft : kWalkRight);
            }
            break;
        }
        // The turn and hit states walk on. The end states are left to run; they hold their last
        // frame, because the boss is dead.
        default: WalkOnAfterTurnOrHit(ended); break;
    }
    return IsDead();
}

void CCastingBoss::Hit() { CommonHit(); }

// After the base reset the boss walks left with a full countdown and is fully visible.
void CCastingBoss::Reset() {
    CBaseBoss::Reset();
    SetAnim(kWalkLeft);
    spellCountdown = spellInterval;
    castDone = false;
    visibleTimer = 100.0f;
}

// Alpha follows Visibility. At 0, DrawPicture draws nothing.
void CCastingBoss::DrawBoss(Graphics& g) const { DrawPicture(g, CurrentFrame(), x, y, int(Visibility() * 255)); }

}  // namespace Qorlu
