// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Qorlu {
namespace {

// Every test scales from this 80x60 frame, and ScaleWhole passes kFrameWidth as the source stride,
// so the frame is always packed with no padding between rows.
constexpr int kFrameWidth = 80;
constexpr int kFrameHeight = 60;

// A linear congruential step from the fixed seed 12345 gives the same frame on each call. The
// upper 24 bits of each new state become the RGB bits, and alpha is forced to opaque. Because
// neighbouring pixels then differ, a sample taken from the wrong place shows up as a mismatch in
// the vector comparisons.
std::vector<uint32_t> Pattern() {
    std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
    uint32_t state = 12345;
    for (uint32_t& p : frame) {
        state = state * 1103515245u + 12345u;
        p = 0xFF000000u | (state >> 8);
    }
    return frame;
}

// The box is zero-filled, w by h, with stride w. The scaler is asked for the whole box rectangle,
// so every box pixel is written.
std::vector<uint32_t> ScaleWhole(FrameScaler& scaler, const std::vector<uint32_t>& frame, int w, int h) {
    std::vector<uint32_t> box(size_t(w) * size_t(h), 0);
    scaler.Scale(frame.data(), kFrameWidth, Rect(0, 0, w, h), box.data(), w);
    return box;
}

TEST(FrameScaler, TheSameSizeCopiesAndAFlatColourStaysFlat) {
    FrameScaler scaler;
    scaler.SetSizes(kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight);
    const std::vector<uint32_t> frame = Pattern();
    // At equal sizes the scaler must reproduce the frame bit for bit.
    EXPECT_EQ(ScaleWhole(scaler, frame, kFrameWidth, kFrameHeight), frame);

    scaler.SetSizes(kFrameWidth, kFrameHeight, 128, 96);
    // Any filter whose weights sum to one keeps a flat colour, so every upscaled pixel must still
    // be 0xFF336699.
    const std::vector<uint32_t> flat(frame.size(), 0xFF336699u);
    for (uint32_t p : ScaleWhole(scaler, flat, 128, 96)) ASSERT_EQ(p, 0xFF336699u);
}

TEST(FrameScaler, BoxPixelsLieBetweenTheirNeighboursAsALinearFilterSamples) {
    // Two columns, black and white, doubled: the outer box pixels clamp to
    // the frame's edges, the inner ones are a quarter of the way across.
    std::vector<uint32_t> frame(kFrameWidth * kFrameHeight, 0xFF000000u);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = kFrameWidth / 2; x < kFrameWidth; ++x) frame[size_t(y * kFrameWidth + x)] = 0xFFFFFFFFu;
    FrameScaler scaler;
    scaler.SetSizes(kFrameWidth, kFrameHeight, 2 * kFrameWidth, 2 * kFrameHeight);
    const std::vector<uint32_t> box = ScaleWhole(scaler, frame, 2 * kFrameWidth, 2 * kFrameHeight);
    // Doubling maps source column 40, the first white one, onto box columns 80 and 81. The
    // neighbours 79 and 80 mix the two halves: 0x3F is 63, about a quarter of 255, and 0xBF is
    // 191, about three quarters.
    const int middle = kFrameWidth;  // the first box column of the white half
    EXPECT_EQ(box[0], 0xFF000000u);
    EXPECT_EQ(box[size_t(middle - 2)], 0xFF000000u);
    EXPECT_EQ(box[size_t(middle - 1)], 0xFF3F3F3Fu);
    EXPECT_EQ(box[size_t(middle)], 0xFFBFBFBFu);
    EXPECT_EQ(box[size_t(middle + 1)], 0xFFFFFFFFu);
    EXPECT_EQ(box[size_t(2 * kFrameWidth - 1)], 0xFFFFFFFFu);
}

// A present rescales only the box pixels a changed area reaches; the box
// must then equal a whole rescale of the new frame, at every scale.
TEST(FrameScaler, RescalingWhatAChangeReachesEqualsRescalingEverything) {
    // The sizes cover an upscale, equal size, a larger upscale, a downscale with an uneven height
    // (37), and a ratio just above one (81x61).
    const struct { int boxWidth, boxHeight; } sizes[] = {{128, 96}, {80, 60}, {200, 150}, {50, 37}, {81, 61}};
    // The changes cover both corner pixels, an interior block, and a full-height column.
    const Rect changes[] = {Rect(0, 0, 1, 1), Rect(79, 59, 1, 1), Rect(31, 17, 9, 5), Rect(40, 0, 1, 60)};
    for (const auto& s : sizes)
        for (const Rect& change : changes) {
            FrameScaler scaler;
            scaler.SetSizes(kFrameWidth, kFrameHeight, s.boxWidth, s.boxHeight);
            std::vector<uint32_t> frame = Pattern();
            std::vector<uint32_t> box = ScaleWhole(scaler, frame, s.boxWidth, s.boxHeight);
            // XOR flips the RGB bits and leaves alpha alone, so every changed pixel surely differs
            // from before.
            for (int y = change.y; y < change.y + change.height; ++y)
                for (int x = change.x; x < change.x + change.width; ++x)
                    frame[size_t(y * kFrameWidth + x)] ^= 0x00FFFFFFu;
            const Rect part = scaler.Reach(change);
            // Only the reached part of the box is rewritten; the rest keeps what the earlier whole
            // rescale wrote.
            scaler.Scale(frame.data(), kFrameWidth, part, box.data(), s.boxWidth);
            EXPECT_EQ(box, ScaleWhole(scaler, frame, s.boxWidth, s.boxHeight))
                << s.boxWidth << "x" << s.boxHeight << " change at " << change.x << "," << change.y;
        }
}

}  // namespace
}  // namespace Qorlu
