// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flying boss of the last level (boss 7): health balls heal it, and
// when beaten it flies off the field, with the story's last dialogs.

#include "game/bosses/base_boss.h"

namespace Qorlu {

class CSlonomuhBoss : public CBaseBoss {
public:
    // Hit and Update test anim >= kEndL, so the end and away states must keep the highest numbers.
    enum State {
        kFlyL = 0,
        kFlyR = 1,
        kDyingL = 2,
        kDyingR = 3,
        kTurnL = 4,
        kTurnR = 5,
        kHitL = 6,
        kHitR = 7,
        kEndL = 8,
        kEndR = 9,
        kAwayL = 10,
        kAwayR = 11,
    };
    // The distance per update while flying away, scaled by speedMult and moveSpeedMult.
    static constexpr float kAwayStep = 0.5f;
    static constexpr float kPanelStep = 2.3f, kPanelMax = 110.0f;
    static constexpr float kGlowRate = 2.0f;

    CSlonomuhBoss(int number, float speedMult, BossHost& host);

    bool Update(bool active) override;
    // In a dialog an inactive Update runs, which only advances the animation frames.
    void UpdateInDialog() override { Update(false); }
    void Draw(Graphics& g) override;
    void Hit() override;
    void Heal() override;
    bool IsDead() const override;
    bool IsLeaving() const override { return anim == kAwayL || anim == kAwayR; }
    // The board draws the boss whenever the end panel is out at all.
    bool DrawnByBoard() const override { return panelOffset != 0; }
    bool HoldsSpawner() const override { return hp <= 0; }
    void Reset() override;

    float PendingHealth() const { return pending; }
    float Glow() const { return glow; }

protected:
    const FrameList* ListFor(int state) const override;
    // Only the flying, turning and hit states on the left count. Hit reads this before it switches
    // state.
    bool FacesLeft() const override { return anim == kFlyL || anim == kTurnL || anim == kHitL; }
    bool OpenEndDialog() override;
    float WinDelay() const override { return 0.6f; }

private:
    void Fly(bool ended);

    FrameList flyLeft, flyRight, healFrames;
    // Health queued by balls and not yet added to hp.
    float pending = 0;
    float glow = 0;
    bool glowRising = false;
    bool healing = false;
    float healFrame = 0;
    // The end panel's slide, kept between 0 and kPanelMax.
    float panelOffset = 0;
    // These flags make each end dialog open only once until Reset.
    bool farewellShown = false, lastDialogShown = false;
};

}  // namespace Qorlu
