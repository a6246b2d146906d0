// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stump (boss 4): its spell carries the key from one bonus slot to
// another, and fog lies along the bottom of its level.

#include "game/bosses/casting_boss.h"

namespace Qorlu {

class CChurbanBoss : public CCastingBoss {
public:
    static constexpr float kSpellFrame = 106.0f;

    CChurbanBoss(int number, float speedMult, BossHost& host);

    bool Update(bool active) override;
    void Draw(Graphics& g) override;

protected:
    void CastMoment() override;

private:
    FrameList fogBehind, fogFront;
    float fogFrame = 0;
};

}  // namespace Qorlu
