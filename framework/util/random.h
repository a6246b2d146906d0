// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide random generator of the game code: one MT19937 whose
// 31-bit output is the top 31 bits of each 32-bit draw (the classic
// genrand_int31), so every value lies in [0, 2147483647]. A fixed seed gives
// the same sequence on every machine, which replays and tests rely on.
// Draws are serialised by a lock, so the loading thread may draw too.
// Particle systems keep their own generator and do not touch this one.

#include <cstdint>
#include <random>

namespace Qorlu {

// Restarts the sequence; before the first call the seed is 5489, the
// generator's standard default.
void SeedRand(uint32_t seed);

// The seed of the last SeedRand (5489 before any): what a recording of the
// run must start from.
uint32_t LastRandSeed();

// The next 31-bit output.
uint32_t Rand();

// Output modulo n, in [0, n). n <= 0 gives 0 and consumes no draw: there is
// no value to pick and the modulo would divide by zero.
int Rand(int n);

// x * output / 2147483647, in [0, x] (or [x, 0] for negative x).
float Rand(float x);

// While it lives, draws come from a sequence of their own started at
// `seed`; afterwards the sequence of before goes on where it stood. For
// something drawn apart from the run (a picture of a level built again and
// again): it looks the same each time and leaves a replay's draws alone.
class RandAside {
public:
    explicit RandAside(uint32_t seed);
    ~RandAside();
    RandAside(const RandAside&) = delete;
    RandAside& operator=(const RandAside&) = delete;

private:
    std::mt19937 kept;
};

}  // namespace Qorlu
