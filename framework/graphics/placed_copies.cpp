// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/placed_copies.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "framework/graphics/round_half_away.h"

namespace Qorlu {

// Keeps resampled copies of pictures in a least-recently-used store, charged by each image's pixel
// area, and maps angles to SpunCopies steps and back. Find counts a draw on each hit. Keep hands
// ownership of the copy to the store, which may let older copies go first.
size_t PlacedCopies::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.first ^ (k.second << 32 | k.second >> 32);
    h ^= uint64_t(uint32_t(k.srcRect.x)) << 3 ^ uint64_t(uint32_t(k.srcRect.y)) << 19 ^
         uint64_t(uint32_t(k.srcRect.width)) << 35 ^ uint64_t(uint32_t(k.srcRect.height)) << 51;
    // Folds the high bits down before multiplying, then drops the product's low 8 bits.
    return size_t((h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull >> 8);
}

const PlacedCopies::Copy* PlacedCopies::Find(const Key& key) {
    Copy* copy = copies.Find(key);
    if (copy) ++copy->draws;
    return copy;
}

const PlacedCopies::Copy* PlacedCopies::Keep(const Key& key, Copy copy) {
    // Widened before multiplying so that a large image's area cannot overflow int.
    const int64_t area = int64_t(copy.image->width) * copy.image->height;
    return &copies.Keep(key, std::move(copy), area);
}

int SpunCopies::Step(double angle) {
    if (!std::isfinite(angle)) return 0;
    // The fraction of a turn first, so that no angle is too large to round.
    const double turns = std::fmod(angle / (2 * std::numbers::pi), 1.0);
    // fmod keeps the angle's sign: for -pi/2, turns is -0.25 and step is -16, which the next line
    // turns into 48.
    const int step = int(RoundHalfAway(turns * kSteps)) % kSteps;
    return step < 0 ? step + kSteps : step;
}

double SpunCopies::Angle(int step) { return 2 * std::numbers::pi * step / kSteps; }

}  // namespace Qorlu
