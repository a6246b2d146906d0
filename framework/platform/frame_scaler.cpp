#include "framework/platform/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qorlu {

namespace {

// a and b mixed, b weighing w/256; two channels at a time.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t alphaGreen = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

}  // namespace

void FrameScaler::Axis::Build(int frameLength, int boxLength) {
    frameSize = frameLength;
    first.resize(size_t(std::max(boxLength, 0)));
    second.resize(first.size());
    weight.resize(first.size());
    const double step = boxLength > 0 ? double(frameLength) / double(boxLength) : 0.0;
    for (int i = 0; i < boxLength; ++i) {
        // Pixel centres meet pixel centres, and the edges clamp, as a
        // texture's linear filter samples.
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(frameLength - 1));
        const int lower = int(at);
        int w = int(std::lround((at - lower) * 256.0));
        const int upper = std::min(lower + 1, frameLength - 1);
        first[size_t(i)] = lower;
        second[size_t(i)] = upper;
        weight[size_t(i)] = uint16_t(upper == lower ? 0 : w);
    }
}

void FrameScaler::Axis::Reach(int from, int to, int* boxFrom, int* boxTo) const {
    // Both tables only grow along the box.
    *boxFrom = int(std::partition_point(second.begin(), second.end(), [from](int p) { return p < from; }) -
                   second.begin());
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
    if (right <= left || bottom <= top)
        return Rect();
    return Rect(left, top, right - left, bottom - top);
}

void FrameScaler::Scale(const uint32_t* frame, int framePitch, const Rect& part, uint32_t* box, int boxPitch) const {
    const Rect clipped = part.Intersection(Rect(0, 0, columns.BoxSize(), rows.BoxSize()));
    if (clipped.IsEmpty())
        return;
    const int left = clipped.x;
    const int right = clipped.x + clipped.width;
    const bool sameWidth = columns.BoxSize() == columns.frameSize;
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        const uint32_t* upper = frame + size_t(rows.first[size_t(y)]) * size_t(framePitch);
        const uint32_t* lower = frame + size_t(rows.second[size_t(y)]) * size_t(framePitch);
        const uint32_t down = rows.weight[size_t(y)];
        uint32_t* out = box + size_t(y) * size_t(boxPitch);
        if (sameWidth && down == 0) {
            std::memcpy(out + left, upper + left, size_t(right - left) * sizeof(uint32_t));
            continue;
        }
        for (int x = left; x < right; ++x) {
            const int a = columns.first[size_t(x)];
            const int b = columns.second[size_t(x)];
            const uint32_t across = columns.weight[size_t(x)];
            const uint32_t top = Mix(upper[a], upper[b], across);
            out[x] = down == 0 ? top : Mix(top, Mix(lower[a], lower[b], across), down);
        }
    }
}

}  // namespace Qorlu
