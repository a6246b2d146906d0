// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skeleton knight (boss 5): after every hit it raises its shield and
// walks behind it for a while; bombs glance off the shield.

#include "game/bosses/base_boss.h"

namespace Qorlu {

class CSkeletBoss : public CBaseBoss {
public:
    enum State {
        kWalkL = 0,
        kWalkR = 1,
        kShieldWalkL = 2,
        kShieldWalkR = 3,
        kTurnL = 6,
        kTurnR = 7,
        kShieldTurnL = 8,
        kShieldTurnR = 9,
        kHitL = 10,
        kHitR = 11,
        kShieldUpL = 12,
        kShieldUpR = 13,
        kShieldDownL = 14,
        kShieldDownR = 15,
        kEndL = 16,
        kEndR = 17,
    };
    static constexpr float kStartShieldSeconds = 10.0f;

    CSkeletBoss(int number, float speedMult, BossHost& host);

    bool Update(bool active) override;
    void Draw(Graphics& g) override;
    void Hit() override;
    bool IsShielded() const override;
    void Reset() override;

    float ShieldTime() const { return shieldTime; }

protected:
    const FrameList* ListFor(int state) const override;
    bool FacesLeft() const override;

private:
    void Walk(bool ended);

    FrameList shieldWalkLeft, shieldWalkRight, shieldTurnLeft, shieldTurnRight;
    FrameList shieldUpLeft, shieldUpRight, shieldDownLeft, shieldDownRight;
    float shieldTime = kStartShieldSeconds;
};

}  // namespace Qorlu
