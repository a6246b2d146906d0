// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/menu_sky.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

std::unique_ptr<MemoryImage> Picture(int w, int h, uint32_t seed, bool opaque) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t mixed = uint32_t(i) * 2654435761u ^ seed;
        const uint32_t alpha = opaque ? 255 : (i / 7) % 3 == 0 ? 0 : mixed >> 24;
        pixels[i] = alpha << 24 | (mixed & 0xFFFFFF);
    }
    auto picture = std::make_unique<MemoryImage>();
    picture->SetBits(pixels.data(), w, h);
    return picture;
}

// The layers drawn one after another, as the menu did before it kept them.
void DrawInTurn(Graphics& g, const std::array<Image*, 4>& layers, const std::array<Image*, 3>& clouds,
                const std::array<int, 3>& cloudX) {
    if (layers[0]) g.DrawImage(layers[0], 0, 0);
    for (size_t i = 0; i < 3; ++i) {
        if (!clouds[i]) continue;
        g.DrawImage(clouds[i], cloudX[i], 0);
        g.DrawImage(clouds[i], cloudX[i] + clouds[i]->GetWidth(), 0);
    }
    for (size_t i = 1; i < 4; ++i)
        if (layers[i]) g.DrawImage(layers[i], 0, 0);
}

// Frame after frame the kept sky shows what drawing the layers in turn
// shows: as the clouds drift, when they stand still, after the pictures
// change, and with a sky that does not cover the screen (drawn directly).
TEST(MenuSky, ShowsWhatDrawingTheLayersInTurnShows) {
    auto sky = Picture(800, 600, 1, true);
    auto seeThroughSky = Picture(800, 600, 2, false);
    auto hills1 = Picture(800, 600, 3, false), hills2 = Picture(800, 600, 4, false),
         hills3 = Picture(800, 600, 5, false);
    auto cloud1 = Picture(800, 200, 6, false), cloud2 = Picture(800, 150, 7, false),
         cloud3 = Picture(800, 180, 8, false);
    const std::array<Image*, 3> clouds{cloud1.get(), cloud2.get(), cloud3.get()};
    const std::array<Image*, 4> layers{sky.get(), hills1.get(), hills2.get(), hills3.get()};
    const std::array<Image*, 4> thinSky{seeThroughSky.get(), hills1.get(), hills2.get(), hills3.get()};
    const std::array<Image*, 4> noHills{sky.get(), nullptr, hills2.get(), nullptr};
    struct Frame {
        const std::array<Image*, 4>* layers;
        std::array<int, 3> cloudX;
    };
    const Frame frames[] = {
        {&layers, {0, 0, 0}},       {&layers, {-1, 0, 0}},     {&layers, {-1, 0, 0}},      {&layers, {-2, -1, -300}},
        {&noHills, {-2, -1, -300}}, {&layers, {-5, -1, -301}}, {&thinSky, {-5, -1, -301}}, {&layers, {-799, -400, -2}},
    };
    MenuSky kept;
    auto screen = Picture(800, 600, 9, true);
    for (size_t f = 0; f < std::size(frames); ++f) {
        // Over what the screen held, which a see-through sky lets show.
        auto expected = std::make_unique<MemoryImage>();
        expected->SetBits(screen->bits.data(), 800, 600);
        Graphics direct(expected.get());
        DrawInTurn(direct, *frames[f].layers, clouds, frames[f].cloudX);
        Graphics g(screen.get());
        kept.Draw(g, *frames[f].layers, clouds, frames[f].cloudX);
        EXPECT_EQ(screen->bits, expected->bits) << "frame " << f;
    }
}

}  // namespace
}  // namespace Qorlu
