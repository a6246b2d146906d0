// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/hint_spot.h"

#include <algorithm>
#include <cmath>

#include "game/app/place_beside.h"

namespace Qorlu {

Rect HintSpot(float fieldFoot, int w, int h) {
    const Rect& screen = kWholeScreen;
    const int bottom = screen.y + screen.height;
    // A foot that is no number leaves the hint at the screen's foot.
    const float known = std::isfinite(fieldFoot) ? fieldFoot : float(bottom - h);
    const int foot = int(std::clamp(std::ceil(known), float(screen.y), float(bottom)));
    const int bar = bottom - foot;
    const int height = std::max(std::min(h, bar), std::min(h, kHintLeastHeight));
    const int top = height <= bar ? foot + (bar - height) / 2 : bottom - height;
    const int width = std::min(w, screen.width);
    return Rect(screen.x + (screen.width - width) / 2, top, width, height);
}

}  // namespace Qorlu
