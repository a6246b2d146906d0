/*
 * Keeps turned copies of pictures, keyed by source rectangle, exact angle and turn centre, and
 * lets the least recently used ones go. Find and Keep both stamp an entry with the next value of
 * the shared use counter, so the smallest lastUse is always the oldest use. pixels holds the
 * summed area of the kept images and is adjusted on every insert and erase, so the budget check
 * needs no walk over the map.
 */
#include "framework/graphics/turned_copies.h"

#include <algorithm>
#include <cstring>

namespace Qorlu {

// Hashes the exact bit patterns of angle and centre, and spreads the four rectangle fields to
// different shifts before a final multiplicative mix.
size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
    uint64_t angleBits;
    std::memcpy(&angleBits, &k.angle, sizeof angleBits);
    uint32_t centre[2];
    std::memcpy(&centre[0], &k.centerX, sizeof(float));
    std::memcpy(&centre[1], &k.centerY, sizeof(float));
    uint64_t h = angleBits ^ (uint64_t(centre[0]) << 32 | centre[1]);
    h ^= uint64_t(uint32_t(k.srcRect.x)) << 3 ^ uint64_t(uint32_t(k.srcRect.y)) << 19 ^
         uint64_t(uint32_t(k.srcRect.width)) << 35 ^ uint64_t(uint32_t(k.srcRect.height)) << 51;
    return size_t((h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull >> 8);
}

const TurnedCopies::Copy* TurnedCopies::Find(const Key& key) {
    auto it = copies.find(key);
    if (it == copies.end()) return nullptr;
    it->second.lastUse = ++uses;
    ++it->second.draws;
    return &it->second;
}

const TurnedCopies::Copy* TurnedCopies::Keep(const Key& key, Copy copy) {
    const int64_t area = int64_t(copy.image->width) * copy.image->height;
    // Stops once the map is empty, so a single copy larger than the whole budget is still kept.
    // Each round finds the oldest entry with a linear scan, which is cheap at most 64 entries.
    while (!copies.empty() && (copies.size() >= kMaxCopies || pixels + area > kBudgetPixels)) {
        auto oldest = std::min_element(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        pixels -= int64_t(oldest->second.image->width) * oldest->second.image->height;
        copies.erase(oldest);
    }
    copy.lastUse = ++uses;
    pixels += area;
    return &(copies[key] = std::move(copy));
}

}  // namespace Qorlu
