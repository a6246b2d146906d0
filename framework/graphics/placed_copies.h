// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of a picture made ready to land at whole pixels, kept with the
// source until its pixels change: turned about a point, or shifted by a
// fraction of a pixel. Either is the same picture wherever it lands, so a
// sprite drawn the same way again (a ball at rest, a text standing still, a
// frame drawn twice between two updates) is resampled once and then
// blitted, which copies its opaque middle and skips its clear corners.

#include <cstdint>
#include <memory>

#include "framework/graphics/geometry.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/recent_pictures.h"

namespace Qorlu {

class PlacedCopies {
public:
    // The part of the source and the exact resampling: a turn's angle and
    // centre, or a shift's fractions, as bits.
    struct Key {
        Rect srcRect;
        uint64_t first = 0;
        uint64_t second = 0;
        bool operator==(const Key&) const = default;
    };
    // The resampled picture and where its top left lies from the draw
    // position.
    struct Copy {
        std::unique_ptr<MemoryImage> image;
        int offsetX = 0;
        int offsetY = 0;
        int draws = 0;  // since it was made
    };

    PlacedCopies(int64_t budgetPixels, size_t maxCopies) : copies(budgetPixels, maxCopies) {}

    // The kept copy, counted as drawn once more; null when there is none.
    const Copy* Find(const Key& key);
    // Keeps copy, letting the least recently used ones go to stay within
    // the budget.
    const Copy* Keep(const Key& key, Copy copy);
    size_t Count() const { return copies.Count(); }
    size_t MaxCopies() const { return copies.MaxCount(); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    RecentPictures<Key, KeyHash, Copy> copies;
};

// Turned copies: pictures up to kMaxCopyPixels once turned.
struct TurnedCopies {
    static constexpr int kMaxCopyPixels = 96 * 96;
    static constexpr int64_t kBudgetPixels = 128 * 1024;
    static constexpr size_t kMaxCopies = 64;
};

// Shifted copies: many glyphs of a font picture stand still at once, so
// more of them are kept, each small; a banner letter (64 x 80) keeps the
// placements it wobbles through.
struct ShiftedCopies {
    static constexpr int kMaxCopyPixels = 96 * 96;
    static constexpr int64_t kBudgetPixels = 64 * 1024;
    static constexpr size_t kMaxCopies = 256;
};

// Spun copies: a sprite turned to each 64th of a turn, drawn stretched to
// any size. Every step of a picture up to kMaxSide a side fits the budget,
// so hundreds of particles spinning through all of them never evict one
// another.
struct SpunCopies {
    static constexpr int kSteps = 64;
    static constexpr int kMaxSide = 48;
    static constexpr int64_t kBudgetPixels = int64_t(kSteps) * 72 * 72;  // 48 x 48 turned, with its margin
    static constexpr size_t kMaxCopies = kSteps;
    // The step nearest to angle radians, 0 for an angle that is not finite.
    static int Step(double angle);
    static double Angle(int step);
};

}  // namespace Qorlu
