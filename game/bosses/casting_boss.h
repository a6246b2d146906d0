// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A boss that stops now and then to cast a spell and then walks on unseen
// for a while, fading back in (the stump of boss 4 and the giant of boss 6).

#include "game/bosses/base_boss.h"

namespace Qorlu {

class CCastingBoss : public CBaseBoss {
public:
    static constexpr int kSpellLeft = 10, kSpellRight = 11;
    // After a cast the boss is unseen until kHiddenSeconds and fully back
    // at kShownSeconds.
    static constexpr float kHiddenSeconds = 5.0f, kShownSeconds = 7.0f;

    bool Update(bool active) override;
    void Hit() override;
    void Reset() override;

    bool IsCasting() const { return anim == kSpellLeft || anim == kSpellRight; }
    float SpellCountdown() const { return spellCountdown; }
    // 0 unseen .. 1 fully seen.
    float Visibility() const;

protected:
    // spellFrame: the spell animation's frame at which the spell works.
    CCastingBoss(int number, float speedMult, float spellFrame, BossHost& host);

    const FrameList* ListFor(int state) const override;
    bool FacesLeft() const override;
    // The spell works, once per cast.
    virtual void CastMoment() = 0;
    // The spell animation has ended.
    virtual void CastEnd() {}
    void DrawBoss(Graphics& g) const;

private:
    FrameList spellLeft, spellRight;
    float spellFrame;
    bool castDone = false;
    float visibleTimer = 100.0f;
};

}  // namespace Qorlu
