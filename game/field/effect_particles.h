// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Particle systems that belong to one object of the board (a ball's trail,
// the fire under a basket) rather than to the board's shared manager: the
// owner advances them at its own pace and draws them at its own depth.

#include <memory>
#include <string>

#include "game/particles/particle_system.h"

namespace Qorlu {

// "particles/<name>.psi" with the picture "images/particles/<name>", fired at
// (x, y) and stepping at 100 updates per second.
std::unique_ptr<ParticleSystem> NewOwnedParticleSystem(const std::string& name, float x, float y);

}  // namespace Qorlu
