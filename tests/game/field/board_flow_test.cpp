// SPDX-License-Identifier: GPL-3.0-or-later
// The board's modes over whole runs: the start sequence, game speed, the
// menu, and levels played to a win and to a loss.

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "game/app/board_kind.h"
#include "game/physics/phys_body.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

// The start sequence runs in a fixed order. The field panel waits off screen at -600 for about 200
// updates while the start help shows. The field then slides to 0, then the bonus panel slides from
// 350, then the side panel slides from 350. Each panel starts its slide only once the one before
// has landed. Play begins with no ball spawned yet.
TEST(StartSequence, WaitsThenSlidesFieldBonusAndSidePanelsInTurn) {
    BoardFixture f("level_91.xml");
    f.Run(199);
    EXPECT_FLOAT_EQ(f.board->Panels().field, -600.0f);
    EXPECT_EQ(f.board->State(), kStateStartHelp);
    // RunUntil tests the condition before each update, so a limit of 3 allows at most three more
    // updates for the show sound to play.
    EXPECT_TRUE(f.RunUntil([&] { return f.services.Played(std::string("sounds/interface/013_game_field_show")); }, 3));
    EXPECT_TRUE(f.RunUntil([&] { return f.board->Panels().field == 0.0f; }, 250));
    EXPECT_FLOAT_EQ(f.board->Panels().bonus, 350.0f);
    EXPECT_TRUE(f.RunUntil([&] { return f.board->Panels().bonus == 0.0f; }, 150));
    EXPECT_FLOAT_EQ(f.board->Panels().side, 350.0f);
    EXPECT_TRUE(f.RunUntil([&] { return f.board->State() == kStatePlay; }, 150));
    EXPECT_FLOAT_EQ(f.board->Panels().side, 0.0f);
    EXPECT_EQ(f.board->Spawner().Count(), 0);
}

// At 100 updates a second, reaching half speed in about 50 updates is half a second. The speed
// then holds at 0.5 for at least 900 more updates and is back at 1.0 within the 200 after that.
TEST(GameSpeed, SlowMotionReachesHalfSpeedInHalfASecondAndReturns) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    f.board->Speed().StartSlowMotion();
    int ticks = 0;
    // The 200-update cap ends the loop if the speed never falls, so the count check fails instead
    // of hanging.
    while (f.board->Speed().Value() > 0.5f && ticks < 200) {
        f.board->Update();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 50, 1);
    f.Run(900);
    EXPECT_FLOAT_EQ(f.board->Speed().Value(), 0.5f);
    f.Run(200);
    EXPECT_FLOAT_EQ(f.board->Speed().Value(), 1.0f);
}

// Key aiming drives the speed to 0 in about 50 updates. After that neither the ball nor the
// spawner moves for 300 updates, and returning to play sets the ball moving again.
TEST(GameSpeed, AimingAKeyFreezesTheField) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    Ball* ball = f.board->GetField().AddBall(280, 20, "red");
    f.board->SetBoardState(kStateKeyAim);
    int ticks = 0;
    while (f.board->Speed().Value() > 0.0f && ticks < 200) {
        f.board->Update();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 50, 1);
    const float x = ball->x, y = ball->y;
    const int spawns = f.board->Spawner().Count();
    f.Run(300);
    EXPECT_FLOAT_EQ(ball->x, x);
    EXPECT_FLOAT_EQ(ball->y, y);
    EXPECT_EQ(f.board->Spawner().Count(), spawns);
    f.board->SetBoardState(kStatePlay);
    f.Run(30);
    // Any move of the ball during the 30 updates changes the sum of its coordinates.
    EXPECT_NE(ball->x + ball->y, x + y);
}

// Escape opens the non-survival form of the options dialog and halts the field. Closing the dialog
// passes through the menu-closed state for one update before play resumes, and no board is loaded.
TEST(Menu, EscapeOpensTheOptionsAndClosingReturnsToTheMode) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    f.board->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(f.board->State(), kStateMenuOpen);
    EXPECT_FALSE(f.services.optionsSurvivalForm);
    const float y = f.board->GetField().AddBall(300, 100, "red")->y;
    f.Run(50);
    EXPECT_FLOAT_EQ(f.board->GetField().Balls().back()->y, y);  // nothing moves behind the menu
    // RecordingServices reports a dialog as open while it sits in this map, so clearing it stands
    // for the player closing the options.
    f.services.openDialogs.clear();
    f.board->OnOptionsClosed();
    EXPECT_EQ(f.board->State(), kStateMenuClosed);
    f.Run(1);
    EXPECT_EQ(f.board->State(), kStatePlay);
    EXPECT_TRUE(f.services.loadedBoards.empty());
}

// Each menu command is tried first during play, where it must change nothing, and then with the
// menu open. It leaves through the menu-closed state, waits for the options dialog to close, and
// loads its board only once the process-wide screen fade is idle.
TEST(Menu, CommandsLeaveOnceTheFadeIsOver) {
    struct Case {
        void (CGameBoard::*action)();
        std::string board;  // empty: the board loads itself again
    };
    for (const Case& tc : {Case{&CGameBoard::MenuToMainMenu, kMainMenuPath}, Case{&CGameBoard::MenuToMap, kMapPath},
                           Case{&CGameBoard::MenuRestart, ""}}) {
        BoardFixture f("level_92.xml");
        ASSERT_TRUE(f.ReachPlay());
        (f.board.get()->*tc.action)();
        EXPECT_EQ(f.board->State(), kStatePlay) << "only while the menu is open";
        f.board->OnKeyDown(KEYCODE_ESCAPE);
        (f.board.get()->*tc.action)();
        EXPECT_EQ(f.board->State(), kStateMenuClosed);
        f.Run(5);
        EXPECT_TRUE(f.services.loadedBoards.empty()) << "the options dialog is still open";
        f.services.openDialogs.clear();
        ASSERT_TRUE(f.RunUntil([&] { return !f.services.loadedBoards.empty(); }, 300));
        EXPECT_TRUE(GetScreenFade().IsIdle());
        // A case with an empty board is the restart, which loads the same level file again.
        EXPECT_EQ(f.services.loadedBoards[0], tc.board.empty() ? LevelFile("level_92.xml") : tc.board);
    }
}

TEST(WholeLevel, OneBallDroppedIntoItsBasketWinsAndLeavesForTheMap) {
    BoardFixture f("level_91.xml");
    ASSERT_TRUE(f.ReachPlay());
    // Wait for the spawner's first ball before moving it.
    ASSERT_TRUE(f.RunUntil([&] { return !f.board->GetField().Balls().empty(); }, 200));
    // The scripted drop: the ball falls straight into the red basket.
    f.board->GetField().Balls()[0]->Body()->SetPosition({280, 420});
    // One red ball completes this level: score 100, no life lost, spawning stopped.
    ASSERT_TRUE(f.RunUntil([&] { return f.board->GetField().IsLevelComplete(); }, 300));
    EXPECT_EQ(f.board->GetField().Score(), 100);
    EXPECT_EQ(f.board->GetField().Lives(), 3);
    EXPECT_TRUE(f.board->GetField().SpawningStopped());

    // IsWon only comes true after the win timer passes 1.5. The win dialog then records level 91
    // with the score and counters, and RecordingServices reports it closed at once.
    ASSERT_TRUE(f.RunUntil([&] { return f.board->IsWon(); }, 300));
    EXPECT_GT(f.board->WinTimer(), 1.5f);
    EXPECT_EQ(f.services.wonLevel, 91);
    EXPECT_EQ(f.services.wonScore, 100);
    EXPECT_EQ(f.services.wonCounters.lives, 3);
    EXPECT_EQ(f.services.wonCounters.locksTotal, 0);
    EXPECT_TRUE(f.services.Played(kSoundWin));
    EXPECT_EQ(f.board->State(), kStateLevelEnd);

    // After the win, the board slides its panels out (side to 300, field to -600) and reports the
    // level to the map as a first win.
    ASSERT_TRUE(f.RunUntil([&] { return f.services.mapLevel != -1; }, 1500));
    EXPECT_EQ(f.services.mapLevel, 91);
    EXPECT_TRUE(f.services.mapFirstWin) << "the level had not been won before";
    EXPECT_FLOAT_EQ(f.board->Panels().side, 300.0f);
    EXPECT_FLOAT_EQ(f.board->Panels().field, -600.0f);
}

// Starting the win banner directly is enough to win this boss level. Only the boss dialog is
// opened, so the level-win fields keep their -1 defaults.
TEST(WholeLevel, BossLevelWonOpensTheBossWinNotTheLevelWin) {
    BoardFixture f("level_94.xml");  // boss number 3
    ASSERT_TRUE(f.ReachPlay());
    f.board->Banners().win.Start();
    ASSERT_TRUE(f.RunUntil([&] { return f.board->IsWon(); }, 20000));
    EXPECT_EQ(f.services.wonBossLevel, 94);
    EXPECT_EQ(f.services.wonBossNumber, 3);
    EXPECT_EQ(f.services.wonLevel, -1) << "a boss level records no medal, score or awards";
    EXPECT_TRUE(f.services.Played(kSoundWin));
    EXPECT_EQ(f.board->State(), kStateLevelEnd);
}

// Drops every spawned red ball beside the basket row until the level is lost.
bool LoseBalls(BoardFixture& f, int maxUpdates) {
    // Every ball still above y 400 that has a body is moved beside the basket row before each
    // update. This repeats until the level is lost or the update limit runs out, and the result
    // says which happened.
    for (int i = 0; i < maxUpdates && !f.board->IsLost(); ++i) {
        for (const auto& ball : f.board->GetField().Balls())
            if (ball->y < 400 && ball->Body()) ball->Body()->SetPosition({225, 420});
        f.board->Update();
    }
    return f.board->IsLost();
}

// Losing a ball with no life left drives the lives to -1. The board then pauses, opens the lose
// dialog, switches to the defeat music and plays the life-loss sound.
TEST(WholeLevel, LosingABallWithNoLifeLeftLosesTheLevelNotWinsIt) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    ASSERT_TRUE(LoseBalls(f, 6000));
    EXPECT_EQ(f.board->GetField().Lives(), -1);
    EXPECT_FALSE(f.board->IsWon());
    EXPECT_TRUE(f.board->IsPaused());
    EXPECT_TRUE(f.services.IsDialogOpen(kDialogLose));
    EXPECT_EQ(f.services.music.back(), "sounds/interface/defeat_melody.ogg");
    EXPECT_TRUE(f.services.Played(std::string("sounds/interface/035_dec_life")));

    // The lose dialog's restart.
    f.board->SetPaused(false);
    // The restart from the lose dialog loads the level file exactly once.
    f.board->Restart();
    EXPECT_EQ(f.services.loadedBoards, (std::vector<std::string>{LevelFile("level_92.xml")}));
}

// Three red balls judged at (230, 470) each cost a life and are removed, leaving 0 lives and an
// empty field. A fourth red ball then costs the last life while three green balls are still
// falling.
TEST(WholeLevel, LastLifeLostWhileBallsFallMakesThemVanishInTurn) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    for (int i = 0; i < 3; ++i) {
        f.board->GetField().AddBall(230, 470, "red");
        f.board->GetField().JudgeBasketRow();
        f.Run(1);
    }
    ASSERT_EQ(f.board->GetField().Lives(), 0);
    ASSERT_TRUE(f.board->GetField().Balls().empty());
    // VanishTimer returns a reference to a shared setting. Setting it to 0.3 makes the expected
    // count 30 + 30 + 30 = 90 updates at 100 a second.
    VanishTimer() = 0.3f;
    for (float y : {100.0f, 130.0f, 160.0f}) f.board->GetField().AddBall(300, y, "green");
    f.board->GetField().AddBall(230, 470, "red");  // the fatal one, killed by the judgement below
    f.board->GetField().JudgeBasketRow();
    ASSERT_EQ(f.board->GetField().Balls().size(), 4u);
    int updates = 0;
    while (!f.board->GetField().Balls().empty() && updates < 500) {
        f.board->Update();
        ++updates;
    }
    EXPECT_NEAR(updates, 90, 3);  // three balls 0.3 s apart, the first after 0.3 s
    f.Run(1);
    // Spawning has stopped one update after the field empties, but the loss itself arrives only
    // within the following 400 updates.
    EXPECT_TRUE(f.board->GetField().SpawningStopped());
    EXPECT_FALSE(f.board->IsLost());
    ASSERT_TRUE(f.RunUntil([&] { return f.board->IsLost(); }, 400));
    EXPECT_FALSE(f.board->IsWon());
}

// The survival level has four needed colours. Reaching 200 points moves it to step 2 after one
// update, with 1.5 s between balls.
TEST(Survival, StepsFollowTheScoreAndTheEndShowsTheResult) {
    BoardFixture f("survival_big.xml");
    EXPECT_TRUE(f.board->IsSurvival());
    EXPECT_EQ(f.board->Level().state.settings.needBalls.size(), 4u);
    ASSERT_TRUE(f.ReachPlay());
    EXPECT_EQ(f.board->Level().state.stepNumber, 1);
    f.board->GetField().AddScore(200);
    f.Run(1);
    EXPECT_EQ(f.board->Level().state.stepNumber, 2);
    EXPECT_FLOAT_EQ(f.board->Level().state.settings.timeBetweenBalls, 1.5f);

    f.board->GetField().AddBall(280, 470, "red");
    f.board->GetField().JudgeBasketRow();
    // A survival basket never grows its count, so the level cannot be completed.
    EXPECT_EQ(f.board->GetField().Collected("red"), 0);  // counts never grow: no win
    EXPECT_FALSE(f.board->GetField().IsLevelComplete());

    // Losing the survival game never starts the win banner. It opens the stats for the "big"
    // board, and the result reported within 1500 updates carries the field's score.
    ASSERT_TRUE(LoseBalls(f, 8000));
    EXPECT_FALSE(f.board->Banners().win.IsStarted());
    EXPECT_EQ(f.services.statsBoardSize, "big");
    ASSERT_TRUE(f.RunUntil([&] { return f.services.survivalScore != -1; }, 1500));
    EXPECT_EQ(f.services.survivalScore, f.board->GetField().Score());
}

// In survival, escape opens the survival form of the options. The map command ends the game as a
// loss once the dialog has closed and one update has run.
TEST(Survival, TheMenuStopCommandEndsTheGame) {
    BoardFixture f("survival_big.xml");
    ASSERT_TRUE(f.ReachPlay());
    f.board->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_TRUE(f.services.optionsSurvivalForm);
    f.board->MenuToMap();
    f.services.openDialogs.clear();
    f.Run(1);
    EXPECT_TRUE(f.board->IsLost());
    EXPECT_EQ(f.board->State(), kStateLevelEnd);
}

// With three-letter banners, a click shortens the start banner to at most 25 updates. A click
// during the win banner pushes the win timer to at least 1000, so the next update wins.
TEST(Mouse, ClicksCutTheBannersShort) {
    BoardFixture f("level_91.xml", 1, true);
    ASSERT_TRUE(f.ReachPlay());
    f.Run(30);
    ASSERT_TRUE(f.board->Banners().start.IsShowing());
    // While the start banner shows, the ball timer stays at 0.1.
    EXPECT_NEAR(f.board->Level().state.ballTimer, 0.1f, 1e-6f) << "the spawner waits for the banner";
    f.board->OnMouseDown(400, 300, 1);
    EXPECT_TRUE(f.RunUntil([&] { return f.board->Banners().start.IsFinished(); }, 25));

    f.board->Banners().win.Start();
    f.Run(1);
    f.board->OnMouseDown(400, 300, 1);
    EXPECT_GE(f.board->WinTimer(), 1000.0f);
    f.Run(1);
    EXPECT_TRUE(f.board->IsWon());
}

}  // namespace
}  // namespace Qorlu::test
