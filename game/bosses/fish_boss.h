// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fish (boss 3): every hit makes it angrier and faster; on its own
// lagoon level a strip of water plays in front of it.

#include "game/bosses/base_boss.h"

namespace Qorlu {

class CFishBoss : public CBaseBoss {
public:
    static constexpr float kRagePerHit = 0.025f;

    CFishBoss(int number, float speedMult, BossHost& host);

    bool Update(bool active) override;
    void Draw(Graphics& g) override;
    void Hit() override;
    void Reset() override;

    float Rage() const { return rage; }

protected:
    const FrameList* ListFor(int state) const override;
    bool FacesLeft() const override;

private:
    FrameList standLeft, standRight, water;
    bool lagoon = false;
    float rage = 1.0f;
    float waterFrame = 0;
};

}  // namespace Qorlu
