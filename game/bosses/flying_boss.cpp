// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/flying_boss.h"

namespace Qorlu {

namespace {

// The field's edges at which the beaten boss's story dialogs open, and
// beyond which it is gone.
constexpr float kFarewellLeft = 60, kFarewellRight = 640;
// A boss in one of its away states counts as dead only once x has passed one of these bounds.
constexpr float kGoneLeft = -100, kGoneRight = 900;

}  // namespace

CSlonomuhBoss::CSlonomuhBoss(int number, float speedMult, BossHost& host) : CBaseBoss(number, speedMult, host) {
    extentLeft = 30;
    extentRight = 145;
    flyLeft = LoadList("fly_left/boss_0%i_flyleft_%.4i");
    flyRight = LoadList("fly_right/boss_0%i_flyright_%.4i");
    healFrames = LoadList("images/effects/health_effect/health_effect_%.4i");
}

// Dying reuses the hit frames and the away states reuse the fly frames; any other state has no
// list.
const FrameList* CSlonomuhBoss::ListFor(int state) const {
    switch (state) {
        case kFlyL:
        case kAwayL: return &flyLeft;
        case kFlyR:
        case kAwayR: return &flyRight;
        case kDyingL:
        case kHitL: return &hitLeft;
        case kDyingR:
        case kHitR: return &hitRight;
        case kTurnL: return &turnLeft;
        case kTurnR: return &turnRight;
        case kEndL: return &endLeft;
        case kEndR: return &endRight;
        default: return nullptr;
    }
}

// A beaten boss still playing its end animation is not dead yet; it must first be flying away and
// off the field.
bool CSlonomuhBoss::IsDead() const { return IsLeaving() && (x < kGoneLeft || x > kGoneRight); }

bool CSlonomuhBoss::Update(bool active) {
    CBaseBoss::Update(active);
    // Frames advance even while inactive, so UpdateInDialog keeps the boss animated; flying,
    // healing and the panel wait for an active update.
    const bool ended = AdvanceFrame(kFrameRate * speedMult, false);
    if (!active) return IsDead();
    Fly(ended);

    if (healing) {
        // Each update the glow climbs by kGlowRate times kTick up to 1, then falls by the same
        // amount back to 0.
        glow += (glowRising ? kGlowRate : -kGlowRate) * kTick;
        if (glow >= 1) {
            glow = 1;
            glowRising = false;
        }
        healFrame += kFrameRate * kTick;
        // The rising flag keeps a fresh pulse, which starts at glow 0, from being ended on its
        // first update.
        if (glow <= 0 && !glowRising) {
            glow = 0;
            healing = false;
        }
    }
    // Queued health drips in by at most kTick per update and never past maxHp; a remainder smaller
    // than kTick is added whole. A dead boss gains nothing.
    if (hp > 0 && pending > 0) {
        const float gain = pending < kTick ? pending : kTick;
        pending -= gain;
        hp = hp + gain > maxHp ? maxHp : hp + gain;
    }
    // While the boss is ending but not yet gone, the panel slides in by 2.3 per update, then back
    // out; clamped to 0..110, it takes 48 updates to come fully in.
    const bool ending = anim >= kEndL && !IsDead();
    panelOffset += ending ? kPanelStep : -kPanelStep;
    panelOffset = panelOffset < 0 ? 0 : panelOffset > kPanelMax ? kPanelMax : panelOffset;
    return IsDead();
}

void CSlonomuhBoss::Fly(bool ended) {
    const float step = kStep * speedMult * moveSpeedMult;
    switch (anim) {
        case kFlyL:
            // When StepLeft returns true, the boss turns and plays the fly sound.
            if (StepLeft(step)) {
                SetAnim(kTurnL);
                host.PlaySoundByName("sounds/boss_voices/boss_07_fly");
            }
            break;
        case kFlyR:
            if (StepRight(step)) {
                SetAnim(kTurnR);
                host.PlaySoundByName("sounds/boss_voices/boss_07_fly");
            }
            break;
        case kTurnL:
            if (ended) SetAnim(kFlyR);
            break;
        case kTurnR:
        // A right turn and a left hit both end in flying left.
        case kHitL:
            if (ended) SetAnim(kFlyL);
            break;
        case kHitR:
            if (ended) SetAnim(kFlyR);
            break;
        case kDyingL:
        case kDyingR:
            // Win is called once, at the switch from dying to the end animation.
            if (ended) {
                SetAnim(anim == kDyingL ? kEndL : kEndR);
                Win();
            }
            break;
        case kEndL:
            if (ended) SetAnim(kAwayL);
            break;
        case kEndR:
            if (ended) SetAnim(kAwayR);
            break;
        // The away states keep moving on every update, ignoring the end flag, until IsDead holds.
        case kAwayL: x -= kAwayStep * speedMult * moveSpeedMult; break;
        case kAwayR: x += kAwayStep * speedMult * moveSpeedMult; break;
        default: break;
    }
}

void CSlonomuhBoss::Hit() {
    // Dying, end and away states take no damage.
    if (anim == kDyingL || anim == kDyingR || anim >= kEndL) return;
    // The facing is read before SetAnim changes anim.
    const bool left = FacesLeft();
    hp -= 1;
    if (hp <= 0) {
        hp = 0;
        // A killing hit drops any health still queued.
        pending = 0;
        SetAnim(left ? kDyingL : kDyingR);
        host.PlaySoundByName("sounds/boss_voices/boss_07_death");
        return;
    }
    SetAnim(left ? kHitL : kHitR);
}

void CSlonomuhBoss::Heal() {
    // At full health a health ball does nothing at all.
    if (hp <= 0 || hp >= maxHp) return;
    // Each ball queues one point for Update to add bit by bit; a ball that comes during a pulse
    // leaves the running glow alone instead of restarting it.
    pending += 1;
    host.PlaySoundByName("sounds/healing");
    if (!healing) {
        healing = true;
        glowRising = true;
        healFrame = 0;
    }
}

bool CSlonomuhBoss::OpenEndDialog() {
    // The farewell dialog opens once the beaten boss passes x 60 or 640, which can come before it
    // counts as dead. The last dialog waits until it is gone and deathTime has passed WinDelay.
    // Each opens only once per Reset, and true is returned only on the update that opens one.
    if (hp <= 0 && (x < kFarewellLeft || x > kFarewellRight) && !farewellShown) {
        farewellShown = true;
        host.ShowDialog("data/dialogs/dialog_in_level_35_end.xml");
        return true;
    }
    if (IsDead() && deathTime > WinDelay() && !lastDialogShown) {
        lastDialogShown = true;
        host.ShowDialog("data/dialogs/dialog_in_level_35.xml");
        return true;
    }
    return false;
}

void CSlonomuhBoss::Reset() {
    CBaseBoss::Reset();
    SetAnim(kFlyL);
    pending = glow = healFrame = panelOffset = 0;
    healing = glowRising = false;
    farewellShown = lastDialogShown = false;
}

void CSlonomuhBoss::Draw(Graphics& g) {
    Image* current = CurrentFrame();
    DrawPicture(g, current, x, y);
    // The glow redraws the same frame on top, with alpha 255 times glow and the last flag set to
    // true.
    if (glow > 0) DrawPicture(g, current, x, y, int(255 * glow), true);
    // The heal effect plays at a fixed offset of 27, 80 from the boss, its frame index wrapping
    // over the list.
    if (healing && !healFrames.empty())
        DrawPicture(g, healFrames[size_t(healFrame) % healFrames.size()], x + 27, y + 80, 255, true);
}

}  // namespace Qorlu
