// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/app/screen_fade.h"

namespace Qorlu {
namespace {

// Counts Update calls until the fade goes idle; the 1000 cap makes a fade that never finishes fail
// on the count instead of hanging the test.
int UpdatesUntilIdle(ScreenFade& fade) {
    int updates = 0;
    while (!fade.IsIdle() && updates < 1000) {
        fade.Update();
        ++updates;
    }
    return updates;
}

TEST(ScreenFadeTest, FadeInAndOutTakeTheirTimes) {
    ScreenFade fade;
    EXPECT_TRUE(fade.IsIdle());
    fade.StartFadeIn();
    EXPECT_EQ(fade.GetAlpha(), 255.0f);
    EXPECT_EQ(fade.GetState(), ScreenFade::FadingIn);
    // 255 in steps of 2: about 1.3 s at 100 updates a second.
    EXPECT_EQ(UpdatesUntilIdle(fade), 128);
    EXPECT_EQ(fade.GetAlpha(), 0.0f);

    fade.StartFadeOut();
    EXPECT_FALSE(fade.IsIdle());
    // 255 in steps of 4: about 0.64 s.
    EXPECT_EQ(UpdatesUntilIdle(fade), 64);
    EXPECT_EQ(fade.GetAlpha(), 255.0f);

    // Idle keeps its alpha: the screen stays black until the next board.
    fade.Update();
    EXPECT_EQ(fade.GetAlpha(), 255.0f);
}

TEST(ScreenFadeTest, DrawsBlackWithItsAlpha) {
    const struct {
        float alpha;
        uint32_t expected;  // over a white screen
    } cases[] = {
        {255.0f, 0xFF000000}, {0.0f, 0xFFFFFFFF}, {400.0f, 0xFF000000},  // clamped
    };
    // Each case fills an 800x600 screen with white, draws at its alpha and checks two corners and
    // the centre.
    for (const auto& c : cases) {
        MemoryImage screen;
        const std::vector<uint32_t> white(800 * 600, 0xFFFFFFFFu);
        screen.SetBits(white.data(), 800, 600);
        Graphics g(&screen);
        ScreenFade fade;
        fade.DrawWithAlpha(&g, c.alpha);
        EXPECT_EQ(screen.GetPixel(0, 0), c.expected) << c.alpha;
        EXPECT_EQ(screen.GetPixel(799, 599), c.expected) << c.alpha;
        EXPECT_EQ(screen.GetPixel(400, 300), c.expected) << c.alpha;
    }

    MemoryImage screen;
    const std::vector<uint32_t> white(800 * 600, 0xFFFFFFFFu);
    screen.SetBits(white.data(), 800, 600);
    Graphics g(&screen);
    ScreenFade fade;
    fade.DrawWithAlpha(&g, 128.0f);
    // At half alpha over white, the pixel's low byte should land near the midpoint, with room left
    // for rounding.
    const uint32_t grey = screen.GetPixel(400, 300) & 0xFF;
    EXPECT_GT(grey, 100u);
    EXPECT_LT(grey, 140u);
}

}  // namespace
}  // namespace Qorlu
