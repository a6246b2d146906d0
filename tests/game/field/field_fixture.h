// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field of a fixture level on its own, with no level board around it:
// what it tells the level is recorded, and its part of a play tick runs at
// full speed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/random.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/levels/level_model.h"
#include "game/particles/particle_manager.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {

class RecordingEvents : public FieldEvents {
public:
    void OnBallContact() override { ++contacts; }
    void OnLedgeTouched(Ball&, const PhysBody*, const ContactInfo&) override { ++otherTouches; }
    void OnBallCollected() override { ++collected; }
    void OnBallMissed(FieldPoint where) override { missedAt.push_back(where); }
    bool LivesSpared() override { return spareLives; }
    void OnIceBallBurst(float x, float y, bool) override { iceBursts.push_back({x, y}); }
    void OnFogBallBurst(float x, float y) override { fogBursts.push_back({x, y}); }
    void OnLockOpenSettled(int brick) override { settledLocks.push_back(brick); }

    int contacts = 0, otherTouches = 0, collected = 0;
    std::vector<FieldPoint> missedAt, iceBursts, fogBursts;
    std::vector<int> settledLocks;
    bool spareLives = false;
};

// A field of a fixture level, read the way a level board reads it.
struct FieldFixture {
    explicit FieldFixture(const std::string& name,
                          std::unique_ptr<RecordingServices> ownServices = std::make_unique<RecordingServices>())
        : level(LevelFile(name), 1), servicesOwned(std::move(ownServices)), services(*servicesOwned) {
        SeedRand(1);
        level.ReadBoardSize();
        level.ReadSurvive();
        level.LoadLevelSettings();
        field = std::make_unique<Field>(level, services, particles, events);
    }

    // The field's part of a play tick at full speed.
    void Tick() {
        field->Step(1.0f, 1.0f, false);
        field->UpdateBricks(true, 1.0f);
        field->JudgeBasketRow();
        field->ExplodeKilledBalls();
        field->UpdateLives(1.0f);
    }
    bool TickUntil(const std::function<bool()>& done, int maxTicks) {
        for (int i = 0; i < maxTicks && !done(); ++i) Tick();
        return done();
    }

    LevelModel level;
    std::unique_ptr<RecordingServices> servicesOwned;
    RecordingServices& services;
    ParticleManager particles;
    RecordingEvents events;
    std::unique_ptr<Field> field;
};

}  // namespace Qorlu::test
