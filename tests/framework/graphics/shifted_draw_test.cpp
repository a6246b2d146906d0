// Sub-pixel draws: every pixel against the bilinear sample of its centre
// and the blending rules written out plainly.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/texture_sampler.h"
#include "blend_reference.h"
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
        const uint32_t alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : uint32_t(i * 37) & 0xFF;
        pixels.push_back(alpha << 24 | (uint32_t(i) * 2654435761u >> 8));
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

struct ShiftCase {
    const char* name;
    float x, y;
    Rect srcRect;
    Rect clip;
    Color color;
    int drawMode;
};

TEST(ShiftedDraw, EveryPixelIsTheSampleOfItsCentre) {
    const Rect all(0, 0, 40, 30);
    const Color tint(200, 255, 90, 160);
    const ShiftCase cases[] = {
        {"right and down", 5.3f, 4.7f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
        {"only across", 7.25f, 3.0f, Rect(0, 0, 13, 11), all, tint, DRAWMODE_NORMAL},
        {"only down", 2.0f, 6.6f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_ADDITIVE},
        {"left of the edge", -4.4f, -2.85f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
        {"past the far edge", 33.9f, 24.1f, Rect(0, 0, 13, 11), all, tint, DRAWMODE_ADDITIVE},
        {"part of the picture", 10.6f, 9.2f, Rect(3, 2, 7, 8), all, Color::White, DRAWMODE_NORMAL},
        {"clipped", 6.45f, 5.55f, Rect(0, 0, 13, 11), Rect(9, 7, 5, 4), tint, DRAWMODE_NORMAL},
        {"out of sight", -20.5f, 3.5f, Rect(0, 0, 13, 11), all, Color::White, DRAWMODE_NORMAL},
    };
    auto src = Glyph(13, 11);
    for (const auto& c : cases) {
        auto dest = MixedBackdrop(40, 30);
        auto expected = Pixels(*dest);
        dest->BltF(src.get(), c.x, c.y, c.srcRect, c.clip, c.color, c.drawMode);

        const Texture texture{src->GetBits() + c.srcRect.y * 13 + c.srcRect.x, 13, c.srcRect.width, c.srcRect.height};
        for (int y = c.clip.y; y < c.clip.y + c.clip.height; ++y) {
            for (int x = c.clip.x; x < c.clip.x + c.clip.width; ++x) {
                const int64_t u = std::llround((x + 0.5 - double(c.x)) * 65536.0);
                const int64_t v = std::llround((y + 0.5 - double(c.y)) * 65536.0);
                uint32_t& d = expected[size_t(y) * 40 + size_t(x)];
                d = ReferenceDraw(texture.Bilinear<TextureEdge::Transparent>(u, v), d, c.color, c.drawMode, true);
            }
        }
        EXPECT_EQ(Pixels(*dest), expected) << c.name;
    }
}

}  // namespace
}  // namespace Qorlu
