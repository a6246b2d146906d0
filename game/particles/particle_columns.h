// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live particles of one system, stored quantity by quantity, and the
// arithmetic of a step that runs down those columns. A system steps a few
// dozen particles at a time, a board about sixty systems per update: one
// pass over whole columns, which the compiler turns into vector arithmetic,
// costs a fraction of walking particle records field by field.
//
// Columns are padded to whole blocks so that the arithmetic may run a block
// at a time past the live count; the padding holds retired particles whose
// values nobody reads. A block is cleared when the first particle enters
// it rather than the whole store when the system is made: most systems
// use a few blocks of their five hundred particles.

#include <cstddef>

#include "game/particles/particle_system_info.h"

namespace Qorlu {

enum class ParticleField {
    X,
    Y,
    VelocityX,
    VelocityY,
    Gravity,
    RadialAccel,
    TangentialAccel,
    Spin,
    SpinDelta,
    Size,
    SizeDelta,
    Red,
    Green,
    Blue,
    Alpha,
    RedDelta,
    GreenDelta,
    BlueDelta,
    AlphaDelta,
    Age,
    TerminalAge,
    Count,
};

class ParticleColumns {
public:
    static constexpr int kCapacity = 500;
    // Particles handled together in one run of the arithmetic: eight floats
    // fill the widest common vector registers.
    static constexpr int kBlock = 8;
    static constexpr int kPadded = (kCapacity + kBlock - 1) / kBlock * kBlock;

    float* operator[](ParticleField field) { return column[Index(field)]; }
    const float* operator[](ParticleField field) const { return column[Index(field)]; }

    // One particle gathered from its columns, and scattered back.
    Particle operator[](int i) const;
    // Particles are added at the end only: i is at most the live count.
    void Set(int i, const Particle& p);
    // Every quantity of particle `from` onto particle `to`.
    void Copy(int from, int to);

    // The arithmetic of one step of length t over the first `count`
    // particles, each quantity exactly as a particle-by-particle loop would
    // compute it.
    //
    // Radial and tangential acceleration about the emitter (cx, cy), by the
    // unit vector from the emitter to the particle. A particle with neither
    // keeps its velocity as it is, even where its direction is not a number.
    void Accelerate(float cx, float cy, float t, int count);
    // Gravity, then position by the whole velocity (velocities are per
    // step), spin, size and colour by their deltas.
    void Advance(float t, int count);

private:
    static constexpr size_t Index(ParticleField field) { return static_cast<size_t>(field); }
    static constexpr size_t kFields = static_cast<size_t>(ParticleField::Count);

    alignas(32) float column[kFields][kPadded];
};

}  // namespace Qorlu
