// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_draw_tally.h"

namespace Qorlu {

namespace {
// One running sum for the whole program: every NoteParticlesDrawn call adds to it until
// ResetParticleDrawTally zeroes both counts.
ParticleDrawTally tally;
}

void NoteParticlesDrawn(int liveParticles) {
    tally.particles += liveParticles;
    ++tally.systems;
}

ParticleDrawTally CurrentParticleDrawTally() { return tally; }

void ResetParticleDrawTally() { tally = {}; }

}  // namespace Qorlu
