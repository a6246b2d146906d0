// SPDX-License-Identifier: GPL-3.0-or-later
// A level inside a whole headless game: the shell builds the board for a
// level path, and the board reaches the options and result dialogs.

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "game/board/game_board.h"
#include "game/physics/phys_body.h"
#include "game/screens/win_dialog.h"
#include "tests/game/field/board_test_support.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

// Builds on the whole-game fixture, which supplies the application, Step, AddPlayers and Profiles;
// these helpers load one level into it and run it.
class LevelInGame : public GameAppTest {
protected:
    // Seeding with 1 repeats the same spawns on every run; the dynamic_cast gives null when the
    // loaded board is not a CGameBoard, which each test asserts against first.
    CGameBoard* LoadLevel(const char* name) {
        SeedRand(1);
        return dynamic_cast<CGameBoard*>(app->LoadBoard(test::LevelFile(name), false));
    }
    // The predicate is checked before every step, so one that already holds costs no update; the
    // result is the predicate after at most maxUpdates steps.
    bool StepUntil(const std::function<bool()>& pred, int maxUpdates) {
        for (int i = 0; i < maxUpdates && !pred(); ++i) Step();
        return pred();
    }
};

TEST_F(LevelInGame, EscapeOpensTheOptionsInTheirLevelForm) {
    CGameBoard* board = LoadLevel("level_92.xml");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(StepUntil([&] { return board->State() == kStatePlay; }, 2000));
    board->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_TRUE(app->IsDialogOpen(kDialogOptions));
    EXPECT_EQ(board->State(), kStateMenuOpen);
}

TEST_F(LevelInGame, AWonLevelOpensTheWinDialogAndRecordsTheWin) {
    AddPlayers({L"Ann"});
    CGameBoard* board = LoadLevel("level_91.xml");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !board->GetField().Balls().empty(); }, 3000));
    // x 280 is where the scoring tests put a ball to land in the red basket, and level 91 asks for
    // one red ball, so this ball alone can win the level.
    board->GetField().Balls()[0]->Body()->SetPosition({280, 420});
    ASSERT_TRUE(StepUntil([&] { return board->IsWon(); }, 2000));
    EXPECT_TRUE(app->IsDialogOpen(kDialogWin));
    EXPECT_TRUE(board->IsPaused());
    EXPECT_TRUE(Profiles().IsLevelDone(91));
    // While the win dialog is open the board stays in play, paused.
    EXPECT_EQ(board->State(), kStatePlay) << "the level ends when the dialog closes";
}

}  // namespace
}  // namespace Qorlu
