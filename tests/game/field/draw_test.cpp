// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a level with stand-in pictures: every layer runs, balls land
// where they are, and the dimming darkens the field in the overlay pass.

#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

TEST(Drawing, EveryModeDrawsAndBallsSitOnTheirPositions) {
    SeedRand(1);
    PictureServices services;
    CGameBoard board(LevelFile("level_93.xml"), services);
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);

    board.Draw(&g);  // the sliding frame of the start
    for (int i = 0; i < 2000 && board.State() != kStatePlay; ++i) board.Update();
    ASSERT_EQ(board.State(), kStatePlay);
    for (const char* kind : {"red", "bonus", "ice", "fog", "bomb", "key"}) board.GetField().AddBall(300, 300, kind);
    board.GetField().Balls().back()->isMagnet = true;
    board.GetField().Balls()[0]->SetCollectTarget("red", 1.0f);
    board.GetField().AddFloatingText(400, 300, FloatingText::kLostLife, 0.5f);

    screen.Clear();
    board.Draw(&g);
    EXPECT_EQ(PixelAt(screen, 300, 300) >> 24, 0xFFu) << "a ball's picture covers its centre";
    // Medium board: the blue basket first, its top left at (280, 440).
    EXPECT_EQ(PixelAt(screen, 285, 445), 0xFFFFFFFFu) << "the basket layer";

    board.SetBoardState(kStateLevelEnd);
    board.Draw(&g);
    board.SetBoardState(kStatePlay);
    services.openDialogs[kDialogOptions] = true;
    for (int i = 0; i < 60; ++i) board.Update();
    EXPECT_FLOAT_EQ(board.Dims().Window(), Dimming::kMax);
    EXPECT_FLOAT_EQ(board.Dims().Play(), 0.0f) << "no dialog of the level's own";
    screen.Clear();
    board.Draw(&g);
    EXPECT_EQ(PixelAt(screen, 285, 445), 0xFFFFFFFFu) << "the darkening waits for the overlay pass";
    // The overlay pass, after the level's buttons and before any dialog window.
    board.DrawOverlay(&g);
    const uint32_t dimmed = PixelAt(screen, 285, 445);
    EXPECT_LT(dimmed & 0xFFu, 0xFFu) << "white under the dimming turns grey";
    EXPECT_GT(dimmed & 0xFFu, 0x80u);
}

// The bottle of bombs stands in the bottom plank: while the plank slides
// in (and out at the end) the bottle rides on it, never hanging in the air.
TEST(Drawing, TheBossBottleRidesOnTheSlidingBottomPlank) {
    SeedRand(1);
    class BottleServices : public PictureServices {
    public:
        BottleServices() {
            const std::vector<uint32_t> white(800 * 600, 0xFFFFFFFFu);
            bottle.SetBits(white.data(), 800, 600);
        }
        Image* GetImage(const std::string& path) override {
            return path == "images/mainmenu/gui/boss_bottle_top" ? &bottle : PictureServices::GetImage(path);
        }
        MemoryImage bottle;
    } services;
    CGameBoard board(LevelFile("level_94.xml"), services);
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    // The bottle's picture covers x 700 to 785 and y 478 to 596 of the
    // screen on a big board.
    constexpr int kGlassX = 740, kGlassTop = 478, kGlassY = 500;

    ASSERT_GT(board.Panels().bonus, 150.0f) << "the plank starts below the screen";
    board.Draw(&g);
    EXPECT_NE(PixelAt(screen, kGlassX, kGlassY), 0xFFFFFFFFu) << "no bottle where the plank has not come yet";

    for (int i = 0; i < 2000 && board.Panels().bonus > 60.0f; ++i) board.Update();
    const int slide = int(board.Panels().bonus);
    ASSERT_GT(slide, 10) << "still sliding in";
    screen.Clear();
    board.Draw(&g);
    EXPECT_EQ(PixelAt(screen, kGlassX, kGlassTop + slide + 2), 0xFFFFFFFFu) << "the bottle comes with the plank";
    EXPECT_NE(PixelAt(screen, kGlassX, kGlassTop + slide - 3), 0xFFFFFFFFu) << "and not ahead of it";

    for (int i = 0; i < 2000 && board.State() != kStatePlay; ++i) board.Update();
    ASSERT_EQ(board.State(), kStatePlay);
    screen.Clear();
    board.Draw(&g);
    EXPECT_EQ(PixelAt(screen, kGlassX, kGlassY), 0xFFFFFFFFu) << "in play the bottle stands in its place";
}

}  // namespace
}  // namespace Qorlu::test
