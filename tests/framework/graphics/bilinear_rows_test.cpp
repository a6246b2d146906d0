// SPDX-License-Identifier: GPL-3.0-or-later
// Row-at-once bilinear sampling against the per-pixel sampler, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "framework/graphics/bilinear_rows.h"

namespace Qorlu {
namespace {

// Texels whose alpha is clear, opaque or partial in every arrangement a
// 2 x 2 neighbourhood can meet, with colours that differ channel by channel.
std::vector<uint32_t> MixedTexels(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    const uint32_t alphas[] = {0, 0, 255, 255, 1, 128, 254, 37};
    std::vector<uint32_t> texels;
    for (int i = 0; i < w * h; ++i) texels.push_back(alphas[random() % 8] << 24 | (random() & 0xFFFFFF));
    return texels;
}

// Draws four texel rows for the corners of each 2 x 2 neighbourhood and a pair of weights per
// pixel, then requires the row blender to give exactly what Texture::Mix gives for that pixel
// alone.
TEST(BilinearRows, MixMatchesThePerPixelArithmetic) {
    std::mt19937 random(7);
    // 4099 is 4096 + 3, so any step width that is a power of two up to 4096 leaves at least three
    // pixels for the one-by-one tail.
    constexpr int kCount = 4099;  // whole steps and a tail
    std::vector<uint32_t> quad[4];
    // Each row takes its seed from the outer generator, so the four rows differ but the whole test
    // still follows from seed 7 alone.
    for (auto& texels : quad) texels = MixedTexels(kCount, 1, random());
    // Same alpha all round in a share of the quads, as inside a sprite.
    for (int i = 0; i < kCount; i += 3)
        for (int k = 1; k < 4; ++k)
            quad[k][size_t(i)] = (quad[0][size_t(i)] & 0xFF000000u) | (quad[k][size_t(i)] & 0xFFFFFF);
    std::vector<uint32_t> fx, fy;
    // The edge weights 0, 1 and 255 and the midpoints 128 and 64 are forced every fifth pixel on x
    // and every seventh on y; 0 is listed twice so it comes up more often. The two periods meet
    // only every 35th pixel, so edge weights on one axis also pair with random weights on the
    // other.
    const uint32_t weights[] = {0, 0, 1, 128, 255, 64};
    for (int i = 0; i < kCount; ++i) {
        fx.push_back(i % 5 == 0 ? weights[random() % 6] : random() & 0xFF);
        fy.push_back(i % 7 == 0 ? weights[random() % 6] : random() & 0xFF);
    }
    std::vector<uint32_t> out(kCount);
    BilinearRows::Mix(quad[0].data(), quad[1].data(), quad[2].data(), quad[3].data(), fx.data(), fy.data(), out.data(),
                      kCount);
    for (int i = 0; i < kCount; ++i) {
        const size_t k = size_t(i);
        // ASSERT stops at the first pixel that differs, and the message gives that pixel's index
        // and both weights.
        ASSERT_EQ(out[k], Texture::Mix(quad[0][k], quad[1][k], quad[2][k], quad[3][k], fx[k], fy[k]))
            << "pixel " << i << " weights " << fx[k] << "," << fy[k];
    }
}

// Position and step are given in texels as doubles; both samplers receive them only after
// conversion to 16.16 fixed point.
struct RowCase {
    const char* name;
    double u, v;    // first sample, in texels
    double du, dv;  // step along the row, in texels
    int count;
};

template <TextureEdge edge>
void ExpectRowsLikePixels(const Texture& texture, const RowCase& c) {
    // Rounds to 16.16 fixed point, for example 0.3 becomes llround(19660.8) = 19661.
    auto fixed = [](double t) { return int64_t(std::llround(t * 65536.0)); };
    std::vector<uint32_t> row(size_t(c.count));
    BilinearRows::Sample<edge>(texture, fixed(c.u), fixed(c.v), fixed(c.du), fixed(c.dv), row.data(), c.count);
    // The reference adds the rounded step once per pixel instead of rounding u + i * du, so the
    // row sampler must reach the same accumulated positions, rounding error included.
    int64_t u = fixed(c.u), v = fixed(c.v);
    for (int i = 0; i < c.count; ++i, u += fixed(c.du), v += fixed(c.dv))
        ASSERT_EQ(row[size_t(i)], texture.Bilinear<edge>(u, v))
            << c.name << (edge == TextureEdge::Clamp ? ", clamped" : ", clear outside") << ", pixel " << i;
}

// A 17 x 13 texture that is part of a bigger picture, as a source
// rectangle is: a read past its edges would find opaque texels.
Texture InsideABiggerPicture(std::vector<uint32_t>& texels, uint32_t seed) {
    // The buffer is 24 texels wide and 17 rows high, with the 17 x 13 texture at columns 2..18 and
    // rows 2..14.
    const int stride = 24;
    texels = MixedTexels(stride, 17, seed);
    for (int x = 0; x < stride; ++x)
        for (int y = 0; y < 17; ++y)
            if (x < 2 || x >= 19 || y < 2 || y >= 15) texels[size_t(y * stride + x)] |= 0xFF000000u;
    // The start pointer skips two rows and two columns (2 * 24 + 2 = 50 texels), and the stride of
    // 24 keeps each row aligned with the buffer.
    return Texture{texels.data() + 2 * stride + 2, stride, 17, 13};
}

TEST(BilinearRows, RowsMatchThePerPixelSampler) {
    std::vector<uint32_t> texels;
    const RowCase cases[] = {
        {"sub-pixel shift", 0.3, 4.7, 1, 0, 20},
        {"shift starting left of the texture", -2.25, 3.5, 1, 0, 24},
        {"shift past the right edge", 9.8, 0.1, 1, 0, 16},
        {"shift along the top row's outside", 0.5, -0.4, 1, 0, 21},
        {"shift below the texture", 0.5, 13.2, 1, 0, 12},
        {"whole texels", 0.5, 2.5, 1, 0, 17},
        {"rotated", -1.3, 2.2, 0.8660254, 0.5, 27},
        {"rotated the other way", 15.4, 11.9, -0.7071068, -0.7071068, 25},
        {"stretched", 0.25, 5.125, 0.37, 0, 45},
        {"shrunk", 0.8, 7.3, 2.6, 0, 9},
        {"a column", 6.6, -1.0, 0, 1, 16},
        {"one pixel", 3.2, 3.9, 1, 0, 1},
    };
    const Texture texture = InsideABiggerPicture(texels, 3);
    for (const auto& c : cases) {
        // Every case runs in both edge modes, which differ only for samples whose neighbourhood
        // reaches past an edge.
        ExpectRowsLikePixels<TextureEdge::Transparent>(texture, c);
        ExpectRowsLikePixels<TextureEdge::Clamp>(texture, c);
    }
}

// The nearest sampler is checked against At at the fixed-point position shifted right by 16. On
// negative values this floors: -3.1 becomes -203162, and shifting that gives -4, not -3.
TEST(NearestRows, RowsMatchThePerPixelSampler) {
    std::vector<uint32_t> texels;
    const RowCase cases[] = {
        {"inside", 1.2, 3.7, 0.9, 0.2, 14},
        {"entering and leaving", -3.1, 5.5, 1.3, -0.1, 30},
        {"across a corner", -2.0, -1.5, 0.7, 0.7, 25},
        {"beside the texture", -5.5, 1.0, 0, 1, 20},
        {"backwards", 20.5, 12.9, -1.1, -0.4, 28},
        {"one texel", 4.4, 4.4, 0, 0, 3},
        {"grazing a corner", -0.5, 11.5, 1, 1, 10},
    };
    const Texture texture = InsideABiggerPicture(texels, 5);
    auto fixed = [](double t) { return int64_t(std::llround(t * 65536.0)); };
    for (const auto& c : cases) {
        for (TextureEdge edge : {TextureEdge::Transparent, TextureEdge::Clamp}) {
            // Filled with a marker instead of zero, because a pixel the call left unwritten could
            // otherwise equal a clear texel read outside and pass.
            std::vector<uint32_t> row(size_t(c.count), 0xDEADBEEFu);
            // The edge mode is a template argument and must be known at compile time, so the loop
            // over both modes branches to the two instantiations.
            if (edge == TextureEdge::Clamp)
                texture.NearestRow<TextureEdge::Clamp>(fixed(c.u), fixed(c.v), fixed(c.du), fixed(c.dv), row.data(),
                                                       c.count);
            else
                texture.NearestRow<TextureEdge::Transparent>(fixed(c.u), fixed(c.v), fixed(c.du), fixed(c.dv),
                                                             row.data(), c.count);
            int64_t u = fixed(c.u), v = fixed(c.v);
            for (int i = 0; i < c.count; ++i, u += fixed(c.du), v += fixed(c.dv))
                ASSERT_EQ(row[size_t(i)], texture.At(int(u >> 16), int(v >> 16), edge)) << c.name << ", pixel " << i;
        }
    }
}

}  // namespace
}  // namespace Qorlu
