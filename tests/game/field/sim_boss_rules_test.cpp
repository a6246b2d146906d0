// SPDX-License-Identifier: GPL-3.0-or-later
// The boss level's own rules through the simulator, on small levels of the
// test's own: bees that carry off every bomb leave the boss alive and the
// level lost, with no life taken on a level that keeps none; the giant's
// own ice balls hurt him when they come down on him.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

constexpr int kStartLives = 3;

class SimBossRules : public SimSession {
protected:
    // Writes the level into the scratch folder and plays it without a click,
    // writing the state every `step` ms up to `to`.
    void Play(const std::string& name, const std::string& levelXml, long to, long step) {
        const std::string level = (dir / (name + "_level_98.xml")).string();
        std::ofstream(level) << levelXml;
        std::string script;
        for (long t = step; t <= to; t += step)
            script += "at " + std::to_string(t) + " state {dir}/{name}_" + std::to_string(t) + ".json\n";
        script += "at " + std::to_string(to) + " quit\n";
        ASSERT_EQ(Run(name, script, "--draw-every 0 --level " + level), 0) << Output(name);
    }
    JsonValue At(const std::string& name, long t) const { return State(name + "_" + std::to_string(t) + ".json"); }
};

// Five bombs, bee waves of four every two seconds, and a boss too strong to
// fall to five bombs: the bees take bomb after bomb, more than the three
// lives a normal level would have.
TEST_F(SimBossRules, BeesThatCarryOffTheBombsLeaveTheLevelLostWithNoLifeTaken) {
    const std::string level = R"(<level board_size="big" boss_level="1" boss_number="2" boss_hp="20"
        balls_in_boss_level="5" bomb_ball_count_one_time="1" time_between_balls="3.5" bonus_count="0"
        fly_bee_spawn_time="2" fly_bee_count_one_time="4" fly_bee_count_one_time_prob="100"/>)";
    constexpr long kTo = 90000, kStep = 100;
    Play("stolen", level, kTo, kStep);

    int carryingSeen = 0, wasCarrying = 0;
    long lostAt = -1;
    for (long t = kStep; t <= kTo && lostAt < 0; t += kStep) {
        const JsonValue state = At("stolen", t);
        const JsonValue& board = LevelOf(state);
        ASSERT_FALSE(board.IsNull()) << "at " << t << " ms";
        ASSERT_EQ(board["lives"].Int(), kStartLives) << "a life went at " << t << " ms";
        ASSERT_FALSE(board["won"].Bool()) << "won at " << t << " ms with the boss alive";
        ASSERT_FALSE(DialogOpen(state, kDialogWinBoss)) << "at " << t << " ms";
        int carrying = 0;
        for (const JsonValue& bee : board["hazards"]["bees"].Items())
            carrying += !bee["carrying"].IsNull() && bee["carrying"].String() == "bomb";
        if (carrying > wasCarrying) carryingSeen += carrying - wasCarrying;
        wasCarrying = carrying;
        if (board["lost"].Bool()) lostAt = t;
    }
    ASSERT_GT(lostAt, 0) << "the level never ended";
    EXPECT_GE(carryingSeen, 4) << "fewer bombs stolen than a normal level has lives";

    const JsonValue end = At("stolen", lostAt);
    const JsonValue& board = LevelOf(end);
    EXPECT_EQ(board["boss"]["ballsLeft"].Int(), 0);
    EXPECT_GT(board["boss"]["hp"].Number(), 0.0);
    EXPECT_FALSE(board["boss"]["dead"].Bool());
    EXPECT_TRUE(DialogOpen(end, kDialogLoseBoss));
    EXPECT_NE(end["music"]["main"].String().find("defeat_melody"), std::string::npos);
}

// The giant keeps to the left lane, where balls from the left tubes come out
// of the grid untouched, and casts every four seconds; his ice balls are slow
// to burst, so they come down to him. The one bomb that falls at the start
// comes out on the right, far from him.
TEST_F(SimBossRules, TheGiantsOwnIceBallsHurtHimWhenTheyComeDownOnHim) {
    const std::string level = R"(<level board_size="big" boss_level="1" boss_number="6" boss_hp="20"
        boss_left_corner="230" boss_right_corner="240" boss_time_between_spells="4"
        balls_in_boss_level="5" bomb_ball_count_one_time="1" time_between_balls="1000" bonus_count="0"
        snow_ball_time_min="60" snow_ball_time_max="61"/>)";
    constexpr long kTo = 60000, kStep = 50;
    constexpr double kFullHp = 20, kLine = 478;
    Play("ice", level, kTo, kStep);

    long hitAt = -1;
    for (long t = kStep; t <= kTo && hitAt < 0; t += kStep) {
        const JsonValue& board = LevelOf(At("ice", t));
        ASSERT_FALSE(board.IsNull());
        if (board["boss"]["hp"].Number() < kFullHp) hitAt = t;
    }
    ASSERT_GT(hitAt, kStep) << "nothing hurt the giant in " << kTo << " ms";

    // Just before the hit: an ice ball over the giant, about to reach his
    // line, and no bomb anywhere near it.
    const JsonValue& before = LevelOf(At("ice", hitAt - kStep));
    const double left = before["boss"]["x"].Number() - 5, right = before["boss"]["x"].Number() + 85;
    bool iceComing = false;
    for (const JsonValue& ball : before["balls"].Items()) {
        const double x = ball["x"].Number(), y = ball["y"].Number();
        const bool over = x >= left && x <= right && y > kLine - 60;
        if (ball["kind"].String() == "ice") iceComing = iceComing || over;
        EXPECT_FALSE(ball["kind"].String() == "bomb" && y > kLine - 60) << "a bomb at " << x << ", " << y;
    }
    EXPECT_TRUE(iceComing) << "no ice ball over the giant before the hit at " << hitAt << " ms";
    EXPECT_EQ(LevelOf(At("ice", hitAt))["boss"]["hp"].Number(), kFullHp - 1);
}

}  // namespace
