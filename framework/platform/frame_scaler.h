// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scales the game's frame into the letterbox of a larger (or equal) window
// with bilinear filtering, as a graphics card's linear texture filter does,
// one part of the box at a time: a present that changed a few patches of
// the frame rescales only the box pixels those patches reach.

#include <cstdint>
#include <vector>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class FrameScaler {
public:
    // A frameWidth x frameHeight frame shown in a boxWidth x boxHeight box.
    void SetSizes(int frameWidth, int frameHeight, int boxWidth, int boxHeight);
    bool Matches(int frameWidth, int frameHeight, int boxWidth, int boxHeight) const;

    // The box pixels (box coordinates) whose colour depends on the frame's
    // pixels in `area` (frame coordinates); empty when none do.
    Rect Reach(const Rect& area) const;
    // Writes the box pixels of `part` (box coordinates): `frame` is the
    // frame's first pixel, `box` the box's, both rows `pitch` pixels apart.
    void Scale(const uint32_t* frame, int framePitch, const Rect& part, uint32_t* box, int boxPitch);

private:
    // For each box pixel along one axis: the two frame pixels it lies
    // between and the weight of the second, 0..256.
    struct Axis {
        std::vector<int> first;
        std::vector<int> second;
        std::vector<uint16_t> weight;
        int frameSize = 0;
        void Build(int frameSize, int boxSize);
        // The box pixels that read any frame pixel in [from, to).
        void Reach(int from, int to, int* boxFrom, int* boxTo) const;
        int BoxSize() const { return int(first.size()); }
    };
    // Fills `mixed` with frame row `row` mixed across, for box columns [left, right).
    void MixAcross(const uint32_t* row, int left, int right, std::vector<uint32_t>& mixed) const;

    Axis columns;
    Axis rows;
    // Two frame rows mixed across, each shared by the box rows between them.
    std::vector<uint32_t> upperMixed;
    std::vector<uint32_t> lowerMixed;
};

}  // namespace Qorlu
