// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_random.h"

#include "framework/util/random.h"

namespace Qorlu {

namespace Detail {
// The state is 0 until seeded. It lives outside the anonymous namespace so that the inline
// ParticleRandom in the header can reach it.
uint32_t particleRandomState = 0;
}  // namespace Detail

namespace {
bool seeded = false;
}  // namespace

void SeedParticleRandom(uint32_t seed) {
    Detail::particleRandomState = seed;
    seeded = true;
}

void EnsureParticleRandomSeeded() {
    if (!seeded) SeedParticleRandom(Rand());
}

// After this, the next Spawn, through EnsureParticleRandomSeeded, draws a fresh seed from Rand.
void ResetParticleRandom() {
    Detail::particleRandomState = 0;
    seeded = false;
}

}  // namespace Qorlu
