// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Qorlu {

namespace {

// a and b mixed, b weighing w/256; two channels at a time.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    // Each 8-bit channel sits in its own 16-bit lane; since v + w is 256, 255 * 256 still fits the
    // lane, so neighbouring channels never spill into each other. w = 0 returns a, w = 256 returns
    // b.
    const uint32_t v = 256 - w;
    const uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    // Shifting down before multiplying leaves each product's top byte already in its channel's
    // place, so the mask alone restores alpha and green.
    const uint32_t alphaGreen = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

}  // namespace

void FrameScaler::Axis::Build(int frameLength, int boxLength) {
    frameSize = frameLength;
    first.resize(size_t(std::max(boxLength, 0)));
    second.resize(first.size());
    weight.resize(first.size());
    // step is frame pixels per box pixel; a box length of zero or less leaves all three tables
    // empty.
    const double step = boxLength > 0 ? double(frameLength) / double(boxLength) : 0.0;
    for (int i = 0; i < boxLength; ++i) {
        // Pixel centres meet pixel centres, and the edges clamp, as a
        // texture's linear filter samples.
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(frameLength - 1));
        // Worked, frame 320 into box 640 (step 0.5): box pixel 0 clamps to 0, box pixel 1 lies at
        // 0.25 between 0 and 1 with weight 64, box pixel 2 at 0.75 with weight 192. The last box
        // pixel clamps to 319, where upper equals lower and the weight is forced to 0.
        const int lower = int(at);
        int w = int(std::lround((at - lower) * 256.0));
        const int upper = std::min(lower + 1, frameLength - 1);
        first[size_t(i)] = lower;
        second[size_t(i)] = upper;
        weight[size_t(i)] = uint16_t(upper == lower ? 0 : w);
    }
}

// boxFrom is the first box pixel whose second source is at or past `from`; boxTo the first whose
// first source is at or past `to`. Box pixels in [boxFrom, boxTo) therefore read some frame pixel
// in [from, to). The binary search needs the tables sorted, which Build gives.
void FrameScaler::Axis::Reach(int from, int to, int* boxFrom, int* boxTo) const {
    // Both tables only grow along the box.
    *boxFrom =
        int(std::partition_point(second.begin(), second.end(), [from](int p) { return p < from; }) - second.begin());
    *boxTo = int(std::partition_point(first.begin(), first.end(), [to](int p) { return p < to; }) - first.begin());
}

void FrameScaler::SetSizes(int frameWidth, int frameHeight, int boxWidth, int boxHeight) {
    columns.Build(frameWidth, boxWidth);
    rows.Build(frameHeight, boxHeight);
}

bool FrameScaler::Matches(int frameWidth, int frameHeight, int boxWidth, int boxHeight) const {
    return columns.frameSize == frameWidth && rows.frameSize == frameHeight && columns.BoxSize() == boxWidth &&
           rows.BoxSize() == boxHeight;
}

Rect FrameScaler::Reach(const Rect& area) const {
    int left = 0, right = 0, top = 0, bottom = 0;
    columns.Reach(area.x, area.x + area.width, &left, &right);
    rows.Reach(area.y, area.y + area.height, &top, &bottom);
    // Either axis empty makes the whole reach empty.
    if (right <= left || bottom <= top) return Rect();
    return Rect(left, top, right - left, bottom - top);
}

// `mixed` is indexed from 0 at box column `left`; the caller sizes it to right - left.
void FrameScaler::MixAcross(const uint32_t* row, int left, int right, std::vector<uint32_t>& mixed) const {
    for (int x = left; x < right; ++x)
        mixed[size_t(x - left)] =
            Mix(row[columns.first[size_t(x)]], row[columns.second[size_t(x)]], columns.weight[size_t(x)]);
}

void FrameScaler::Scale(const uint32_t* frame, int framePitch, const Rect& part, uint32_t* box, int boxPitch) {
    // Parts reaching past the box are clipped, so Reach results and whole-box rects are both
    // accepted.
    const Rect clipped = part.Intersection(Rect(0, 0, columns.BoxSize(), rows.BoxSize()));
    if (clipped.IsEmpty()) return;
    const int left = clipped.x;
    const int right = clipped.x + clipped.width;
    const size_t width = size_t(right - left);
    // With equal sizes every box pixel lands exactly on its frame pixel with weight 0, so rows are
    // copied unchanged.
    if (columns.BoxSize() == columns.frameSize && rows.BoxSize() == rows.frameSize) {
        for (int y = clipped.y; y < clipped.y + clipped.height; ++y)
            std::memcpy(box + size_t(y) * size_t(boxPitch) + size_t(left),
                        frame + size_t(y) * size_t(framePitch) + size_t(left), width * sizeof(uint32_t));
        return;
    }
    // The vectors keep their capacity between calls, but the row cache starts empty (-1) every
    // call, as the frame may have changed.
    upperMixed.resize(width);
    lowerMixed.resize(width);
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        const int a = rows.first[size_t(y)];
        const int b = rows.second[size_t(y)];
        const uint32_t down = rows.weight[size_t(y)];
        if (a != upperRow) {
            // Moving down, a box row's upper source is often the row below the previous one's;
            // swapping reuses that mix instead of redoing it.
            if (a == lowerRow) {
                upperMixed.swap(lowerMixed);
                std::swap(upperRow, lowerRow);
            } else {
                MixAcross(frame + size_t(a) * size_t(framePitch), left, right, upperMixed);
                upperRow = a;
            }
        }
        uint32_t* out = box + size_t(y) * size_t(boxPitch) + size_t(left);
        // Weight 0 needs only the upper row, so the lower one is neither mixed nor read.
        if (down == 0) {
            std::memcpy(out, upperMixed.data(), width * sizeof(uint32_t));
            continue;
        }
        if (b != lowerRow) {
            MixAcross(frame + size_t(b) * size_t(framePitch), left, right, lowerMixed);
            lowerRow = b;
        }
        for (size_t x = 0; x < width; ++x) out[x] = Mix(upperMixed[x], lowerMixed[x], down);
    }
}

}  // namespace Qorlu
