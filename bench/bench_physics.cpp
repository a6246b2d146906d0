// SPDX-License-Identifier: GPL-3.0-or-later
// One board update of physics on a busy big board: walls, the full brick
// grid and a field full of balls, with the board listening to every pair.

#include <benchmark/benchmark.h>

#include <numbers>
#include <vector>

#include "framework/util/random.h"
#include "game/physics/board_geometry.h"
#include "game/physics/phys_world.h"

namespace {

using namespace Qorlu;

class CountingListener : public PhysicsListener {
public:
    void DrawShape(const BodyRef&, Graphics*) override {}
    void OnContact(const ContactInfo& contact) override { contacts += contact.pointCount; }
    long contacts = 0;
};

struct BusyField {
    explicit BusyField(int ballCount) : world(&listener) {
        SeedRand(7);
        world.SetIterations(10);
        world.SetSubSteps(1);
        world.ResizeStaticIndex(40, 1000);
        world.SetDamping(0.4);
        BuildWalls(world, BoardSize::Big, 0.0, 10.0);
        // The big grid: five rows of five bricks, four rows of four between.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) AddBrick(120 + 80 * c, 120 + 80 * r);
        }
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) AddBrick(160 + 80 * c, 160 + 80 * r);
        }
        // Drop the balls a few at a time so that they spread over the field.
        for (int i = 0; i < ballCount; ++i) {
            PhysBody* ball = world.NewBody(7, 504);
            ball->SetPosition({kFieldOriginX + 120 + 80 * Rand(5), kFieldOriginY + 40 - 30 * (i / 5)});
            ball->AddCircle(12, {}, 0.0, 10.0);
            if (i % 5 == 4) {
                for (int t = 0; t < 20; ++t) world.Step(1.0);
            }
        }
        for (int t = 0; t < 200; ++t) world.Step(1.0);
    }

    void AddBrick(double x, double y) {
        constexpr double kHalfWidth = 30;
        constexpr double kHalfHeight = 6;
        PhysBody* brick = world.NewStaticBody();
        brick->SetPosition({kFieldOriginX + x, kFieldOriginY + y});
        brick->SetAngle(Rand(100.0f) > 50 ? -std::numbers::pi / 4 : std::numbers::pi / 4);
        const PhysVec corners[] = {{kHalfWidth, kHalfHeight},
                                   {kHalfWidth, -kHalfHeight},
                                   {-kHalfWidth, -kHalfHeight},
                                   {-kHalfWidth, kHalfHeight}};
        for (int i = 0; i < 4; ++i) brick->AddSegment(corners[i], corners[(i + 1) % 4], 0.0, 0.0, 10.0);
        bricks.push_back(brick);
    }

    CountingListener listener;
    PhysWorld world;
    std::vector<PhysBody*> bricks;
};

void BM_StepBusyBigBoard(benchmark::State& state) {
    BusyField field(int(state.range(0)));
    for (auto _ : state) field.world.Step(1.0);
    benchmark::DoNotOptimize(field.listener.contacts);
    state.counters["contacts/step"] =
        benchmark::Counter(double(field.listener.contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepBusyBigBoard)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The player clicking: one brick turns (and is rehashed) every update.
void BM_StepWhileABrickTurns(benchmark::State& state) {
    BusyField field(40);
    size_t next = 0;
    for (auto _ : state) {
        PhysBody* brick = field.bricks[next++ % field.bricks.size()];
        brick->SetAngleAndRehash(-brick->Angle());
        field.world.Step(1.0);
    }
}
BENCHMARK(BM_StepWhileABrickTurns)->Unit(benchmark::kMicrosecond);

// Several bricks turning in the same update share one rehash.
void BM_StepWhileFiveBricksTurn(benchmark::State& state) {
    BusyField field(40);
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            PhysBody* brick = field.bricks[next++ % field.bricks.size()];
            brick->SetAngleAndRehash(-brick->Angle());
        }
        field.world.Step(1.0);
    }
}
BENCHMARK(BM_StepWhileFiveBricksTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
