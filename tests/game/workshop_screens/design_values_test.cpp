// SPDX-License-Identifier: GPL-3.0-or-later
// A level's values by their keys: the steps a stepper takes through a range,
// and what is stored or refused, without a panel around them.

#include <gtest/gtest.h>

#include "game/workshop_screens/design_values.h"

namespace Qorlu {
namespace {

using Value = std::optional<std::string>;

struct StepCase {
    const char* key;
    Value from;
    int direction;
    Value to;
};

// Numbers go by a step that suits their range, onto its grid, stop at the
// ends and pass "off" below the low end where the range has one; choices
// go round, through "left out" where the file may leave them out.
TEST(DesignValues, SteppersWalkTheRange) {
    const StepCase cases[] = {
        {"speed_multipler", "1", 1, "1.1"},
        {"speed_multipler", "2", 1, "2"},
        {"speed_multipler", "0.3", -1, "0.3"},
        {"time_between_balls", "2.3", 1, "2.5"},
        {"time_between_balls", "2.3", -1, "2"},
        {"fly_bee_spawn_time", "-1", 1, "3"},
        {"fly_bee_spawn_time", "3", -1, "-1"},
        {"fly_bee_spawn_time", "-1", -1, "-1"},
        {"fly_bee_spawn_time", "4", -1, "3"},
        {"magnete_ball_every_n_balls", "2", -1, "-1"},
        {"balls_in_boss_level", "1", 1, "10"},
        {"balls_in_boss_level", "500", 1, "500"},
        {"boss_hp", std::nullopt, 1, "1"},
        {"boss_hp", std::nullopt, -1, "200"},
        {"board_size", "small", 1, "big"},
        {"lagoon", "0", 1, "1"},
        {"lagoon", "1", 1, "1"},
        {"brick_rows_left_out", "0", -1, "0"},
        {"brick_rows_left_out", "3", 1, "4"},
        {"brick_rows_left_out", "4", 1, "4"},
        {"music2", std::nullopt, 1, "music/level_1.ogg"},
        {"music2", "music/level_1.ogg", -1, std::nullopt},
        {"spell_name_after_key", "empty", -1, "hammer"},
        {"start_dialog", "a.xml", 1, "a.xml"},
    };
    for (const StepCase& c : cases) {
        const LevelValueRange* range = DesignValueRange(c.key);
        ASSERT_TRUE(range) << c.key;
        EXPECT_EQ(SteppedValue(*range, c.from, c.direction, MayBeUnnamed(c.key)), c.to)
            << c.key << " from " << c.from.value_or("(left out)") << " by " << c.direction;
    }
}

TEST(DesignValues, OnlyValuesTheRangeTakesAreStored) {
    LevelDesign design;
    EXPECT_FALSE(WriteDesignValue(design, 1, "bonus_count", "51"));
    EXPECT_FALSE(WriteDesignValue(design, 1, "bonus_count", "1e1")) << "the game would read 1";
    EXPECT_FALSE(WriteDesignValue(design, 1, "bonus_count", std::nullopt)) << "a count is never left out";
    EXPECT_FALSE(WriteDesignValue(design, 1, "no_such_key", "1"));
    EXPECT_FALSE(WriteDesignValue(design, 3, "bonus_count", "5")) << "three difficulties";
    EXPECT_FALSE(WriteDesignValue(design, 1, "NeedBalls.purple", "4")) << "no basket";
    EXPECT_FALSE(WriteDesignValue(design, 1, BonusSlotKey(8), "freeze")) << "eight pockets";
    EXPECT_EQ(design, LevelDesign());
    EXPECT_TRUE(WriteDesignValue(design, 2, "bonus_count", "50"));
    EXPECT_EQ(design.sheets[2].settings.bonusCount, 50);
}

// The board's look is one for the three difficulties, as the board size is:
// whichever difficulty is edited, the design's look changes. The lagoon
// counts where a monster stands in it.
TEST(DesignValues, TheBoardsLookIsTheDesigns) {
    LevelDesign design;
    EXPECT_EQ(ReadDesignValue(design, 0, "lagoon"), Value("0"));
    EXPECT_EQ(ReadDesignValue(design, 2, "brick_rows_left_out"), Value("0"));
    EXPECT_FALSE(DesignValueApplies(design, 0, "lagoon"));
    EXPECT_FALSE(StepDesignValue(design, 0, "lagoon", 1));
    LevelSheet monster;
    monster.settings.boss.isBossLevel = 1;
    design.sheets[0] = monster;
    EXPECT_TRUE(DesignValueApplies(design, 0, "lagoon"));
    EXPECT_TRUE(StepDesignValue(design, 0, "lagoon", 1));
    EXPECT_TRUE(WriteDesignValue(design, 2, "brick_rows_left_out", "2"));
    EXPECT_EQ(design.look, (BoardLook{true, 2}));
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        EXPECT_EQ(ReadDesignValue(design, difficulty, "lagoon"), Value("1"));
        EXPECT_EQ(ReadDesignValue(design, difficulty, "brick_rows_left_out"), Value("2"));
        EXPECT_EQ(design.sheets[difficulty], difficulty == 0 ? monster : LevelSheet());
    }
    // Rows left out take their locks and ice along, on every difficulty.
    design.sheets[0].settings.lockedBricks = {{1, 5}, {1, 6}};
    design.sheets[2].settings.frozenLines = {5, 6};
    EXPECT_TRUE(WriteDesignValue(design, 1, "brick_rows_left_out", "3"));
    EXPECT_EQ(design.sheets[0].settings.lockedBricks, (std::vector<BrickCell>{{1, 5}}));
    EXPECT_EQ(design.sheets[2].settings.frozenLines, std::vector<int>{5});
    EXPECT_FALSE(WriteDesignValue(design, 1, "brick_rows_left_out", "5"));
    EXPECT_FALSE(WriteDesignValue(design, 1, "lagoon", "yes"));
    EXPECT_FALSE(WriteDesignValue(design, 1, "lagoon", std::nullopt));
    EXPECT_EQ(design.look, (BoardLook{true, 3}));
}

}  // namespace
}  // namespace Qorlu
