// SPDX-License-Identifier: GPL-3.0-or-later
// Rotated draws at whole pixels: the same picture wherever they land,
// however clipped, drawn afresh or from the kept copy, and each pixel the
// bilinear sample of its centre turned back into the source.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

std::unique_ptr<MemoryImage> SolidImage(int w, int h) { return Testing::SolidImage(w, h, 0xFF405060u); }

// A disc like a ball's: opaque middle, soft rim, clear corners.
std::unique_ptr<MemoryImage> Disc(int size) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
            uint32_t alpha = d < 0.8 ? 255 : d < 1 ? uint32_t(255 * (1 - d) / 0.2) : 0;
            pixels.push_back(alpha << 24 | uint32_t(x * 9) << 16 | uint32_t(y * 9) << 8 | 0x30);
        }
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), size, size);
    return img;
}

struct TurnCase {
    const char* name;
    double angle;
    Color color;
    int drawMode;
};

const TurnCase kTurns[] = {
    {"a little", 0.3, Color::White, DRAWMODE_NORMAL},
    {"backwards, tinted", -2.2, Color(255, 200, 100, 180), DRAWMODE_NORMAL},
    {"a quarter, additive", std::numbers::pi / 2, Color(255, 255, 255, 120), DRAWMODE_ADDITIVE},
    {"not at all", 0.0, Color::White, DRAWMODE_NORMAL},
};

void Turn(MemoryImage& dest, MemoryImage& src, int x, int y, const Rect& clip, const TurnCase& c) {
    dest.BltRotated(&src, float(x), float(y), Rect(0, 0, src.width, src.height), clip, c.color, c.drawMode, c.angle,
                    src.width / 2.0f, src.height / 2.0f);
}

TEST(TurnedCopies, APictureIsTheSameWhereverAndHoweverItIsDrawn) {
    for (const TurnCase& c : kTurns) {
        auto src = Disc(20);
        auto once = MixedBackdrop(64, 64);
        Turn(*once, *src, 20, 22, Rect(0, 0, 64, 64), c);
        ASSERT_TRUE(src->turnedCopies) << c.name;

        // Again from the kept copy, in strips of the clip.
        auto strips = MixedBackdrop(64, 64);
        for (int x = 0; x < 64; x += 5) Turn(*strips, *src, 20, 22, Rect(x, 0, 5, 64), c);
        EXPECT_EQ(Pixels(*strips), Pixels(*once)) << c.name;

        // Moved by whole pixels over an even ground: moved along with it.
        auto here = SolidImage(64, 64);
        auto there = SolidImage(64, 64);
        Turn(*here, *src, 20, 22, Rect(0, 0, 64, 64), c);
        Turn(*there, *src, 7, 3, Rect(0, 0, 64, 64), c);
        for (int y = 0; y + 19 < 64; ++y)
            for (int x = 0; x + 13 < 64; ++x)
                ASSERT_EQ(there->GetPixel(x, y), here->GetPixel(x + 13, y + 19)) << c.name << " at " << x << "," << y;
    }
}

// Each channel within 2 of the rule: the sample positions step along a
// row in fixed point, so one may round a 65536th of a texel apart from
// the centre worked out alone.
TEST(TurnedCopies, EachPixelIsItsCentreTurnedBackAndSampled) {
    for (const TurnCase& c : kTurns) {
        auto src = Disc(20);
        auto dest = MixedBackdrop(48, 48);
        auto expected = Pixels(*dest);
        Turn(*dest, *src, 14, 12, Rect(0, 0, 48, 48), c);
        const Texture texture{src->GetBits(), 20, 20, 20};
        const double cs = std::cos(c.angle), sn = std::sin(c.angle);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                // Centre relative to the turning point, turned back.
                const double dx = x + 0.5 - 14 - 10, dy = y + 0.5 - 12 - 10;
                const double u = 10 + cs * dx - sn * dy, v = 10 + sn * dx + cs * dy;
                const uint32_t sample =
                    texture.Bilinear<TextureEdge::Transparent>(std::llround(u * 65536.0), std::llround(v * 65536.0));
                uint32_t& want = expected[size_t(y) * 48 + size_t(x)];
                want = ReferenceDraw(sample, want, c.color, c.drawMode, true);
                const uint32_t got = dest->GetPixel(x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    ASSERT_LE(std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)), 2)
                        << c.name << " at " << x << "," << y << std::hex << " got " << got << " want " << want;
            }
        }
    }
}

TEST(TurnedCopies, KeptCopiesStayWithinTheirBudget) {
    auto src = Disc(20);
    auto dest = MixedBackdrop(48, 48);
    for (int step = 0; step < 200; ++step)
        Turn(*dest, *src, 10, 10, Rect(0, 0, 48, 48), {"", 0.01 * step, Color::White, DRAWMODE_NORMAL});
    EXPECT_LE(src->turnedCopies->Count(), TurnedCopies::kMaxCopies);
    src->BitsChanged();
    EXPECT_FALSE(src->turnedCopies) << "changed pixels drop the copies";
}

}  // namespace
}  // namespace Qorlu
