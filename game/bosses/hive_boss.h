// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bee hive on its cart (boss 1): it releases a bee every few seconds,
// and when it dies it bursts in a row of small explosions.

#include "game/bosses/base_boss.h"

namespace Qorlu {

class CUleyBoss : public CBaseBoss {
public:
    static constexpr int kDeathBursts = 8;
    // Bees come no faster than this, whatever the level asks.
    static constexpr float kMinBeeSeconds = 1.0f;

    // beeSeconds: "boss_uley_spawn_time".
    CUleyBoss(int number, float speedMult, float beeSeconds, BossHost& host);

    bool Update(bool active) override;
    void Draw(Graphics& g) override;
    void Hit() override;
    void Reset() override;

    int Bursts() const { return bursts; }

protected:
    const FrameList* ListFor(int state) const override;
    bool FacesLeft() const override;
    bool DeathTimerRuns() const override { return bursts >= kDeathBursts; }

private:
    void Drive();
    void UpdateHive();
    const FrameList& HiveList() const;

    FrameList hiveStand, hiveHit, hiveEnd, standLeft, standRight;
    Image* cart = nullptr;
    Image* wheel = nullptr;
    float beeSeconds, beeTimer = 0;
    float distance = 0;
    float hiveFrame = 0;
    bool hiveHitPlaying = false;
    int bursts = 0;
    float burstTimer = 0;
};

}  // namespace Qorlu
