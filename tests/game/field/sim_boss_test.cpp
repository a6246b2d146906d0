// SPDX-License-Identifier: GPL-3.0-or-later
// Every boss level through the simulator: the automatic player beats each
// boss by clicks alone, and a player who aims at nothing (who only frees a
// wedged ball, as anyone would) loses once the bombs run out, with the boss
// lose dialog open.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

// Every fifth campaign level is a boss level; the win test expects each to field boss number level
// / 5, so level 5 gives 1 and level 35 gives 7.
constexpr int kBossLevels[] = {5, 10, 15, 20, 25, 30, 35};

class SimBossTest : public SimSession {
protected:
    // Runs the level at the given difficulty with nothing drawn, appends `how` as extra flags, and
    // returns the state written to "<name>.json" at the run's end. A failed exit is only an
    // EXPECT, so the state is still read; if it is missing, the callers' null check on the board
    // stops the case.
    JsonValue Play(const std::string& name, int level, int difficulty, const std::string& how) {
        const std::string extra = "--level data/levels/level_" + std::to_string(level) + ".xml --difficulty " +
                                  std::to_string(difficulty) + " --draw-every 0 --state " +
                                  (dir / (name + ".json")).string() + " " + how;
        EXPECT_EQ(Run(name, "", extra), 0) << Output(name);
        return State(name + ".json");
    }
};

TEST_F(SimBossTest, TheAutomaticPlayerBeatsEveryBossOnNormal) {
    for (int level : kBossLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string name = "won" + std::to_string(level);
        // Difficulty 1 is normal, and the automatic player gets up to 900 s to win.
        const JsonValue state = Play(name, level, 1, "--autoplay --seconds 900");
        EXPECT_NE(Output(name).find(": won after"), std::string::npos) << Output(name);
        const JsonValue board = LevelOf(state);
        ASSERT_FALSE(board.IsNull()) << Output(name);
        EXPECT_TRUE(board["won"].Bool());
        const JsonValue boss = board["boss"];
        EXPECT_EQ(boss["number"].Int(), level / 5);
        // A beaten boss must be at exactly zero hp, not below it.
        EXPECT_EQ(boss["hp"].Number(), 0.0);
        EXPECT_TRUE(boss["dead"].Bool());
        EXPECT_TRUE(DialogOpen(state, kDialogWinBoss));
        EXPECT_FALSE(DialogOpen(state, kDialogLoseBoss));
    }
}

TEST_F(SimBossTest, AnIdlePlayerLosesWhenTheBombsRunOut) {
    for (int level : kBossLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string name = "idle" + std::to_string(level);
        // The idle skill clicks at nothing, so the bombs run out well within the 600 s limit.
        const JsonValue state = Play(name, level, 1, "--autoplay --skill idle --seconds 600");
        const JsonValue board = LevelOf(state);
        ASSERT_FALSE(board.IsNull()) << Output(name);
        EXPECT_TRUE(board["lost"].Bool());
        const JsonValue boss = board["boss"];
        EXPECT_EQ(boss["ballsLeft"].Int(), 0);
        EXPECT_GT(boss["hp"].Number(), 0.0);
        EXPECT_FALSE(boss["dead"].Bool());
        EXPECT_TRUE(DialogOpen(state, kDialogLoseBoss));
        EXPECT_FALSE(DialogOpen(state, kDialogWinBoss));
        // The lose dialog comes with the defeat melody on the main music channel.
        EXPECT_NE(state["music"]["main"].String().find("defeat_melody"), std::string::npos);
    }
}

}  // namespace
