#pragma once
// A position rounded to the nearest quarter pixel. A sprite that drifts
// between pixels (a wobbling letter, a number riding on a ball) then lands
// on at most sixteen placements, each resampled once and kept with its
// picture (ShiftedCopies) instead of resampled afresh every frame; an
// eighth of a pixel off at most does not show.

#include <cmath>

namespace Qorlu {

inline float QuarterPixel(float v) { return std::round(v * 4.0f) / 4.0f; }

}  // namespace Qorlu
