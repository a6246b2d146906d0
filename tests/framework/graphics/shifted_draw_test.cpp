// SPDX-License-Identifier: GPL-3.0-or-later
// Sub-pixel draws: every pixel against the bilinear sample of its centre
// and the blending rules written out plainly, whether drawn afresh, from a
// kept shifted copy or by blitting that copy.
#include <gtest/gtest.h>

#include <cmath>

#include "blend_reference.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/placed_copies.h"
#include "framework/graphics/texture_sampler.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::MixedBackdrop;
using Testing::Pixels;
using Testing::ReferenceDraw;

// Clear, opaque and partial pixels side by side, as a glyph's edge has.
std::unique_ptr<MemoryImage> Glyph(int w, int h) {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        // Indices that are multiples of 5 are clear, those one past are opaque, and the rest take
        // (i * 37) & 0xFF, e.g. 74 for i = 2.
        const uint32_t alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : uint32_t(i * 37) & 0xFF;
        // The right shift by 8 leaves the top byte zero, so the colour bits never spill into the
        // alpha OR-ed above them.
        pixels.push_back(alpha << 24 | (uint32_t(i) * 2654435761u >> 8));
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

// x and y are where the source rect's top-left texel lands; clip bounds both the pixels drawn and
// those the expectation changes.
struct ShiftCase {
    const char* name;
    float x, y;
    Rect srcRect;
    Rect clip;
    Color color;
    int drawMode;
};

// The picture a shifted draw of c should leave on dest.
std::vector<uint32_t> Expected(MemoryImage& dest, const MemoryImage& src, const ShiftCase& c) {
    // Starting from the backdrop's own pixels means every pixel outside the clip must come through
    // unchanged.
    auto expected = Pixels(dest);
    // The view starts at the source rect's corner with the full source width as stride, so texels
    // beyond the rect sample as transparent.
    const Texture texture{src.bits.data() + c.srcRect.y * src.width + c.srcRect.x, src.width, c.srcRect.width,
                          c.srcRect.height};
    for (int y = c.clip.y; y < c.clip.y + c.clip.height; ++y) {
        for (int x = c.clip.x; x < c.clip.x + c.clip.width; ++x) {
            // The pixel centre in 16.16 texel coordinates: for x = 10 and c.x = 5.3, (10.5 - 5.3)
            // * 65536 = 340787.2, rounded to 340787.
            const int64_t u = std::llround((x + 0.5 - double(c.x)) * 65536.0);
            const int64_t v = std::llround((y + 0.5 - double(c.y)) * 65536.0);
            uint32_t& d = expected[size_t(y) * size_t(dest.width) + size_t(x)];
            // Each pixel is blended from the bilinear sample at its centre by ReferenceDraw, using
            // the case's colour and draw mode.
            d = ReferenceDraw(texture.Bilinear<TextureEdge::Transparent>(u, v), d, c.color, c.drawMode, true);
        }
    }
    return expected;
}

TEST(ShiftedDraw, EveryPixelIsTheSampleOfItsCentre) {
    const Rect all(0, 0, 90, 80);
    const Color tint(200, 255, 90, 160);
    const ShiftCase cases[] = {
        {"right and down", 5.3f, 4.7f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
        {"only across", 7.25f, 3.0f, Rect(0, 0, 13, 11), all, tint, DRAWMODE_NORMAL},
        {"only down", 2.0f, 6.6f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_ADDITIVE},
        {"left of the edge", -4.4f, -2.85f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
        {"past the far edge", 83.9f, 74.1f, Rect(0, 0, 13, 11), all, tint, DRAWMODE_ADDITIVE},
        {"part of the picture", 10.6f, 9.2f, Rect(3, 2, 7, 8), all, Color::White, DRAWMODE_NORMAL},
        {"clipped", 6.45f, 5.55f, Rect(0, 0, 13, 11), Rect(9, 7, 5, 4), tint, DRAWMODE_NORMAL},
        {"out of sight", -20.5f, 3.5f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
        {"negative fractions", -0.75f, -0.25f, Rect(0, 0, 13, 11), all, tint, DRAWMODE_NORMAL},
        {"too big to keep", 3.4f, 2.6f, Rect(0, 0, 70, 70), all, tint, DRAWMODE_NORMAL},
    };
    auto src = Glyph(70, 70);
    for (const auto& c : cases) {
        // Afresh, from the kept copy's rows, then by blitting it.
        for (int draw = 0; draw < 5; ++draw) {
            auto dest = MixedBackdrop(90, 80);
            const auto expected = Expected(*dest, *src, c);
            dest->BltF(src.get(), c.x, c.y, c.srcRect, c.clip, c.color, c.drawMode);
            EXPECT_EQ(Pixels(*dest), expected) << c.name << ", draw " << draw;
        }
    }
}

TEST(ShiftedDraw, TheSameFractionsElsewhereUseTheSameCopy) {
    auto src = Glyph(13, 11);
    const Rect all(0, 0, 90, 80);
    // All four positions have the fraction 0.3 above their floor, -3.7 being -4 + 0.3, and y stays
    // at 9.6.
    for (const float x : {5.3f, 17.3f, 40.3f, -3.7f}) {
        auto dest = MixedBackdrop(90, 80);
        const ShiftCase c{"moved by whole pixels", x, 9.6f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL};
        const auto expected = Expected(*dest, *src, c);
        dest->BltF(src.get(), c.x, c.y, c.srcRect, c.clip, c.color, c.drawMode);
        EXPECT_EQ(Pixels(*dest), expected) << x;
    }
    // One fraction pair across all the draws must leave exactly one kept copy.
    ASSERT_TRUE(src->shiftedCopies);
    EXPECT_EQ(src->shiftedCopies->Count(), 1u);
}

TEST(ShiftedDraw, KeptCopiesStayWithinTheirBudget) {
    auto src = Glyph(40, 40);
    auto dest = MixedBackdrop(90, 80);
    // Steps of 1/97 in x and 1/89 in y give the 600 draws many different fractions, more than the
    // budget can keep.
    for (int i = 0; i < 600; ++i)
        dest->BltF(src.get(), 10 + float(i) / 97.0f, 20 + float(i) / 89.0f, Rect(0, 0, 40, 40), Rect(0, 0, 90, 80),
                   Color::White, DRAWMODE_NORMAL);
    ASSERT_TRUE(src->shiftedCopies);
    // Each copy is counted as 41 x 41 pixels, one more than the 40 x 40 source each way.
    EXPECT_LE(src->shiftedCopies->Count() * 41 * 41, size_t(ShiftedCopies::kBudgetPixels));
    // After BitsChanged the kept copies must be gone altogether, not merely emptied.
    src->BitsChanged();
    EXPECT_FALSE(src->shiftedCopies) << "changed pixels drop the copies";
}

}  // namespace
}  // namespace Qorlu
