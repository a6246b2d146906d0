/*
 * One shared linear congruential stream for particles. Ensure seeds it from Rand only once, and
 * Reset makes the next Ensure seed again.
 */
#include "spells/particles/particle_random.h"

#include "framework/util/random.h"

namespace Qorlu {

namespace {
uint32_t state = 0;
bool seeded = false;
}  // namespace

void SeedParticleRandom(uint32_t seed) {
    state = seed;
    seeded = true;
}

void EnsureParticleRandomSeeded() {
    if (!seeded) SeedParticleRandom(Rand());
}

void ResetParticleRandom() {
    state = 0;
    seeded = false;
}

float ParticleRandom(float a, float b) {
    state = state * 214013u + 2531011u;
    // The top 16 bits, divided by 65535, give a result from a to b, both ends included.
    return a + (b - a) * static_cast<float>(state >> 16) / 65535.0f;
}

}  // namespace Qorlu
