// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "framework/widgets/button_widget.h"
#include "game/app/board_kind.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/menu_board.h"
#include "game/screens/options_dialog.h"
#include "game/screens/profile_dialogs.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

class MenuBoardTest : public GameAppTest {
protected:
    // chosenSurvivalSize is static and outlives each board, so every test starts from size 1;
    // without this, a size left by SurvivalSizeArrowsWrap would change what
    // LockedSizeDisablesStart gets after one press of Next (it expects 2).
    MenuBoardTest() { CMenuBoard::chosenSurvivalSize = 1; }
    // The board is taken off the widget manager before it is deleted, so the manager holds no
    // pointer to a freed board; a test that deletes the menu itself sets menu to nullptr so this
    // step is skipped.
    ~MenuBoardTest() override {
        if (menu) {
            app->GetWidgetManager()->RemoveChild(menu);
            delete menu;
        }
    }
    // The board reads the players' progress when it is built, so tests add players and medals
    // first (SurvivalLocksFollowProgress shows a medal added later is not seen until survival is
    // pressed).
    CMenuBoard* Build() {
        menu = new CMenuBoard(kMainMenuPath);
        app->GetWidgetManager()->AddChild(menu);
        return menu;
    }
    // Updates until cond holds; the number of updates it took, or -1.
    template <typename Cond>
    int StepUntil(Cond cond, int limit = 5000) {
        // cond is checked before each update, so the result is 0 when it already holds; after
        // limit updates without it the result is -1, which callers can compare against to fail
        // instead of hanging.
        for (int n = 0; n < limit; ++n) {
            if (cond()) return n;
            Step();
        }
        return -1;
    }
    CMenuBoard* menu = nullptr;
};

// Winning level 10 opens only size 1; the medal for level 20 is added after Build, so size 2 stays
// locked until the survival button reads the progress again.
TEST_F(MenuBoardTest, SurvivalLocksFollowProgressWhenBuiltAndWhenSurvivalIsPressed) {
    AddPlayers({L"Mira"});
    Profiles().AddMedal("10", "level_complete_flag");
    Build();
    EXPECT_TRUE(menu->IsSurvivalUnlocked(1));
    EXPECT_FALSE(menu->IsSurvivalUnlocked(2));
    EXPECT_FALSE(menu->IsSurvivalUnlocked(3));

    Profiles().AddMedal("20", "level_complete_flag");
    EXPECT_FALSE(menu->IsSurvivalUnlocked(2)) << "taken when built";
    StepUntil([&] { return menu->MainButtons().AllHome(); });
    menu->OnButtonRelease(CMenuBoard::kSurvivalButton);
    EXPECT_TRUE(menu->IsSurvivalUnlocked(2)) << "and again when survival is pressed";
    EXPECT_EQ(menu->GetCommand(), Command::ToSurvive);
}

TEST_F(MenuBoardTest, LockedSizeDisablesStart) {
    AddPlayers({L"Mira"});
    Profiles().AddMedal("10", "level_complete_flag");
    Build();
    // Only level 10 is won, so Next moves to size 2, which is locked: Start is disabled and
    // pressing it anyway chooses no level; Prev returns to size 1, whose Start gives the small
    // level's path.
    menu->OnButtonRelease(CMenuBoard::kSurvivalButton);
    menu->OnButtonRelease(CMenuBoard::kSurvivalNextButton);
    Step();
    EXPECT_EQ(CMenuBoard::chosenSurvivalSize, 2);
    EXPECT_TRUE(menu->Button(CMenuBoard::kSurvivalStartButton)->disabled);
    menu->OnButtonRelease(CMenuBoard::kSurvivalStartButton);
    EXPECT_TRUE(menu->SurvivalLevelPath().empty());
    menu->OnButtonRelease(CMenuBoard::kSurvivalPrevButton);
    Step();
    EXPECT_FALSE(menu->Button(CMenuBoard::kSurvivalStartButton)->disabled);
    menu->OnButtonRelease(CMenuBoard::kSurvivalStartButton);
    EXPECT_EQ(menu->SurvivalLevelPath(), "data/levels/survival_small.xml");
    EXPECT_TRUE(menu->GetCommand().empty());
}

TEST_F(MenuBoardTest, SurvivalSizeArrowsWrap) {
    AddPlayers({L"Mira"});
    Build();
    menu->OnButtonRelease(CMenuBoard::kSurvivalButton);
    // Starting from size 1 (set by the fixture), Next goes 2, 3 and wraps to 1; Prev from 1 wraps
    // to 3.
    const int next[] = {2, 3, 1};
    for (int expected : next) {
        menu->OnButtonRelease(CMenuBoard::kSurvivalNextButton);
        EXPECT_EQ(CMenuBoard::chosenSurvivalSize, expected);
    }
    menu->OnButtonRelease(CMenuBoard::kSurvivalPrevButton);
    EXPECT_EQ(CMenuBoard::chosenSurvivalSize, 3);
}

TEST_F(MenuBoardTest, DifficultyArrowsWrap) {
    AddPlayers({L"Mira"});
    Build();
    struct Press {
        int button;
        int difficulty;
    };
    // The profile's difficulty starts at 1 and runs 0 to 2: right gives 2, right again wraps to 0,
    // left from 0 wraps to 2, left again gives 1.
    for (const Press& p : {Press{CMenuBoard::kDifficultyRightButton, 2}, Press{CMenuBoard::kDifficultyRightButton, 0},
                           Press{CMenuBoard::kDifficultyLeftButton, 2}, Press{CMenuBoard::kDifficultyLeftButton, 1}}) {
        menu->OnButtonRelease(p.button);
        EXPECT_EQ(Profiles().ActiveProfile()->difficulty, p.difficulty);
    }
}

TEST_F(MenuBoardTest, OptionsOpenOnceTheCascadeIsOutAndButtonsReturnAfter) {
    AddPlayers({L"Mira"});
    Build();
    // The slowest button starts 1200 pixels out and moves 6 per update, so 1200 / 6 = 200 updates
    // until all are home.
    const int home = StepUntil([&] { return menu->MainButtons().AllHome(); });
    EXPECT_EQ(home, 200) << "the quit button from 1200 at 6 pixels per update";

    menu->OnButtonRelease(CMenuBoard::kOptionsButton);
    // The adventure press comes while the options command is pending, so the command stays
    // StartOptions.
    menu->OnButtonRelease(CMenuBoard::kAdventureButton);
    EXPECT_EQ(menu->GetCommand(), Command::StartOptions) << "presses are ignored while a command is pending";
    const int out = StepUntil([&] { return app->FindDialog(kDialogOptions) != nullptr; });
    // The buttons have to slide out first; the dialog appears after 7 * 16 + 67 = 179 updates.
    EXPECT_EQ(out, 7 * 16 + 67);
    Step();
    EXPECT_GT(menu->Darkening(), 0.0f) << "the menu darkens under the dialog";

    auto* options = dynamic_cast<COptionsDialog*>(app->FindDialog(kDialogOptions));
    Step(120);
    // Called directly in place of the dialog's OK button before the dialog is closed.
    menu->OnOptionsClosed();  // what the dialog's OK calls on the current board
    options->Close();
    Step(10);
    // Ten updates after closing, the first button is still at offset 400: the buttons only start
    // back once the dialog is gone, and the command clears when they are home.
    EXPECT_EQ(menu->MainButtons().Offset(0), 400.0f) << "the buttons wait for the dialog to go";
    StepUntil([&] { return menu->GetCommand().empty(); });
    EXPECT_TRUE(menu->MainButtons().AllHome());
    EXPECT_EQ(app->FindDialog(kDialogOptions), nullptr);
}

TEST_F(MenuBoardTest, SurvivalBackSlidesThePanelOutAndTheButtonsIn) {
    AddPlayers({L"Mira"});
    Build();
    StepUntil([&] { return menu->MainButtons().AllHome(); });
    menu->OnButtonRelease(CMenuBoard::kSurvivalButton);
    // Waits until the results panel has arrived at offset 0 and the survival parts are in place;
    // by then every main button must be out.
    StepUntil([&] { return menu->ResultsPanelOffset() == 0.0f && menu->SurvivalParts().AllHome(); });
    EXPECT_TRUE(menu->MainButtons().AllOut());
    menu->OnButtonRelease(CMenuBoard::kSurvivalBackButton);
    EXPECT_TRUE(menu->GetCommand().empty());
    EXPECT_GE(StepUntil([&] { return menu->MainButtons().AllHome(); }), 0);
    EXPECT_TRUE(menu->SurvivalParts().AllOut());
}

TEST_F(MenuBoardTest, SurvivalResultOpensOnThePanelAndLightsItsRow) {
    AddPlayers({L"Mira"});
    Profiles().AddBestResult("small", 500, 61);
    Profiles().AddBestResult("small", 300, 30);
    Build();
    // The table holds 500 in 61 s and 300 in 30 s, so the shown result 300/30 is the second row,
    // index 1, ranked "2. ".
    menu->ShowSurvivalResult(L"Mira", 300, 30);
    EXPECT_EQ(menu->GetCommand(), Command::ToSurvive);
    EXPECT_TRUE(menu->MainButtons().AllOut()) << "the buttons do not slide again";
    // The panel starts 600 pixels out and arrives after 200 updates (3 per update); the row is lit
    // only on arrival, so after 199 updates there is still no highlight.
    EXPECT_EQ(menu->ResultsPanelOffset(), 600.0f);
    Step(199);
    EXPECT_EQ(menu->HighlightedRow(), -1);
    Step();
    EXPECT_EQ(menu->ResultsPanelOffset(), 0.0f);
    EXPECT_EQ(menu->HighlightedRow(), 1);
    // Rank as one record, then "Mira", "300" and "0:30" character by character.
    ASSERT_EQ(menu->Sparkle().Records().size(), 1u + 4u + 3u + 4u);
    EXPECT_EQ(menu->Sparkle().Records()[0].text, L"2. ");
    EXPECT_FLOAT_EQ(menu->Sparkle().Records()[3].phase, -0.9f);
    Step(300);
    EXPECT_EQ(menu->HighlightedRow(), 1) << "the sparkle starts once";

    // Changing the size shows another table, so the highlight is cleared at once.
    menu->OnButtonRelease(CMenuBoard::kSurvivalNextButton);
    EXPECT_EQ(menu->HighlightedRow(), -1);
}

TEST_F(MenuBoardTest, QuitAndEscapeAskBeforeTheGameEnds) {
    AddPlayers({L"Mira"});
    Build();
    StepUntil([&] { return menu->MainButtons().AllHome(); });
    auto question = [&] { return dynamic_cast<CConfirmDialog*>(app->FindDialog(kDialogConfirm)); };

    // Escape opens the confirm dialog, and Escape inside it answers no; two updates let it close,
    // and no shutdown is requested.
    menu->OnKeyDown(KEYCODE_ESCAPE);
    ASSERT_NE(question(), nullptr) << "Escape in the menu asks whether to quit";
    question()->OnKeyDown(KEYCODE_ESCAPE);
    Step(2);
    EXPECT_EQ(question(), nullptr) << "Escape again answers no";
    EXPECT_EQ(app->shutdownRequests, 0);

    menu->OnButtonRelease(CMenuBoard::kQuitButton);
    ASSERT_NE(question(), nullptr) << "so does the quit button";
    EXPECT_EQ(app->shutdownRequests, 0);
    question()->OnButtonRelease(CConfirmDialog::kYesButton);
    Step(2);
    EXPECT_EQ(app->shutdownRequests, 1);

    // Pressing options sets a pending command, and while it is pending Escape opens no question.
    menu->OnButtonRelease(CMenuBoard::kOptionsButton);
    menu->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(question(), nullptr) << "no question while the menu is on its way to the options";
}

// Deleting the menu while its quit question is open must also take that dialog away.
TEST_F(MenuBoardTest, TheQuitQuestionGoesWithTheMenu) {
    AddPlayers({L"Mira"});
    Build();
    menu->OnKeyDown(KEYCODE_ESCAPE);
    ASSERT_NE(app->FindDialog(kDialogConfirm), nullptr);
    app->GetWidgetManager()->RemoveChild(menu);
    delete menu;
    menu = nullptr;
    EXPECT_EQ(app->FindDialog(kDialogConfirm), nullptr) << "the next screen is not asked whether to quit";
    Step();
}

// With no player, the create-user dialog opens after one update; closing it, even with the user
// manager shown, brings it back on the next update, and the user manager does not stay.
TEST_F(MenuBoardTest, WithoutPlayersTheCreateDialogOpensAndStays) {
    Build();
    Step();
    ASSERT_NE(app->FindDialog(kDialogCreateUser), nullptr);
    ShowUserManager();
    app->CloseDialog(kDialogCreateUser);
    Step();
    EXPECT_NE(app->FindDialog(kDialogCreateUser), nullptr) << "reopened while no player exists";
    EXPECT_EQ(app->FindDialog(kDialogUserManager), nullptr);
}

}  // namespace
}  // namespace Qorlu
