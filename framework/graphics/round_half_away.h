// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// std::llround's result (halves away from zero) for a finite value below
// 2^62 in size, without the library call: in per-pixel loops the calls cost
// more than the rest of a pixel's work. The difference from the truncated
// value is exact, so the result is the same to the last bit.

#include <cstdint>

namespace Qorlu {

inline int64_t RoundHalfAway(double value) {
    const int64_t whole = int64_t(value);
    const double rest = value - double(whole);
    return whole + int64_t(rest >= 0.5) - int64_t(rest <= -0.5);
}

}  // namespace Qorlu
