// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reference formulas that the fast blending paths are checked against.

#include <algorithm>
#include <cstdint>

#include "framework/graphics/graphics.h"

namespace Qorlu::Testing {

// The fill rule written out plainly, with its divisions.
inline uint32_t ReferenceFill(uint32_t dst, Color c) {
    if (c.alpha == 255) return c.ToPacked();
    int da = int(dst >> 24);
    int sa = c.alpha;
    if (da == 0) return c.ToPacked();
    int outA = da + (255 - da) * sa / 255;
    int w = sa * 255 / outA;
    auto mix = [&](int s, int d) { return (s * w + d * (256 - w)) >> 8; };
    return Color(mix(c.red, int(dst >> 16) & 0xFF), mix(c.green, int(dst >> 8) & 0xFF), mix(c.blue, int(dst) & 0xFF),
                 outA)
        .ToPacked();
}

// One pixel drawn from an image by the blending rules, written out plainly.
inline uint32_t ReferenceDraw(uint32_t src, uint32_t dst, Color color, int drawMode, bool imageHasAlpha) {
    Color s = Color::FromPacked(src);
    if (color != Color::White)
        s = Color(s.red * color.red / 255, s.green * color.green / 255, s.blue * color.blue / 255,
                  s.alpha * color.alpha / 255);
    if (s.alpha == 0) return dst;
    if (drawMode == DRAWMODE_ADDITIVE) {
        bool weighted = imageHasAlpha || color.alpha != 255;
        auto add = [&](int c, int d) { return std::min(255, d + (weighted ? c * s.alpha / 256 : c)); };
        Color d = Color::FromPacked(dst);
        return Color(add(s.red, d.red), add(s.green, d.green), add(s.blue, d.blue), d.alpha).ToPacked();
    }
    if (s.alpha == 255) return s.ToPacked();
    return ReferenceFill(dst, s);
}

}  // namespace Qorlu::Testing
