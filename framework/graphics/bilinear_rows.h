// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bilinear sampling of a whole row of destination pixels at once: the four
// texels of every pixel are gathered first, then mixed eight pixels a step
// with the arithmetic of Texture::Bilinear, so that each pixel comes out
// bit for bit as that function gives it.

#include <cstdint>

#include "framework/graphics/texture_sampler.h"

namespace Qorlu::BilinearRows {

// out[i] = texture.Bilinear<edge>(u + i du, v + i dv) for i < count.
template <TextureEdge edge>
void Sample(const Texture& texture, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int count);

// The mix alone: out[i] from the texels p00 (top left), p10 (top right),
// p01, p11 and the weights fx[i], fy[i] (0..255) towards the right and the
// bottom ones.
void Mix(const uint32_t* p00, const uint32_t* p10, const uint32_t* p01, const uint32_t* p11, const uint32_t* fx,
         const uint32_t* fy, uint32_t* out, int count);

}  // namespace Qorlu::BilinearRows
