// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "game/particles/psi_file.h"
#include "tools/assetgen/particles/particles.h"

namespace Qorlu {

namespace {

// Writes v as four bytes, least significant first, so the output does not depend on the host's
// byte order; for example 0x01020304 goes out as 04 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutFloat(std::vector<uint8_t>& out, float f) {
    uint32_t v;
    // memcpy takes the float's bit pattern unchanged into an integer without a pointer cast, and
    // that pattern then goes out in the same little-endian order.
    std::memcpy(&v, &f, sizeof v);
    Put32(out, v);
}

}  // namespace

// The fields carry no names or lengths, so a reader of the file has to take them in exactly this
// order.
std::vector<uint8_t> EncodePsi(const ParticleDesign& design) {
    const ParticleSystemInfo& i = design.info;
    std::vector<uint8_t> out;
    Put32(out, i.sprite);
    Put32(out, static_cast<uint32_t>(i.emission));
    for (float f : {i.lifetime, i.particleLifeMin, i.particleLifeMax, i.direction, i.spread}) PutFloat(out, f);
    Put32(out, i.relative);
    for (float f :
         {i.speedMin, i.speedMax, i.gravityMin, i.gravityMax, i.radialAccelMin, i.radialAccelMax, i.tangentialAccelMin,
          i.tangentialAccelMax, i.sizeStart, i.sizeEnd, i.sizeVar, i.spinStart, i.spinEnd, i.spinVar})
        PutFloat(out, f);
    for (float f : i.colourStart) PutFloat(out, f);
    for (float f : i.colourEnd) PutFloat(out, f);
    PutFloat(out, i.colourVar);
    PutFloat(out, i.alphaVar);
    // A tag byte, then one flag byte: 1 for an additive design, 0 otherwise.
    out.push_back(kPsiTagAdditive);
    out.push_back(design.additive ? 1 : 0);
    return out;
}

}  // namespace Qorlu
