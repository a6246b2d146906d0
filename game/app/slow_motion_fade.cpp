// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/slow_motion_fade.h"

#include <algorithm>

namespace Qorlu {

float SlowMotionFade::Update() {
    // At 0.01 per update, the level goes from 0 to 1 in 100 updates. Clearing `keep` means every
    // update needs a fresh Keep to keep rising.
    level = std::clamp(level + (keep ? kStep : -kStep), 0.0f, 1.0f);
    keep = false;
    return level;
}

int HammerCursorAnimation::Update(bool selected, int frameCount) {
    if (!selected || frameCount <= 0) {
        phase = 0.0f;
        return -1;
    }
    phase += kStep;
    // At 0.25 per update the frame advances every fourth update, and wraps to the first frame
    // after the last one.
    if (phase >= float(frameCount)) phase = 0.0f;
    const int now = int(phase);
    if (now == frame) return -1;
    frame = now;
    return frame;
}

}  // namespace Qorlu
