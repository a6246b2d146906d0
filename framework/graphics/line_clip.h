// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

#include "framework/graphics/geometry.h"

namespace Qorlu {

// Cuts a line (ends in pixel coordinates) to the pixel box of clip by
// Liang-Barsky; false when nothing is left.
inline bool ClipLine(double& x1, double& y1, double& x2, double& y2, const Rect& clip) {
    // An empty clip or any non-finite end gives false before any arithmetic.
    if (clip.IsEmpty() || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    double minX = clip.x, minY = clip.y;
    // The box is inclusive of the last pixel. For example, a clip of (0,0,10,10) spans 0..9.
    double maxX = clip.x + clip.width - 1, maxY = clip.y + clip.height - 1;
    double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // p is the line's direction against an edge and q is how far the start lies inside it. p == 0
    // means the line is parallel, kept only when inside. A negative p raises t0 and a positive p
    // lowers t1. For example, x from -5 to 5 with minX 0 gives t0 = 0.5.
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, x1 - minX) || !edge(dx, maxX - x1) || !edge(-dy, y1 - minY) || !edge(dy, maxY - y1)) return false;
    double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    // The clamps keep rounding in t0 * dx from leaving the box.
    x1 = std::clamp(nx1, minX, maxX);
    y1 = std::clamp(ny1, minY, maxY);
    x2 = std::clamp(nx2, minX, maxX);
    y2 = std::clamp(ny2, minY, maxY);
    return true;
}

}  // namespace Qorlu
