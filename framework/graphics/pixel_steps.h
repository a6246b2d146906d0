// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position rounded to the nearest 1/steps of a pixel. A sprite that
// drifts between pixels (a wobbling letter, a number riding on a ball)
// then lands on at most steps x steps placements, each resampled once and
// kept with its picture (ShiftedCopies) instead of resampled afresh every
// frame. Each placement kept costs a copy of the sprite, so large sprites
// take fewer steps.

#include <cmath>

namespace Qorlu {

inline float ToPixelStep(float v, int steps) { return std::round(v * float(steps)) / float(steps); }

}  // namespace Qorlu
