// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walking boss (boss 2 and any number without a class of its own): it
// can be frozen by the "freeze" spell, and the ice cracks with every hit
// until it breaks.

#include <memory>
#include <optional>
#include <vector>

#include "game/bosses/base_boss.h"
#include "game/particles/effect_wave.h"

namespace Qorlu {

class ParticleSystem;

class CBoss : public CBaseBoss {
public:
    // Seconds of a freeze; the first crack shows after kFirstCrack.
    static constexpr float kFreezeSeconds = 15.0f, kFirstCrack = 1.1f, kFreezeSound = 0.5f;

    CBoss(int number, float speedMult, BossHost& host);
    ~CBoss() override;

    bool Update(bool active) override;
    void Draw(Graphics& g) override;
    void Hit() override;
    void Freeze() override;
    bool IsFrozen() const override { return frozen; }
    void Reset() override;

    float FreezeTimer() const { return freezeTime; }
    // The crack showing, 0..3; -1 for none.
    int CrackLevel() const;
    size_t IceRemains() const { return iceRemains.size(); }
    float FrostGlow() const { return glow; }

private:
    struct Point {
        float x, y;
    };

    void Walk();
    void Thaw();

    std::vector<FrameList> grayLists;
    FrameList freezeFrames;
    FrameList crackImages;
    bool frozen = false;
    float freezeTime = 0;
    int lastCrack = -1;
    float glow = 0;
    std::optional<EffectWave> breaking;
    std::vector<Point> iceRemains;
    std::unique_ptr<ParticleSystem> frost, aura;
};

}  // namespace Qorlu
