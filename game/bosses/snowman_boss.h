// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snow giant (boss 6): its spell shakes the screen and drops an ice
// ball from every tube.

#include "game/bosses/casting_boss.h"

namespace Qorlu {

class CSnowManBoss : public CCastingBoss {
public:
    static constexpr float kSpellFrame = 24.0f;

    CSnowManBoss(int number, float speedMult, BossHost& host);

    void Draw(Graphics& g) override;
    void Hit() override;

protected:
    void CastMoment() override;
    void CastEnd() override;
};

}  // namespace Qorlu
