// SPDX-License-Identifier: GPL-3.0-or-later
// One 100 Hz tick of a busy board: twenty systems (ball trails following
// their balls, bursts restarting as they end, flames and smoke) updated and
// drawn onto the 800 x 600 screen.

#include <benchmark/benchmark.h>

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/particles/particle_random.h"
#include "game/particles/particle_system.h"

namespace {

using namespace Qorlu;

ParticleSystemFile Trail(bool additive) {
    ParticleSystemFile f;
    f.info.emission = 70;
    f.info.lifetime = -1;
    f.info.particleLifeMin = 0.3f;
    f.info.particleLifeMax = 0.5f;
    f.info.spread = 6.28f;
    f.info.speedMax = 0.25f;
    f.info.sizeStart = 0.7f;
    f.info.sizeEnd = 0.1f;
    f.info.spinEnd = 4;
    for (int c = 0; c < 4; ++c) f.info.colourStart[c] = 1;
    f.info.colourEnd[0] = 1;
    f.additive = additive;
    return f;
}

// A burst starts from the additive trail and changes only emission, lifetime, longest particle
// life, speeds and gravity; sizes, spin and colours stay the trail's.
ParticleSystemFile Burst() {
    ParticleSystemFile f = Trail(true);
    f.info.emission = 400;
    f.info.lifetime = 0.1f;
    f.info.particleLifeMax = 0.8f;
    f.info.speedMin = 0.8f;
    f.info.speedMax = 2.6f;
    f.info.gravityMax = 3;
    return f;
}

void BM_BusyParticleTick(benchmark::State& state) {
    MemoryImage screen;
    screen.Create(800, 600);
    screen.GetBits();
    MemoryImage sprite;
    sprite.Create(32, 32);
    uint32_t* bits = sprite.GetBits();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // d is the distance from the sprite's middle over 16: corner (0,0) gives about 1.37
            // and alpha 0, while pixel (15,15) gives about 0.044 and alpha 243.
            const float d = std::hypot(x - 15.5f, y - 15.5f) / 16;
            const int a = d >= 1 ? 0 : static_cast<int>(255 * (1 - d));
            // Alpha goes in the top byte and white in the other three.
            bits[y * 32 + x] = uint32_t(a) << 24 | 0xFFFFFF;
        }
    // The direct writes to the bits are reported and committed before any system takes the sprite.
    sprite.BitsChanged();
    sprite.CommitBits();

    // A fixed seed gives every run the same particles.
    SeedParticleRandom(1);
    std::vector<std::unique_ptr<ParticleSystem>> systems;
    const ParticleSystemFile trailAdd = Trail(true), trailNormal = Trail(false), burst = Burst();
    for (int i = 0; i < 20; ++i) {
        // Systems 0 to 7 are additive trails, 8 to 13 normal trails, and 14 to 19 bursts.
        const ParticleSystemFile& f = i < 8 ? trailAdd : i < 14 ? trailNormal : burst;
        systems.push_back(std::make_unique<ParticleSystem>(f, &sprite, 0.01f));
        systems.back()->FireAt(100 + 30 * i, 300);
    }
    Graphics g(&screen);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (size_t i = 0; i < systems.size(); ++i) {
            ParticleSystem& s = *systems[i];
            if (i < 14) {
                // Adding i offsets each trail's phase, so the fourteen trails trace different
                // curves within x 100 to 700 and y 100 to 500.
                const float t = tick * 0.01f + i;
                s.MoveTo(400 + 300 * std::sin(t * 1.3f), 300 + 200 * std::cos(t * 0.9f));
            } else if (s.IsStopped() && s.LiveCount() == 0) {
                s.FireAt(100 + 40 * i, 200 + 10 * i);
            }
            // 0.01 s is one tick at 100 Hz.
            s.Update(0.01f);
        }
        for (auto& s : systems) s->Draw(g);
        benchmark::DoNotOptimize(screen.GetBits());
    }
    int live = 0;
    for (auto& s : systems) live += s->LiveCount();
    // The live particle count after the last tick is reported.
    state.counters["particles"] = live;
}
BENCHMARK(BM_BusyParticleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
