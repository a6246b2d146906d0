#pragma once
// Pictures turned about a point, kept with the source by their exact turn
// until its pixels change. Drawn at whole pixels a turned picture is the
// same wherever it lands, so a sprite turned to the same angle again (a
// ball at rest, a frame drawn twice between two updates) is turned once and
// then blitted, which copies its opaque middle and skips its clear corners.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/graphics/geometry.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

class TurnedCopies {
public:
    static constexpr int kMaxCopyPixels = 96 * 96;  // larger pictures are turned as they are drawn
    static constexpr int64_t kBudgetPixels = 128 * 1024;
    static constexpr size_t kMaxCopies = 64;

    struct Key {
        Rect srcRect;
        double angle = 0;
        float centerX = 0;
        float centerY = 0;
        bool operator==(const Key&) const = default;
    };
    // The turned picture and where its top left lies from the draw position.
    struct Copy {
        std::unique_ptr<MemoryImage> image;
        int offsetX = 0;
        int offsetY = 0;
        uint64_t lastUse = 0;
        int draws = 0;  // since it was made
    };

    // The kept copy, counted as drawn once more; null when there is none.
    const Copy* Find(const Key& key);
    // Keeps copy, letting the least recently used ones go to stay within
    // the budget.
    const Copy* Keep(const Key& key, Copy copy);
    size_t Count() const { return copies.size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, Copy, KeyHash> copies;
    uint64_t uses = 0;
    int64_t pixels = 0;
};

}  // namespace Qorlu
