// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle systems of the data pack: one ".psi" file per system the game
// starts by name, and its picture where no other family paints it.

#include <string>
#include <vector>

#include "game/particles/particle_system_info.h"
#include "tools/assetgen/asset_context.h"

namespace Qorlu {

struct ParticleDesign {
    std::string name;  // "particles/" + name + ".psi", "images/particles/" + name
    ParticleSystemInfo info;
    bool additive = false;
};

// Every system the game names.
std::vector<ParticleDesign> ParticleDesigns();

// The bytes of a ".psi" file: the record, then the additive block.
std::vector<uint8_t> EncodePsi(const ParticleDesign& design);

void GenerateParticles(const AssetContext& ctx);

}  // namespace Qorlu
