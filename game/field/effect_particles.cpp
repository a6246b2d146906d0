// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/effect_particles.h"

#include "game/particles/particle_images.h"
#include "game/particles/psi_file.h"

namespace Qorlu {

// The returned system is already fired at (x, y), and the caller owns it, so nothing else steps or
// draws it. The 0.01 is the step per update.
std::unique_ptr<ParticleSystem> NewOwnedParticleSystem(const std::string& name, float x, float y) {
    const auto file = GetCachedPsiFile("particles/" + name + ".psi");
    auto system = std::make_unique<ParticleSystem>(*file, GetParticleImage("images/particles/" + name), 0.01f);
    system->FireAt(x, y);
    return system;
}

}  // namespace Qorlu
