// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed record at the start of every ".psi" file, and one particle.
// The record is read field by field (little-endian), so its in-memory
// layout only has to match the file for readability.

#include <cstdint>

namespace Qorlu {

struct ParticleSystemInfo {
    uint32_t sprite = 0;   // stored in the file, replaced by the system's image
    int32_t emission = 0;  // particles per second
    float lifetime = 0;    // seconds of emission; -1 emits until stopped
    float particleLifeMin = 0;
    float particleLifeMax = 0;
    float direction = 0;    // radians, 0 points up
    float spread = 0;       // width of the emission cone, radians
    uint32_t relative = 0;  // non-zero: direction follows the emitter's movement
    float speedMin = 0;
    float speedMax = 0;  // pixels per simulation step
    float gravityMin = 0;
    float gravityMax = 0;
    float radialAccelMin = 0;
    float radialAccelMax = 0;
    float tangentialAccelMin = 0;
    float tangentialAccelMax = 0;
    float sizeStart = 0;
    float sizeEnd = 0;
    float sizeVar = 0;  // 0..1: how far the start size may lie towards the end size
    float spinStart = 0;
    float spinEnd = 0;
    float spinVar = 0;
    float colourStart[4] = {0, 0, 0, 0};  // red, green, blue, alpha in 0..1
    float colourEnd[4] = {0, 0, 0, 0};
    float colourVar = 0;  // 0..1 for red, green and blue
    float alphaVar = 0;   // 0..1 for alpha
};

// Size of the record in a file.
inline constexpr int kParticleInfoBytes = 128;
static_assert(sizeof(ParticleSystemInfo) == kParticleInfoBytes, "every field is four bytes");

struct Particle {
    float x = 0, y = 0;
    float velocityX = 0, velocityY = 0;
    float gravity = 0;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float spin = 0, spinDelta = 0;
    float size = 0, sizeDelta = 0;
    float colour[4] = {0, 0, 0, 0};
    float colourDelta[4] = {0, 0, 0, 0};
    float age = 0;
    float terminalAge = 0;
};

}  // namespace Qorlu
