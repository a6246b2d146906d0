// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random source of all particle systems: a linear congruential
// generator, kept apart from the game's generator so that effects never
// shift the sequence that gameplay draws from. Seeded from the game's
// generator when the first system is created, unless a seed was set.
// Particle systems run on the main thread only; so does this generator.

#include <cstdint>

namespace Qorlu {

// Sets the state and counts as seeded (tests and replays).
void SeedParticleRandom(uint32_t seed);
// Seeds from the game's generator the first time; later calls do nothing.
void EnsureParticleRandomSeeded();
// Forgets the seed, so that the next system seeds again.
void ResetParticleRandom();

namespace Detail {
// Every emitted particle draws sixteen values: the draw is inlined.
extern uint32_t particleRandomState;
}  // namespace Detail

// Advances the state and returns a value in [a, b].
inline float ParticleRandom(float a, float b) {
    uint32_t& state = Detail::particleRandomState;
    state = state * 214013u + 2531011u;
    return a + (b - a) * static_cast<float>(state >> 16) / 65535.0f;
}

}  // namespace Qorlu
