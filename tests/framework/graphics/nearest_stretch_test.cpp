// SPDX-License-Identifier: GPL-3.0-or-later
// Nearest-texel stretches: every pixel against the texel rule and the
// blending rules written out plainly, through the kept stretched copies and
// through the per-pixel path alike.
#include <gtest/gtest.h>

#include <cmath>

#include "blend_reference.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/nearest_stretch.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::MixedBackdrop;
using Testing::Pixels;
using Testing::ReferenceDraw;

// A soft round sprite like the particles': clear corners, a faint rim and
// partial alpha everywhere else, colours varying across it.
std::unique_ptr<MemoryImage> SoftSprite(int w, int h) {
    // Alpha falls off linearly with the distance r from the centre, measured in units of the
    // sprite's size, as 255 * (1 - 2.2 * r). It reaches 0 once r passes 1 / 2.2, about 0.45, so
    // the corners, at r near 0.69, are clear.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            int alpha = std::max(0, int(255 * (1 - 2.2 * std::sqrt(dx * dx + dy * dy))));
            pixels.push_back(uint32_t(alpha) << 24 | uint32_t(40 + 7 * x) << 16 | uint32_t(200 - 5 * y) << 8 | 0x5A);
        }
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

// The same with every pixel either clear or opaque: additive drawing adds
// such a picture whole rather than weighed by its alpha.
std::unique_ptr<MemoryImage> HardSprite(int w, int h) {
    auto img = SoftSprite(w, h);
    uint32_t* bits = img->GetBits();
    // Alpha above 100 becomes opaque and the rest clear, with the colours kept. BitsChanged and
    // CommitBits then make the image re-read its alpha, so hasAlpha, which Expected hands to
    // ReferenceDraw, matches the new pixels.
    for (int i = 0; i < w * h; ++i) bits[i] = (bits[i] >> 24 > 100 ? 0xFF000000u : 0u) | (bits[i] & 0xFFFFFF);
    img->BitsChanged();
    img->CommitBits();
    return img;
}

// One draw: the source and destination rectangles, the clip handed to the Graphics, the tint, the
// draw mode, and whether the picture is mirrored horizontally.
struct StretchCase {
    const char* name;
    Rect srcRect;
    Rect destRect;
    Rect clip;
    Color color;
    int drawMode;
    bool mirrored;
};

// What each destination pixel must become.
std::vector<uint32_t> Expected(MemoryImage& src, MemoryImage& before, const StretchCase& c) {
    std::vector<uint32_t> out = Pixels(before);
    // Only pixels inside the destination rectangle, the clip and the image are touched; the rest
    // keep their backdrop values.
    const Rect area = c.destRect.Intersection(c.clip).Intersection(Rect(0, 0, before.width, before.height));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            int i = x - c.destRect.x;
            // The index is flipped within the whole destination rectangle, not the clipped area,
            // so the leftmost destination column samples the last source column.
            if (c.mirrored) i = c.destRect.width - 1 - i;
            // Each pixel takes the texel under its centre. Shrinking 32 to 13, column 0 samples
            // floor(0.5 * 32 / 13) = 1 and column 12 samples floor(12.5 * 32 / 13) = 30.
            int sx = c.srcRect.x + int(std::floor((i + 0.5) * c.srcRect.width / c.destRect.width));
            int sy = c.srcRect.y + int(std::floor((y - c.destRect.y + 0.5) * c.srcRect.height / c.destRect.height));
            uint32_t& d = out[size_t(y) * size_t(before.width) + size_t(x)];
            // The blend reads the backdrop from out, which still holds the untouched pixel because
            // each position is visited only once.
            d = ReferenceDraw(src.GetPixel(sx, sy), d, c.color, c.drawMode, src.hasAlpha);
        }
    }
    return out;
}

void Stretch(MemoryImage& dest, MemoryImage& src, const StretchCase& c) {
    Graphics g(&dest);
    // Fast stretch picks nearest texels, and colourising makes the tint and draw mode act on the
    // image.
    g.SetFastStretch(true);
    g.SetColorizeImages(true);
    g.SetColor(c.color);
    g.SetDrawMode(c.drawMode);
    g.ClipRect(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
    if (c.mirrored)
        g.DrawImageMirror(&src, c.destRect, c.srcRect, true);
    else
        g.DrawImage(&src, c.destRect, c.srcRect);
}

TEST(NearestStretch, EveryPixelFollowsTheTexelAndBlendingRules) {
    // This clip is far larger than any destination, so only the image bounds limit these draws.
    const Rect all(-1000, -1000, 3000, 3000);
    const Color tint(255, 120, 40, 200);
    const StretchCase cases[] = {
        {"shrunk", Rect(0, 0, 32, 32), Rect(5, 7, 13, 13), all, Color::White, DRAWMODE_NORMAL, false},
        {"shrunk additive", Rect(0, 0, 32, 32), Rect(5, 7, 13, 13), all, Color::White, DRAWMODE_ADDITIVE, false},
        {"tinted additive", Rect(0, 0, 32, 32), Rect(3, 2, 9, 9), all, tint, DRAWMODE_ADDITIVE, false},
        {"tinted", Rect(0, 0, 32, 32), Rect(3, 2, 17, 11), all, tint, DRAWMODE_NORMAL, false},
        {"enlarged", Rect(0, 0, 32, 32), Rect(1, 1, 45, 50), all, Color::White, DRAWMODE_NORMAL, false},
        {"part of the source", Rect(4, 6, 20, 13), Rect(2, 3, 26, 7), all, tint, DRAWMODE_ADDITIVE, false},
        {"over the edges", Rect(0, 0, 32, 32), Rect(-6, 50, 21, 21), all, Color::White, DRAWMODE_NORMAL, false},
        {"clipped", Rect(0, 0, 32, 32), Rect(10, 10, 25, 25), Rect(17, 13, 9, 30), tint, DRAWMODE_NORMAL, false},
        {"large, drawn directly", Rect(0, 0, 32, 32), Rect(-3, -2, 66, 67), all, tint, DRAWMODE_ADDITIVE, false},
        {"mirrored", Rect(3, 0, 29, 32), Rect(4, 4, 19, 12), Rect(6, 0, 60, 60), tint, DRAWMODE_NORMAL, true},
        {"one pixel", Rect(0, 0, 32, 32), Rect(30, 30, 1, 1), all, Color::White, DRAWMODE_ADDITIVE, false},
    };
    // The soft sprite has partial alpha and the hard one only clear and opaque pixels, covering
    // both values of hasAlpha the blending formulas take.
    for (auto& src : {SoftSprite(32, 32), HardSprite(32, 32)}) {
        for (const auto& c : cases) {
            // The first draw makes the copy, the second its runs, the third
            // finds both.
            for (int draw = 0; draw < 3; ++draw) {
                // Each draw starts from a fresh backdrop and is compared with an identical one, so
                // one draw's pixels cannot leak into the next draw's check.
                auto dest = MixedBackdrop(60, 64);
                auto before = MixedBackdrop(60, 64);
                Stretch(*dest, *src, c);
                ASSERT_EQ(Pixels(*dest), Expected(*src, *before, c))
                    << c.name << (src->hasAlpha ? ", soft" : ", hard") << ", draw " << draw;
            }
        }
    }
}

// Stretches too big to keep are drawn by gathering the texels of several
// rows and blending them as one block: bands that fill up, bands broken by
// a row repeating the one above, rows too wide for a band, and clips.
TEST(NearestStretch, RowsGatheredInBandsLandLikeEachPixel) {
    // A 40 x 300 source and 150 x 420 backdrops give room for destinations up to 410 rows tall and
    // 140 columns wide.
    auto src = SoftSprite(40, 300);
    const Rect all(-1000, -1000, 3000, 3000);
    const Color tint(90, 200, 255, 128);
    const StretchCase cases[] = {
        {"shrunk: full bands", Rect(0, 0, 40, 300), Rect(2, 3, 60, 250), all, tint, DRAWMODE_NORMAL, false},
        {"enlarged: repeated rows", Rect(0, 0, 40, 300), Rect(1, 0, 50, 410), all, Color::White, DRAWMODE_NORMAL,
         false},
        {"clipped", Rect(3, 10, 30, 280), Rect(-5, -7, 61, 300), Rect(4, 33, 40, 170), tint, DRAWMODE_ADDITIVE, false},
        {"too wide for a band", Rect(0, 0, 40, 300), Rect(0, 5, 140, 90), all, tint, DRAWMODE_NORMAL, false},
        {"mirrored", Rect(0, 0, 40, 300), Rect(6, 2, 45, 320), all, Color::White, DRAWMODE_ADDITIVE, true},
    };
    for (const auto& c : cases) {
        auto dest = MixedBackdrop(150, 420);
        auto before = MixedBackdrop(150, 420);
        Stretch(*dest, *src, c);
        ASSERT_EQ(Pixels(*dest), Expected(*src, *before, c)) << c.name;
    }
}

TEST(NearestStretch, APictureDoesNotDependOnTheClip) {
    auto src = SoftSprite(32, 32);
    const StretchCase whole{
        "whole", Rect(0, 0, 32, 32), Rect(3, 4, 23, 19), Rect(0, 0, 40, 40), Color::White, DRAWMODE_NORMAL, false};
    auto once = MixedBackdrop(40, 40);
    Stretch(*once, *src, whole);
    auto pieces = MixedBackdrop(40, 40);
    // Strips start at 0, 7, ..., 35, and the last one runs past the 40-pixel image and is cut at
    // its edge. Matching the single draw means texels are chosen from the destination rectangle
    // alone, never from where the clip starts.
    for (int x = 0; x < 40; x += 7) {
        StretchCase strip = whole;
        strip.clip = Rect(x, 0, 7, 40);
        Stretch(*pieces, *src, strip);
    }
    EXPECT_EQ(Pixels(*pieces), Pixels(*once));
}

TEST(NearestStretch, ChangedSourcePixelsShowAtOnce) {
    auto src = SoftSprite(32, 32);
    const StretchCase c{"",   Rect(0, 0, 32, 32), Rect(0, 0, 16, 16), Rect(0, 0, 16, 16), Color::White, DRAWMODE_NORMAL,
                        false};
    // Two draws come first, so a third draw would find the kept copy and its runs if changing the
    // source did not discard them.
    for (int draw = 0; draw < 2; ++draw) {
        auto dest = MixedBackdrop(16, 16);
        Stretch(*dest, *src, c);
    }
    uint32_t* bits = src->GetBits();
    // Every source pixel becomes one opaque colour and the change is reported. With a white tint
    // in normal mode, each of the 16 x 16 covered pixels must then show exactly that colour.
    std::fill(bits, bits + 32 * 32, 0xFF123456u);
    src->BitsChanged();
    src->CommitBits();
    auto dest = MixedBackdrop(16, 16);
    Stretch(*dest, *src, c);
    EXPECT_EQ(Pixels(*dest), std::vector<uint32_t>(16 * 16, 0xFF123456u));
}

TEST(NearestStretch, KeptCopiesStayWithinTheirBounds) {
    auto src = SoftSprite(32, 32);
    // Each size from 1 to 64 is a different stretch of the same source, checked pixel by pixel, so
    // kept copies pile up on one image.
    for (int size = 1; size <= 64; ++size) {
        const StretchCase c{
            "", Rect(0, 0, 32, 32), Rect(2, 1, size, size), Rect(0, 0, 70, 70), Color::White, DRAWMODE_ADDITIVE, false};
        auto dest = MixedBackdrop(70, 70);
        auto before = MixedBackdrop(70, 70);
        Stretch(*dest, *src, c);
        ASSERT_EQ(Pixels(*dest), Expected(*src, *before, c)) << "size " << size;
    }
    // The kept copies hang off the source image itself. Their count must respect kMaxCopies, and
    // staying under 64 shows that not every size was kept.
    ASSERT_TRUE(src->scaledCopies);
    EXPECT_LE(src->scaledCopies->Count(), ScaledCopies::kMaxCopies);
    EXPECT_LT(src->scaledCopies->Count(), 64u);  // the budget of pixels let the oldest go
}

}  // namespace
}  // namespace Qorlu
