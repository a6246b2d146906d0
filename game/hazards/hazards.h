// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hazards of a level: ice balls that freeze the bricks around their
// burst, fog balls that re-deal the bonus slots' spells and leave a fog
// cloud over the field, and flying bees that steal balls unless clicked.
// The level board owns one and forwards its hooks here; everything else
// goes through the HazardHost.

#include <memory>
#include <vector>

#include "game/hazards/flying_bee.h"
#include "game/hazards/hazard_host.h"
#include "game/particles/effect_wave.h"

namespace Qorlu {

class Graphics;
class JsonWriter;

class CHazards {
public:
    static constexpr float kIceFreezeReach = 75.0f;
    static constexpr int kHammeredIcePoints = 100;
    static constexpr int kBeePoints = 50;

    explicit CHazards(std::unique_ptr<HazardHost> host);
    ~CHazards();
    CHazards(const CHazards&) = delete;
    CHazards& operator=(const CHazards&) = delete;

    // A wave of bees entering the field.
    void StartBees(int count);
    // The hive boss's bee, rising straight up from (x, y).
    void ReleaseBee(float x, float y);
    // A left click in play; true when a bee took it.
    bool ClickBee(int x, int y);
    // The first bee under the point that a click would hit; null for none.
    const FlyingBee* BeeAt(float x, float y) const;

    // An ice ball burst at (x, y); hammered: the hammer had struck it.
    void IceBurst(float x, float y, bool hammered);
    // A fog ball burst at (x, y): its wave, then a fog cloud, and the
    // spells of the bonus slots re-dealt.
    void FogBurst(float x, float y);
    // Sends fog fliers from (x, y) that permute the spells of some slots.
    void ShuffleSlotSpells(float x, float y);

    // Every play tick.
    void Update();
    // Once every board update, whatever the board is doing: bees that have
    // not flown since the last call (the level is paused, a menu or a
    // dialog is open) fall silent; they buzz again when they next fly.
    void SettleSounds();
    // Over the field: the fog clouds, then the bees.
    void Draw(Graphics& g, float shakeX, float shakeY) const;
    // The "hazards" object of the simulator's level state.
    void WriteState(JsonWriter& json) const;

    // Bees the player has clicked in this level (the bees-hunter award).
    int BeesClicked() const { return beesClicked; }
    const std::vector<std::unique_ptr<FlyingBee>>& Bees() const { return bees; }
    const std::vector<EffectWave>& FogWaves() const { return fog; }

private:
    void UpdateIceBurst();
    void UpdateFog();
    void UpdateBees();

    std::unique_ptr<HazardHost> host;
    BeeFrames beeFrames;
    std::vector<std::unique_ptr<FlyingBee>> bees;
    // The fog bursts' waves and the clouds they leave.
    std::vector<EffectWave> fog;
    int beesClicked = 0;
    float iceBurstTimer = 10.0f;
    bool iceBurstHammered = false;
    bool overBee = false;
    bool beesFlew = false;
};

}  // namespace Qorlu
