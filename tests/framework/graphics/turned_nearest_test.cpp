// SPDX-License-Identifier: GPL-3.0-or-later
// Whole turned and scaled nearest draws (the path of particles), every row
// of a sprite landed in one call, against each pixel sampled and blended by
// the plain formulas. The transforms are sheared and scaled by halves and
// quarters and placed at eighths of a pixel, so that the draw's fixed-point
// coordinates are exact and the reference needs no rounding of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "blend_reference.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/memory_image.h"
#include "instruction_sets.h"

namespace Qorlu {
namespace {

class TurnedNearestDraws : public Testing::EachInstructionSet {};
QORLU_FOR_EACH_INSTRUCTION_SET(TurnedNearestDraws);

struct Linear {
    double a, b, c, d;  // x' = a x + b y, y' = c x + d y
};

Linear Times(const Linear& p, const Linear& q) {
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c, p.c * q.b + p.d * q.d};
}

std::vector<uint32_t> Pixels(size_t count, std::mt19937& random, bool opaque) {
    // Clear, opaque and partial texels side by side, as in a soft sprite.
    const uint32_t alphas[] = {0, 0, 255, 255, 1, 128, 254, 37, 200};
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels) p = (opaque ? 255u : alphas[random() % 9]) << 24 | (random() & 0xFFFFFF);
    return pixels;
}

TEST_P(TurnedNearestDraws, LandLikeEachPixelSampledAndBlended) {
    std::mt19937 random(24);
    constexpr int kWidth = 21, kHeight = 14, kDest = 64;
    MemoryImage sprite;
    const std::vector<uint32_t> texels = Pixels(size_t(kWidth) * kHeight, random, false);
    sprite.SetBits(texels.data(), kWidth, kHeight);

    // Shears and scales whose inverses are as exact as they are.
    std::vector<Linear> turns;
    for (double scale : {0.5, 1.0, 2.0})
        for (double shearX : {-0.75, 0.0, 0.5})
            for (double shearY : {-0.25, 0.0, 1.0}) {
                Linear turn = Times({scale, 0, 0, scale}, Times({1, shearX, 0, 1}, {1, 0, shearY, 1}));
                turns.push_back(turn);
                turns.push_back(Times({-1, 0, 0, 1}, turn));  // mirrored
                turns.push_back(Times({0, -1, 1, 0}, turn));  // a quarter turn more
            }
    const Color colours[] = {Color::White, Color(255, 128, 0), Color(90, 200, 255, 128), Color(10, 20, 30, 3)};
    int cases = 0;
    for (const Linear& turn : turns)
        for (const Color& colour : colours)
            for (bool opaqueDest : {true, false}) {
                const float x = 26.0f + float(random() % 96) / 8.0f;
                const float y = 26.0f + float(random() % 96) / 8.0f;
                const std::vector<uint32_t> backdrop = Pixels(size_t(kDest) * kDest, random, opaqueDest);
                MemoryImage drawn;
                drawn.SetBits(backdrop.data(), kDest, kDest);
                Matrix3 matrix;
                matrix.m[0][0] = float(turn.a);
                matrix.m[0][1] = float(turn.b);
                matrix.m[1][0] = float(turn.c);
                matrix.m[1][1] = float(turn.d);
                drawn.BltMatrix(&sprite, x, y, matrix, Rect(0, 0, kDest, kDest), colour, DRAWMODE_NORMAL,
                                Rect(0, 0, kWidth, kHeight), false);

                const double det = turn.a * turn.d - turn.b * turn.c;
                const Linear back = {turn.d / det, -turn.b / det, -turn.c / det, turn.a / det};
                for (int py = 0; py < kDest; ++py)
                    for (int px = 0; px < kDest; ++px) {
                        const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                        const double u = std::floor(back.a * dx + back.b * dy + kWidth / 2.0);
                        const double v = std::floor(back.c * dx + back.d * dy + kHeight / 2.0);
                        const size_t at = size_t(py) * kDest + size_t(px);
                        uint32_t expected = backdrop[at];
                        if (u >= 0 && v >= 0 && u < kWidth && v < kHeight)
                            expected = Testing::ReferenceDraw(texels[size_t(v) * kWidth + size_t(u)], expected, colour,
                                                              DRAWMODE_NORMAL, true);
                        ASSERT_EQ(drawn.bits[at], expected)
                            << "turn " << turn.a << " " << turn.b << " " << turn.c << " " << turn.d << " at " << x
                            << ", " << y << ", pixel " << px << ", " << py << std::hex << " colour "
                            << colour.ToPacked();
                    }
                ++cases;
            }
    EXPECT_EQ(cases, 27 * 3 * 4 * 2);
}

}  // namespace
}  // namespace Qorlu
