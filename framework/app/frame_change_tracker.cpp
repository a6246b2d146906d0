// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_change_tracker.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/memory_image.h"

namespace Qorlu {

// `changes` is reused, so the returned list holds only until the next Note.
const std::vector<Rect>& FrameChangeTracker::Note(MemoryImage& frame) {
    changes.clear();
    const uint32_t* bits = frame.GetBits();
    // Clearing `kept` makes the next usable frame count as changed everywhere.
    if (!bits || frame.width <= 0 || frame.height <= 0) {
        kept.clear();
        return changes;
    }
    const size_t count = size_t(frame.width) * size_t(frame.height);
    // After Forget, `kept` is empty and fails the size test, so the whole frame is copied and
    // reported as one rectangle.
    if (kept.size() != count || width != frame.width || height != frame.height) {
        width = frame.width;
        height = frame.height;
        kept.assign(bits, bits + count);
        changes.emplace_back(0, 0, width, height);
        return changes;
    }

    // Columns round up. Width 100 gives 4 columns, the last only 4 pixels wide.
    const int columns = (width + kTile - 1) / kTile;
    tileChanged.assign(size_t(columns), 0);
    // Bands are kTile rows each, with the last clipped. Height 70 gives bands 0–32, 32–64 and
    // 64–70.
    for (int top = 0; top < height; top += kTile) {
        const int bottom = std::min(height, top + kTile);
        std::fill(tileChanged.begin(), tileChanged.end(), uint8_t(0));
        // Row by row, skipping tiles already known to differ; a row alike
        // throughout is one comparison rather than one per tile.
        for (int y = top; y < bottom; ++y) {
            const uint32_t* now = bits + size_t(y) * size_t(width);
            const uint32_t* was = kept.data() + size_t(y) * size_t(width);
            if (std::memcmp(now, was, size_t(width) * sizeof(uint32_t)) == 0) continue;
            // A tile counts as changed once any of its rows differs.
            for (int c = 0; c < columns; ++c) {
                if (tileChanged[size_t(c)]) continue;
                const int x = c * kTile;
                const size_t bytes = size_t(std::min(kTile, width - x)) * sizeof(uint32_t);
                if (std::memcmp(now + x, was + x, bytes) != 0) tileChanged[size_t(c)] = 1;
            }
        }
        // Runs of adjacent changed tiles become one rectangle. Only those pixels are copied into
        // `kept`, and only after the whole band was compared, so every row is compared against the
        // old frame.
        for (int c = 0; c < columns;) {
            if (!tileChanged[size_t(c)]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && tileChanged[size_t(c)]) ++c;
            const int x = first * kTile;
            // This clips the run's right edge to the frame: with c 4 and width 100, 128 becomes
            // 100.
            const int right = std::min(width, c * kTile);
            for (int y = top; y < bottom; ++y)
                std::memcpy(kept.data() + size_t(y) * size_t(width) + size_t(x),
                            bits + size_t(y) * size_t(width) + size_t(x), size_t(right - x) * sizeof(uint32_t));
            changes.emplace_back(x, top, right - x, bottom - top);
        }
    }
    return changes;
}

}  // namespace Qorlu
