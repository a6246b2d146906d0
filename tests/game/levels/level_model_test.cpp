// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/levels/level_sheet.h"

namespace Qorlu {
namespace {

class LevelModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorlu-levels-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string PathOf(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
};

// Board size, survival flag and steps come from the base file; the
// level-wide values from the variant of the difficulty.
TEST_F(LevelModelTest, BaseAndVariantSelection) {
    Write("level_7.xml", R"(<level board_size="small" background="base" bonus_count="2"/>)");
    Write("level_7_easy.xml", R"(<level board_size="medium" survive="1" background="easy" bonus_count="5"/>)");
    struct Case {
        int difficulty;
        const char* background;
        int bonusCount;
    };
    const Case cases[] = {
        {0, "easy", 5},
        {1, "base", 2},
        {5, "base", 2},
        // No hard file: every level-wide value keeps its default.
        {2, "background_01", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        LevelTimings timings;
        LevelModel level(PathOf("level_7.xml"), c.difficulty);
        level.ReadBoardSize();
        level.ReadSurvive();
        level.LoadLevelSettings(timings);
        EXPECT_EQ(level.state.settings.boardSize, BoardSize::Small);
        EXPECT_FALSE(level.state.settings.survive);
        EXPECT_EQ(level.state.settings.background, c.background);
        EXPECT_EQ(level.state.settings.bonusCount, c.bonusCount);
        EXPECT_EQ(level.LevelNumberText(), "7");
        EXPECT_EQ(level.LevelNumber(), 7);
    }
}

// A player's level named like a campaign level is none of them: no number,
// so none of the campaign's own lessons, stories or fields; its files read
// as any level's.
TEST_F(LevelModelTest, APlayersLevelIsNeverACampaignLevel) {
    for (const char* name : {"level_1.xml", "level_2.xml", "level_3.xml", "level_6.xml", "lagoon_15.xml", "x_35.xml"}) {
        SCOPED_TRACE(name);
        Write(name, R"(<level board_size="small" background="own"/>)");
        const LevelModel campaign(PathOf(name), 1);
        EXPECT_NE(campaign.LevelNumber(), 0);
        LevelModel level(PathOf(name), 1, LevelOrigin::Player);
        level.ReadBoardSize();
        LevelTimings timings;
        level.LoadLevelSettings(timings);
        EXPECT_EQ(level.LevelNumber(), 0);
        EXPECT_EQ(level.LevelNumberText(), "");
        EXPECT_FALSE(level.OpensWithIntroduction());
        EXPECT_FALSE(level.IntroducesBees());
        EXPECT_FALSE(level.IntroducesSpecialSpell());
        EXPECT_FALSE(level.IsLagoon());
        EXPECT_FALSE(level.EndsCampaign());
        EXPECT_EQ(level.state.settings.boardSize, BoardSize::Small);
        EXPECT_EQ(level.state.settings.background, "own");
    }
}

// The board's look is what its own file names. The campaign's files leave
// it unsaid, so levels 15 and 35 have theirs by their number; a player's
// level (a copy of either, say) has only what its file names. A value the
// range table does not take changes nothing.
TEST_F(LevelModelTest, TheBoardsLookComesFromItsFileOrACampaignLevelsNumber) {
    struct Case {
        const char* name;
        LevelOrigin origin;
        const char* attributes;
        bool lagoon;
        int rowsLeftOut;
    };
    const Case cases[] = {
        {"level_15.xml", LevelOrigin::Game, R"(board_size="medium")", true, 0},
        {"level_35.xml", LevelOrigin::Game, R"(board_size="big")", false, 2},
        // Level 35 leaves rows out only on the big board its file gives.
        {"level_35.xml", LevelOrigin::Game, R"(board_size="small")", false, 0},
        {"level_14.xml", LevelOrigin::Game, "", false, 0},
        {"level_15.xml", LevelOrigin::Player, R"(board_size="medium")", false, 0},
        {"level_35.xml", LevelOrigin::Player, "", false, 0},
        // Named, the file's look counts whatever the number.
        {"Lagoon copy.xml", LevelOrigin::Player, R"(lagoon="1" brick_rows_left_out="2")", true, 2},
        {"level_15.xml", LevelOrigin::Game, R"(lagoon="0" brick_rows_left_out="3")", false, 3},
        {"level_35.xml", LevelOrigin::Game, R"(brick_rows_left_out="0")", false, 0},
        {"level_3.xml", LevelOrigin::Game, R"(board_size="small" lagoon="1" brick_rows_left_out="4")", true, 4},
        // Malformed or out of range: the look stays as the number gives it.
        {"level_15.xml", LevelOrigin::Game, R"(lagoon="yes" brick_rows_left_out="-2")", true, 0},
        {"level_35.xml", LevelOrigin::Game, R"(lagoon="2" brick_rows_left_out="5")", false, 2},
        {"mine.xml", LevelOrigin::Player, R"(lagoon="1.0" brick_rows_left_out="1e1")", false, 0},
        {"mine.xml", LevelOrigin::Player, R"(lagoon=" 1" brick_rows_left_out="99999999999")", false, 0},
        {"mine.xml", LevelOrigin::Player, R"(lagoon="" brick_rows_left_out="two")", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.attributes);
        Write(c.name, std::string("<level ") + c.attributes + "/>");
        LevelModel level(PathOf(c.name), 1, c.origin);
        level.ReadBoardSize();
        EXPECT_EQ(level.state.settings.look.lagoon, c.lagoon);
        EXPECT_EQ(level.state.settings.look.bottomBrickRowsLeftOut, c.rowsLeftOut);
        // The lagoon holds a monster, never baskets: its water line would
        // hold every ball above them.
        EXPECT_FALSE(level.IsLagoon());
        EXPECT_FALSE(level.HasBottomPlank());
        level.state.settings.boss.isBossLevel = 1;
        EXPECT_EQ(level.IsLagoon(), c.lagoon);
        EXPECT_EQ(level.HasBottomPlank(), c.lagoon);
        // The workshop reads a level's board as its board does.
        const std::optional<LevelDesign> design = ReadLevelDesign(PathOf(c.name), c.origin);
        ASSERT_TRUE(design);
        EXPECT_EQ(design->look, level.state.settings.look);
        EXPECT_EQ(design->boardSize, level.state.settings.boardSize);
    }
}

// A campaign level's file that is missing or broken still plays with its
// number's look, as before the look was a file's to name.
TEST_F(LevelModelTest, AMissingCampaignFileKeepsItsNumbersLook) {
    Write("level_35.xml", R"(<level board_size="big" lagoon="1")");
    for (const char* name : {"level_15.xml", "level_35.xml"}) {
        SCOPED_TRACE(name);
        LevelModel level(PathOf(name), 1);
        level.ReadBoardSize();
        EXPECT_EQ(level.state.settings.look.lagoon, std::string(name) == "level_15.xml");
        EXPECT_EQ(level.state.settings.look.bottomBrickRowsLeftOut, std::string(name) == "level_35.xml" ? 2 : 0);
    }
}

TEST_F(LevelModelTest, MissingVariantLeavesTheMusicAlone) {
    Write("level_3.xml", R"(<level music="m"/>)");
    LevelTimings timings;
    LevelModel level(PathOf("level_3.xml"), 2);
    MusicCues cues = level.LoadLevelSettings(timings);
    EXPECT_FALSE(cues.playMain);
    EXPECT_EQ(cues.second, SecondMusic::Keep);
}

TEST_F(LevelModelTest, MissingOrBrokenFilesKeepDefaults) {
    Write("level_4.xml", R"(<level board_size="small" survive="1" <step_01/>)");
    for (const char* name : {"level_4.xml", "level_5.xml"}) {
        SCOPED_TRACE(name);
        LevelTimings timings;
        LevelModel level(PathOf(name), 1);
        level.ReadBoardSize();
        level.ReadSurvive();
        level.LoadLevelSettings(timings);
        level.LoadStep(true, timings);
        EXPECT_EQ(level.state.settings.boardSize, BoardSize::Big);
        EXPECT_FALSE(level.state.settings.survive);
        EXPECT_EQ(level.state.settings.background, "background_01");
        EXPECT_EQ(level.state.settings.points, 150);
        // The step number moves on even though nothing could be read.
        EXPECT_EQ(level.state.stepNumber, 1);
    }
}

// The board reads the next step whenever the score reaches the current
// step's points; past the last step it keeps trying the next number.
TEST_F(LevelModelTest, SurvivalStepsInOrder) {
    std::string path = Write("survival_big.xml", R"(<level survive="1" board_size="big" background="sbg">
        <step_01 points="200" time_between_balls="2" bonus_balls_rate="25"/>
        <step_02 points="500" time_between_balls="1"/>
      </level>)");
    LevelTimings timings;
    LevelModel level(path, 0);
    level.ReadBoardSize();
    level.ReadSurvive();
    ASSERT_TRUE(level.state.settings.survive);
    level.LoadStep(true, timings);
    level.ApplySurvivalNeeds();
    level.ComputeSpawnRates(TotalNeeded(level.state.settings.needBalls));
    EXPECT_EQ(level.LevelNumberText(), "big");
    EXPECT_EQ(level.state.stepNumber, 1);
    EXPECT_EQ(level.state.settings.background, "sbg");
    EXPECT_EQ(level.state.settings.points, 200);
    EXPECT_EQ(level.state.ballTimer, 1.5f);
    EXPECT_EQ(level.state.counters.bonusRate, 25);
    EXPECT_EQ(level.state.counters.bonusCountdown, 25);

    // Steps are re-read from the file on disk only once.
    std::filesystem::remove(path);
    level.LoadStep(false, timings);
    EXPECT_EQ(level.state.stepNumber, 2);
    EXPECT_EQ(level.state.settings.points, 500);
    EXPECT_EQ(level.state.settings.timeBetweenBalls, 1.0f);
    EXPECT_EQ(level.state.ballTimer, 1.5f);

    level.LoadStep(false, timings);
    level.LoadStep(false, timings);
    EXPECT_EQ(level.state.stepNumber, 4);
    EXPECT_EQ(level.state.settings.points, 500);
}

TEST_F(LevelModelTest, SurvivalNeedsByBoardSize) {
    struct Case {
        const char* size;
        std::map<std::string, int> needs;
    };
    const Case cases[] = {
        {"big", {{"blue", 10}, {"green", 10}, {"red", 10}, {"yellow", 10}}},
        {"medium", {{"blue", 10}, {"green", 10}, {"red", 10}}},
        {"small", {{"blue", 10}, {"green", 10}, {"red", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        LevelModel level(Write("survival.xml", std::string(R"(<level board_size=")") + c.size + R"("/>)"), 1);
        level.ReadBoardSize();
        level.state.settings.needBalls["purple"] = 3;
        level.ApplySurvivalNeeds();
        EXPECT_EQ(level.state.settings.needBalls, c.needs);
    }
}

// A campaign level end to end: needs summed, rates spread over them.
TEST_F(LevelModelTest, CampaignLevelSpawnRates) {
    std::string path = Write("level_9.xml", R"(<level snow_balls_count="3" key_count="2" magnete_ball_every_n_balls="6">
        <NeedBalls><b color="red" count="10"/><b color="green" count="12"/><b color="blue" count="8"/></NeedBalls>
      </level>)");
    LevelTimings timings;
    LevelModel level(path, 1);
    level.LoadLevelSettings(timings);
    level.ComputeSpawnRates(TotalNeeded(level.state.settings.needBalls));
    const SpawnCounters& c = level.state.counters;
    EXPECT_EQ(c.bonusRate, 3);
    EXPECT_EQ(c.bonusCountdown, 3);
    EXPECT_EQ(c.snowRate, 10);
    EXPECT_EQ(c.fogRate, 10000);
    EXPECT_EQ(c.keyRate, 15);
    EXPECT_EQ(c.keyCountdown, 15);
    EXPECT_EQ(c.magnetCountdown, 6);
}

TEST(LevelTimingsGlobal, StartsAtTheStartValues) {
    const LevelTimings& timings = GlobalLevelTimings();
    EXPECT_EQ(timings.snowBallTimeMin, 1.0f);
    EXPECT_EQ(timings.fogTime, 4.5f);
    EXPECT_EQ(timings.fogChangeSpellsCount, 8);
    EXPECT_EQ(timings.autoFreezeTimeMax, 8.0f);
    EXPECT_EQ(timings.bossUleySpawnTime, 22.0f);
    EXPECT_EQ(&GlobalLevelTimings(), &timings);
}

// Each level that does something of its own answers for that alone; the
// rest, survival boards included, for nothing.
TEST(LevelModelQueriesTest, OnlyItsOwnLevelAnswersEachQuery) {
    struct Case {
        const char* path;
        bool introduction, bees, specialSpell, lagoon, last;
    };
    const Case cases[] = {
        {"data/levels/level_2.xml", true, false, false, false, false},
        {"data/levels/level_3.xml", false, true, false, false, false},
        {"data/levels/level_6.xml", false, false, true, false, false},
        {"data/levels/level_15.xml", false, false, false, true, false},
        {"data/levels/level_35.xml", false, false, false, false, true},
        {"data/levels/level_1.xml", false, false, false, false, false},
        {"data/levels/level_25.xml", false, false, false, false, false},
        {"data/levels/survival_big.xml", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        LevelModel level(c.path, 1);
        // Each as a monster level, as the lagoon's is: the water holds a
        // monster, never baskets.
        level.state.settings.boss.isBossLevel = 1;
        EXPECT_EQ(level.OpensWithIntroduction(), c.introduction) << c.path;
        EXPECT_EQ(level.IntroducesBees(), c.bees) << c.path;
        EXPECT_EQ(level.IntroducesSpecialSpell(), c.specialSpell) << c.path;
        EXPECT_EQ(level.IsLagoon(), c.lagoon) << c.path;
        EXPECT_EQ(level.HasBottomPlank(), c.lagoon) << c.path;
        EXPECT_EQ(level.EndsCampaign(), c.last) << c.path;
    }
}

// The bosses are asked by what they do; a boss number on a level without a
// boss means nothing.
TEST(LevelModelQueriesTest, TheBossSettingsNameTheirBossesBehaviour) {
    struct Case {
        int isBossLevel, number;
        bool plank, swaps;
    };
    const Case cases[] = {
        {1, 4, true, false}, {1, 7, false, true}, {1, 2, false, false}, {0, 4, false, false}, {0, 7, false, false},
    };
    for (const Case& c : cases) {
        LevelModel level("data/levels/level_20.xml", 1);
        level.state.settings.boss.isBossLevel = c.isBossLevel;
        level.state.settings.boss.number = c.number;
        EXPECT_EQ(level.HasBottomPlank(), c.plank) << c.number << " on a boss level: " << c.isBossLevel;
        EXPECT_EQ(level.state.settings.boss.SwapsBombsForHealth(), c.swaps) << c.number;
    }
}

}  // namespace
}  // namespace Qorlu
