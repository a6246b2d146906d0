// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary documents to the level reader the way a board reads a
// level: board size and look, survival flag, level-wide settings, several
// survival steps, spawn rates. Then the values that reach the physics world
// (speed factor, push-up impulse) drive a few steps, since the library
// aborts on non-finite state. Lists and the look must stay within their
// bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/levels/level_limits.h"
#include "game/levels/level_reader.h"
#include "game/physics/board_geometry.h"
#include "game/physics/phys_world.h"
#include "game/xml/xml_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Qorlu::ParseStartTip(text);
    auto root = Qorlu::ParseXml(text);
    if (!root) return 0;

    Qorlu::LevelState state;
    Qorlu::LevelTimings timings;
    Qorlu::ReadBoardSize(*root, state.settings);
    Qorlu::ReadBoardLook(*root, state.settings.look);
    Qorlu::ReadSurvive(*root, state.settings);
    Qorlu::ApplyLevelSettings(*root, state, timings);
    for (int step = 1; step <= 4; ++step) {
        state.stepNumber = step;
        Qorlu::ApplyStep(*root, step == 1, state, timings);
    }
    const Qorlu::LevelSettings& settings = state.settings;
    Qorlu::ComputeSpawnRates(state.counters, settings, Qorlu::TotalNeeded(settings.needBalls), settings.boss.hitPoints);

    Require(settings.needBalls.size() <= Qorlu::kMaxNeedBallColours);
    Require(settings.bonusSlots.size() <= Qorlu::kMaxSlotSpells);
    Require(settings.lockedBricks.size() <= Qorlu::kMaxLockedBricks);
    Require(settings.frozenLines.size() <= Qorlu::kMaxFrozenLines);
    Require(settings.look.bottomBrickRowsLeftOut >= 0 &&
            settings.look.bottomBrickRowsLeftOut <= Qorlu::kMaxBrickRowsLeftOut);

    Qorlu::PhysWorld world;
    world.SetIterations(10);
    world.ResizeStaticIndex(40, 1000);
    world.SetDamping(timings.fogTime);
    Qorlu::BuildWalls(world, settings.boardSize, settings.flyBeeCountOneTimeProb, settings.timeBetweenBalls);
    Qorlu::PhysBody* ball = world.NewBody(7, 504);
    ball->SetPosition({Qorlu::kFieldOriginX + 280, Qorlu::kFieldOriginY + 40});
    ball->AddCircle(12, {}, settings.speedMultiplierThenCollectCoins, settings.flyBeeSpawnTime);
    for (int i = 0; i < 3; ++i) {
        ball->ApplyImpulse({0, -settings.speedMultiplier * 14});
        world.Step(settings.speedMultiplier);
    }
    return 0;
}
