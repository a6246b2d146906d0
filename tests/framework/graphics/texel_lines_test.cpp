// SPDX-License-Identifier: GPL-3.0-or-later
// Nearest texels landed straight along a line (RowKernels::OverLines, the
// path of turned and scaled nearest draws) against sampling them into a
// row and blending that, pixel for pixel, with each instruction set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/texture_sampler.h"
#include "instruction_sets.h"

namespace Qorlu {
namespace {

class TexelLines : public Testing::EachInstructionSet {};
QORLU_FOR_EACH_INSTRUCTION_SET(TexelLines);

// Clear, opaque and partial texels side by side, as at a soft sprite's edge.
std::vector<uint32_t> MixedPixels(size_t count, std::mt19937& random) {
    const uint32_t alphas[] = {0, 0, 0, 255, 255, 1, 128, 254, 37};
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels) p = alphas[random() % 9] << 24 | (random() & 0xFFFFFF);
    return pixels;
}

struct LineCase {
    double angle;  // of the row through the texture
    double scale;  // texels per destination pixel
};

TEST_P(TexelLines, LandLikeSampledRowsBlended) {
    std::mt19937 random(21);
    constexpr int kSide = 37, kStride = 45;  // a texture inside a wider picture
    std::vector<uint32_t> picture = MixedPixels(size_t(kStride) * kSide, random);
    // A clear band, where whole steps of a row are clear.
    for (size_t i = 0; i < size_t(kStride) * 12; ++i) picture[i] &= 0xFFFFFF;
    const Texture texture{picture.data() + 3, kStride, kSide, kSide};
    const LineCase cases[] = {{0, 1}, {0.3, 1.25}, {1.2, 0.7}, {2.9, 0.31}, {-0.8, 2.6}, {3.14159, 1}, {4.4, 0.05}};
    const Color colours[] = {Color::White, Color(255, 128, 0), Color(90, 200, 255, 128), Color(10, 20, 30, 3)};
    for (const LineCase& c : cases)
        for (const Color& colour : colours)
            for (bool opaqueDest : {true, false})
                for (int attempt = 0; attempt < 12; ++attempt) {
                    // A row from a point inside to as far as it stays inside.
                    const auto fixed = [](double t) { return int64_t(std::llround(t * 65536.0)); };
                    const int64_t u = fixed(0.5 + (kSide - 1) * (random() % 1000) / 1000.0);
                    const int64_t v = fixed(0.5 + (kSide - 1) * (random() % 1000) / 1000.0);
                    const int64_t du = fixed(std::cos(c.angle) * c.scale);
                    const int64_t dv = fixed(std::sin(c.angle) * c.scale);
                    int first = 0, last = 200;
                    texture.InsideStretch(u, v, du, dv, first, last);
                    ASSERT_EQ(first, 0);
                    const int n = last + 1;

                    std::vector<uint32_t> samples(static_cast<size_t>(n));
                    texture.NearestRow<TextureEdge::Transparent>(u, v, du, dv, samples.data(), n);
                    std::vector<uint32_t> expected = MixedPixels(size_t(n), random);
                    if (opaqueDest)
                        for (uint32_t& p : expected) p |= 0xFF000000u;
                    std::vector<uint32_t> landed = expected;
                    const PixelBlend::RowBlender blender(colour, DRAWMODE_NORMAL, true, true);
                    ASSERT_TRUE(blender.LandsOver());
                    blender.Blend(expected.data(), samples.data(), n);
                    blender.BlendLines({{{landed.data(), n, {texture.pixels, size_t(kStride), u, v, du, dv}}}});
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(landed[size_t(i)], expected[size_t(i)])
                            << "angle " << c.angle << " scale " << c.scale << " pixel " << i << " of " << n << std::hex
                            << " colour " << colour.ToPacked();
                }
}

// Only the over rule has the straight path; a blender landing by another
// must go through sampled rows.
TEST(TexelLineRules, OnlyTheOverRuleGoesAlongLines) {
    EXPECT_TRUE(PixelBlend::RowBlender(Color::White, DRAWMODE_NORMAL, true, true).LandsOver());
    EXPECT_TRUE(PixelBlend::RowBlender(Color(1, 2, 3), DRAWMODE_NORMAL, true, false).LandsOver());
    EXPECT_FALSE(PixelBlend::RowBlender(Color::White, DRAWMODE_ADDITIVE, true, true).LandsOver());
    EXPECT_FALSE(PixelBlend::RowBlender(Color(1, 2, 3), DRAWMODE_ADDITIVE, true, true).LandsOver());
    // Without partial alpha only opaque pixels land, which is not the rule.
    EXPECT_FALSE(PixelBlend::RowBlender(Color::White, DRAWMODE_NORMAL, true, false).LandsOver());
}

// The rows' fixed-point starts round as std::llround does, ties and all.
TEST(TexelLineRules, FixedPointRoundsLikeLlround) {
    std::vector<double> values = {0,
                                  0.5 / 65536,
                                  -0.5 / 65536,
                                  1.5 / 65536,
                                  -1.5 / 65536,
                                  2.5 / 65536,
                                  -2.5 / 65536,
                                  0x1p40,
                                  -0x1p40,
                                  0x1p47 + 0.5 / 65536,
                                  1e300,
                                  -1e300,
                                  std::nextafter(0.5 / 65536, 0.0),
                                  std::nextafter(-0.5 / 65536, 0.0)};
    std::mt19937 random(3);
    for (int i = 0; i < 2000; ++i) {
        const double whole = double(int(random() % 200000) - 100000);
        values.push_back((whole + (i % 2 ? 0.5 : double(random()) / 4294967296.0)) / 65536);
    }
    for (double value : values) ASSERT_EQ(ToFixed16(value), std::llround(value * 65536.0)) << value;
}

}  // namespace
}  // namespace Qorlu
