// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What changed between the frame presented last and the next one. The
// screen is redrawn whole by animated boards, yet from one frame to the
// next only a few small patches differ: presenting just those, or nothing
// when nothing differs, spares the display path (a software OpenGL above
// all) most of its work. Comparing 1.9 MB costs far less than one present.

#include <cstdint>
#include <vector>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class MemoryImage;

class FrameChangeTracker {
public:
    // Side of the square tiles the frame is compared in.
    static constexpr int kTile = 32;

    // Compares `frame` with the frame noted last and notes it. Returns the
    // changed tiles, joined along each band of tile rows into rectangles
    // (clipped to the frame); empty when nothing changed. The first frame,
    // one of another size and the first after Forget are changed everywhere.
    const std::vector<Rect>& Note(MemoryImage& frame);
    // The next frame counts as changed everywhere (the shown picture was lost).
    void Forget() { kept.clear(); }

private:
    std::vector<uint32_t> kept;  // the frame noted last
    int width = 0;
    int height = 0;
    std::vector<Rect> changes;
    std::vector<uint8_t> tileChanged;  // one band of tiles
};

}  // namespace Qorlu
