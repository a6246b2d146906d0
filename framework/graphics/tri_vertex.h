// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Qorlu {

// Corner of a textured triangle. u and v address the source image in the
// range 0..1 (0, 0 the top-left corner of the whole image, 1, 1 the
// bottom-right one); color (0xAARRGGBB) tints the texel and is interpolated
// across the triangle.
struct TriVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    uint32_t color = 0xFFFFFFFF;

    constexpr TriVertex() = default;
    constexpr TriVertex(float px, float py, float pu, float pv, uint32_t c = 0xFFFFFFFF)
        : x(px), y(py), u(pu), v(pv), color(c) {}
};

using TriVertexTriangle = TriVertex[3];

}  // namespace Qorlu
