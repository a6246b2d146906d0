// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/paper_frame.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Qorlu {

namespace {

// How much of the picture's top and of its bottom is rim (wood, brass
// nails): never stretched.
constexpr int kRim = 24;

}  // namespace

void DrawPaperFrame(Graphics& g, Image* frame, const Rect& at) {
    if (!frame || at.height <= 0) return;
    const int w = frame->GetWidth(), h = frame->GetHeight();
    if (at.height == h && at.width == w) {
        g.DrawImage(frame, at.x, at.y);
        return;
    }
    // A strip lower than both rims shows half of each.
    const int rim = std::min({kRim, h / 2, at.height / 2});
    g.DrawImage(frame, Rect(at.x, at.y, at.width, rim), Rect(0, 0, w, rim));
    const int middle = at.height - 2 * rim;
    if (middle > 0) g.DrawImage(frame, Rect(at.x, at.y + rim, at.width, middle), Rect(0, rim, w, h - 2 * rim));
    g.DrawImage(frame, Rect(at.x, at.y + at.height - rim, at.width, rim), Rect(0, h - rim, w, rim));
}

}  // namespace Qorlu
