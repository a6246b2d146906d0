// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many particles the frame being drawn asked for, over every owner (the
// board's manager, the balls' trails, hazards, bosses, dialogs): the
// frame-time overlay shows it, since no single owner knows the whole.
// Main thread only.

namespace Qorlu {

struct ParticleDrawTally {
    int particles = 0;
    int systems = 0;
};

// Each system that draws live particles adds itself.
void NoteParticlesDrawn(int liveParticles);
// The frame's tally so far.
ParticleDrawTally CurrentParticleDrawTally();
// A new frame starts counting from nothing.
void ResetParticleDrawTally();

}  // namespace Qorlu
