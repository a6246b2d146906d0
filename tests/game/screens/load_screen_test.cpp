// SPDX-License-Identifier: GPL-3.0-or-later
// The load screen on a headless game without the data pack: with no logo
// pictures the curtain opens on the title at once, and the continue button
// waits for loading to complete and for the completion flash.

#include <gtest/gtest.h>

#include "game/app/game_app.h"
#include "game/screens/load_screen_board.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

class LoadScreenTest : public GameAppTest {
protected:
    CLoadScreen* Screen() const { return dynamic_cast<CLoadScreen*>(app->CurrentBoard()); }
};

// The curtain opens by 1.5 a step (170 steps), the flash rises and falls by 7
// (74 steps), then 30 button frames play at 0.3 a step (100 steps).
TEST_F(LoadScreenTest, ContinueWaitsForLoadingAndTheFlash) {
    CLoadScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->LogosDone()) << "no logo pictures: nothing to show";

    Step(400);
    EXPECT_EQ(screen->CurtainAlpha(), 0.0f);
    EXPECT_EQ(screen->FlashAlpha(), 0.0f) << "no flash before loading completes";
    EXPECT_FALSE(screen->IsContinueShown());

    screen->OnLoadingComplete();
    Step(37);
    EXPECT_GT(screen->FlashAlpha(), 250.0f);
    Step(37);
    EXPECT_EQ(screen->FlashAlpha(), 0.0f);
    EXPECT_FALSE(screen->IsContinueShown());
    Step(95);
    EXPECT_FALSE(screen->IsContinueShown()) << "the button frames are still playing";
    EXPECT_EQ(app->Music().CurrentPath(), "");
    Step(10);
    EXPECT_TRUE(screen->IsContinueShown());
    EXPECT_EQ(app->Music().CurrentPath(), "music\\menu_theme.ogg");
}

TEST_F(LoadScreenTest, AKeyLeavesOutTheFlashAndTheButtonFrames) {
    CLoadScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Step(10);
    screen->OnKeyDown('A');
    EXPECT_EQ(screen->CurtainAlpha(), 0.0f);
    Step(50);
    EXPECT_FALSE(screen->IsContinueShown()) << "loading is not done yet";

    screen->OnLoadingComplete();
    Step(1);
    EXPECT_TRUE(screen->IsContinueShown());
    EXPECT_EQ(screen->FlashAlpha(), 0.0f);
    EXPECT_EQ(app->Music().CurrentPath(), "music\\menu_theme.ogg");
}

TEST_F(LoadScreenTest, ContinueClosesTheCurtainOnTheMainMenu) {
    CLoadScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->OnLoadingComplete();
    Step(400);
    ASSERT_TRUE(screen->IsContinueShown());

    screen->OnButtonRelease(CLoadScreen::kContinueButtonId);
    Step(100);  // the curtain closes by 2.5 a step
    EXPECT_EQ(app->CurrentBoard(), screen);
    EXPECT_GT(screen->CurtainAlpha(), 245.0f);
    Step(5);
    ASSERT_NE(app->CurrentBoard(), screen);
    EXPECT_EQ(app->CurrentBoard()->GetKind(), BoardKind::MainMenu);
}

}  // namespace
}  // namespace Qorlu
