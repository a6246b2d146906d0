// SPDX-License-Identifier: GPL-3.0-or-later
// Particle-system files from arbitrary bytes: reading, then a second of
// simulation with a moving emitter and drawing every few steps, so that
// whatever numbers the record holds reach the arithmetic and the blitter.

#include <cstddef>
#include <cstdint>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/particles/particle_random.h"
#include "game/particles/particle_system.h"
#include "game/particles/psi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Qorlu;
    static MemoryImage screen, sprite;
    static bool ready = false;
    if (!ready) {
        screen.Create(160, 120);
        screen.GetBits();
        sprite.Create(8, 8);
        uint32_t* bits = sprite.GetBits();
        for (int i = 0; i < 64; ++i) bits[i] = 0x80FFFFFFu;
        sprite.BitsChanged();
        ready = true;
    }
    ParticleSystemFile file;
    ParsePsi(data, size, file);
    SeedParticleRandom(1);
    ParticleSystem system(file, &sprite, 0.01f);
    system.TrackBoundingBox(true);
    system.FireAt(80, 60);
    Graphics g(&screen);
    for (int step = 0; step < 100; ++step) {
        system.MoveTo(80.0f + step % 20, 60.0f - step % 15, step % 7 == 0);
        system.Update(0.01f);
        if (step % 10 == 0) {
            g.is3D = step % 20 == 0;
            system.Draw(g);
        }
    }
    return 0;
}
