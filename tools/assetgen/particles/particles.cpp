// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/particles/particles.h"

namespace Qorlu {

// The pictures are the effects family's: it paints one for every system
// the manifest lists.
void GenerateParticles(const AssetContext& ctx) {
    for (const ParticleDesign& design : ParticleDesigns()) {
        const std::vector<uint8_t> bytes = EncodePsi(design);
        ctx.WriteFile("particles/" + design.name + ".psi", bytes.data(), bytes.size());
    }
}

}  // namespace Qorlu
