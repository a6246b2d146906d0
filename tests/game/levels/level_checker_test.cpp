// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_checker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/levels/level_limits.h"
#include "game/levels/level_path.h"

namespace Qorlu {
namespace {

// Each fault's Describe() is joined with newlines. An empty result means no faults, and a failed
// check prints them all.
std::string Faults(const std::vector<LevelFault>& faults) {
    std::string text;
    for (const LevelFault& fault : faults) text += fault.Describe() + "\n";
    return text;
}

// Campaign levels 1 to 35 under QORLU_SOURCE_DIR must open and report no fault.
TEST(LevelChecker, EveryCampaignFileIsClean) {
    for (int number = 1; number <= 35; ++number) {
        const std::string path =
            std::string(QORLU_SOURCE_DIR) + "/content/data/levels/level_" + std::to_string(number) + ".xml";
        const LevelCheck check = CheckLevel(path);
        EXPECT_TRUE(check.opened) << path;
        EXPECT_EQ(Faults(check.faults), "") << path;
    }
}

// One planted fault per file: the line it is on and words of the message.
TEST(LevelChecker, NamesEachPlantedFaultWithItsLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"<level\n  bonus_count=\"4\"\n  wobble=\"3\"/>", 3, "unknown key \"wobble\""},
        {"<level\n  time_between_balls=\"0.1\"/>", 2, "\"time_between_balls\" is \"0.1\"; the game plays 1 to 15"},
        {"<level speed_multipler=\"fast\"/>", 1, "the game plays 0.3 to 2"},
        {"<level key_count=\"2.5\"/>", 1, "a whole number from 0 to 20"},
        {"<level fly_bee_spawn_time=\"1\"/>", 1, "-1 (off) or 3 to 120"},
        {"<level fly_bee_spawn_time=\"nan\"/>", 1, "fly_bee_spawn_time"},
        {"<level background=\"background_99\"/>", 1, "one of background_00,"},
        {"<level>\n<NeedBalls>\n<ball color=\"red\" count=\"3\"/>\n<ball color=\"purple\" count=\"3\"/>\n"
         "</NeedBalls></level>",
         4, "colour \"purple\" has no basket"},
        {"<level><NeedBalls><ball color=\"red\" count=\"500\"/></NeedBalls></level>", 1, "count of \"red\""},
        {"<level>\n<LockedBricks><brick x=\"4\" y=\"1\"/></LockedBricks></level>", 2, "where the board has no brick"},
        {"<level>\n<frozen_lines line_1=\"9\"/></level>", 2, "frozen row \"9\""},
        {"<level><BonusSlots>\n<slot name=\"fireball\"/></BonusSlots></level>", 2, "holds \"fireball\", no spell"},
        {"<level>\n\n<Bees/></level>", 3, "unknown element <Bees>"},
        {"<level snow_ball_time_min=\"3\"\n snow_ball_time_max=\"2\"/>", 2, "is below \"snow_ball_time_min\""},
        {"<level board_size=\"huge\"/>", 1, "one of big, medium, small"},
        {"<level lagoon=\"yes\"/>", 1, "\"lagoon\" is \"yes\"; the game plays a whole number from 0 to 1"},
        {"<level brick_rows_left_out=\"5\"/>", 1, "a whole number from 0 to 4"},
        {"<level start_tip=\"300 420 arrow_9\"/>", 1, "four words"},
        {"<level bonus_count=\"3\" bonus_count=\"4\"/>", 1, "broken XML"},
        {"<level>\n<NeedBalls>\n<ball color=\"red\" count=\"3\">\n</NeedBalls></level>", 4, "broken XML"},
        {"<board/>", 1, "the root element is <board>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Checked as a board file, so there is no other board to compare the text against.
        const LevelFileCheck check = CheckLevelFile("mine.xml", c.text, LevelFileRole::Board);
        ASSERT_EQ(check.faults.size(), 1u) << Faults(check.faults);
        EXPECT_EQ(check.faults[0].file, "mine.xml");
        EXPECT_EQ(check.faults[0].line, c.line);
        EXPECT_NE(check.faults[0].what.find(c.says), std::string::npos) << Faults(check.faults);
    }
}

TEST(LevelChecker, ADifficultyFileIsCheckedAgainstItsBoardsSize) {
    // As a small board's difficulty file, this text has three faults: board_size may not be set
    // there, row 8 lies past the 7 rows a small board has, and the seventh slot exceeds its 6
    // slots. Row 6 is within the board and passes.
    const char* text =
        "<level board_size=\"small\"><LockedBricks><brick x=\"3\" y=\"6\"/><brick x=\"3\" y=\"8\"/>"
        "</LockedBricks><BonusSlots><slot/><slot/><slot/><slot/><slot/><slot/><slot name=\"key\"/>"
        "</BonusSlots></level>";
    const LevelFileCheck check =
        CheckLevelFile("mine_easy.xml", text, LevelFileRole::Difficulty, LevelBoard{BoardSize::Small, {}});
    // The size itself, the row a small board lacks, the seventh slot.
    ASSERT_EQ(check.faults.size(), 3u) << Faults(check.faults);
    EXPECT_NE(check.faults[0].what.find("only in the board's own file"), std::string::npos);
    EXPECT_NE(check.faults[1].what.find("row \"8\""), std::string::npos);
    EXPECT_NE(check.faults[2].what.find("slot 7 is beyond the board's 6 slots"), std::string::npos);
}

// The board's look is the board's, as its size is.
TEST(LevelChecker, TheBoardsLookCountsOnlyInItsOwnFile) {
    // lagoon and brick_rows_left_out are accepted in the board file, but each is one fault in a
    // difficulty file.
    const char* text = "<level lagoon=\"1\" brick_rows_left_out=\"2\"/>";
    EXPECT_TRUE(CheckLevelFile("mine.xml", text, LevelFileRole::Board).faults.empty());
    const LevelFileCheck check = CheckLevelFile("mine_hard.xml", text, LevelFileRole::Difficulty);
    ASSERT_EQ(check.faults.size(), 2u) << Faults(check.faults);
    EXPECT_NE(check.faults[0].what.find("\"lagoon\" counts only in the board's own file"), std::string::npos);
    EXPECT_NE(check.faults[1].what.find("\"brick_rows_left_out\" counts only"), std::string::npos);
}

// Rows of bricks the board leaves out hold no lock and no ice, whether the
// board's own file leaves them out or the difficulty's board does.
TEST(LevelChecker, RowsLeftOutHaveNoBricks) {
    // The locks are in rows 6, 7 and 8 of column 0, and rows 6 and 7 are frozen. A big board has
    // rows 0 to 8, so leaving out 2 removes rows 7 and 8, and row 6 stays valid.
    const char* locks =
        "<LockedBricks><brick x=\"0\" y=\"6\"/><brick x=\"0\" y=\"7\"/><brick x=\"0\" y=\"8\"/></LockedBricks>"
        "<frozen_lines line_1=\"6\" line_2=\"7\"/></level>";
    const LevelFileCheck board =
        CheckLevelFile("mine.xml", std::string("<level brick_rows_left_out=\"2\">") + locks, LevelFileRole::Board);
    const LevelFileCheck difficulty = CheckLevelFile("mine_easy.xml", std::string("<level>") + locks,
                                                     LevelFileRole::Difficulty, LevelBoard{BoardSize::Big, {false, 2}});
    // The same three faults come whether the rows are left out in the board file itself or in the
    // board a difficulty file is checked against, given as no lagoon and 2 rows out.
    for (const LevelFileCheck* check : {&board, &difficulty}) {
        ASSERT_EQ(check->faults.size(), 3u) << Faults(check->faults);
        EXPECT_NE(check->faults[0].what.find("column \"0\", row \"7\""), std::string::npos);
        EXPECT_NE(check->faults[1].what.find("column \"0\", row \"8\""), std::string::npos);
        EXPECT_NE(check->faults[2].what.find("frozen row \"7\""), std::string::npos);
    }
    // With no rows left out, the big board keeps every one of these rows, and the text has no
    // fault.
    EXPECT_TRUE(CheckLevelFile("mine.xml", std::string("<level>") + locks, LevelFileRole::Board).faults.empty());
}

TEST(LevelChecker, AFileWithFaultsOpensWithTheRestIntact) {
    // The seven faults are time_between_balls 99, the nonsense key, pink with no basket, blue's
    // count of -3, the bogus slot, the brick at column 9, and frozen line value "x". The other
    // values are within range.
    const char* text = R"(<level background="background_03" time_between_balls="99" speed_multipler="0.8"
        fog_time="4.5" nonsense="1">
    <NeedBalls>
        <ball color="red" count="4"/>
        <ball color="pink" count="4"/>
        <ball color="blue" count="-3"/>
    </NeedBalls>
    <BonusSlots><slot name="slowmo"/><slot name="bogus"/><slot name="key"/></BonusSlots>
    <LockedBricks><brick x="1" y="1"/><brick x="9" y="1"/></LockedBricks>
    <frozen_lines a="2" b="x"/>
</level>)";
    const LevelFileCheck check = CheckLevelFile("mine.xml", text, LevelFileRole::Board);
    EXPECT_EQ(check.faults.size(), 7u) << Faults(check.faults);
    // kept is the document with its faulty parts dropped. Reading it keeps every good value, and
    // time_between_balls falls back to its default.
    ASSERT_TRUE(check.kept);
    const LevelSheet sheet = ReadLevelSheet(*check.kept);
    const LevelSettings& settings = sheet.settings;
    EXPECT_EQ(settings.background, "background_03");
    EXPECT_FLOAT_EQ(settings.speedMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(settings.timeBetweenBalls, LevelSettings().timeBetweenBalls);
    EXPECT_EQ(sheet.timings.fogTime, 4.5f);
    EXPECT_EQ(settings.needBalls, (std::map<std::string, int>{{"red", 4}}));
    // The faulty slot keeps its place, empty of a name.
    EXPECT_EQ(settings.bonusSlots, (std::vector<SlotSpell>{{0, "slowmo"}, {2, "key"}}));
    EXPECT_EQ(settings.lockedBricks, (std::vector<BrickCell>{{1, 1}}));
    EXPECT_EQ(settings.frozenLines, (std::vector<int>{2}));
}

// A minimum above its maximum is one fault. Both values are left unset so the game uses its own,
// while fog_time is kept.
TEST(LevelChecker, AMinimumAboveItsMaximumLeavesBothToTheGame) {
    const LevelFileCheck check = CheckLevelFile(
        "mine.xml", R"(<level fog_ball_time_min="3" fog_ball_time_max="2" fog_time="6"/>)", LevelFileRole::Board);
    ASSERT_EQ(check.faults.size(), 1u) << Faults(check.faults);
    ASSERT_TRUE(check.kept);
    const NamedTimings timings = ReadLevelSheet(*check.kept).timings;
    EXPECT_FALSE(timings.fogBallTimeMin);
    EXPECT_FALSE(timings.fogBallTimeMax);
    EXPECT_EQ(timings.fogTime, 6.0f);
}

TEST(LevelChecker, ALevelOfThreeFilesIsCheckedWhole) {
    // mkdtemp replaces the XXXXXX with a new unique folder.
    char pattern[] = "/tmp/qorlu-level-check-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string base = folder + "/mine.xml";
    std::ofstream(base) << "<level board_size=\"medium\" lagoon=\"1\" bonus_count=\"2\"/>";
    // Variant 0 is left unclosed, and the single fault is filed against mine_easy.xml.
    std::ofstream(DifficultyVariantPath(base, 0)) << "<level>\n<LockedBricks><brick x=\"4\" y=\"0\"/>";
    std::ofstream(DifficultyVariantPath(base, 2)) << "<level bonus_count=\"3\"/>";
    const LevelCheck check = CheckLevel(base);
    EXPECT_TRUE(check.opened);
    ASSERT_EQ(check.faults.size(), 1u) << Faults(check.faults);
    EXPECT_EQ(check.faults[0].file, "mine_easy.xml");
    EXPECT_EQ(check.design.boardSize, BoardSize::Medium);
    EXPECT_EQ(check.design.look, (BoardLook{true, 0}));
    // The faulty easy sheet reads as a default LevelSheet. Sheet 1, with no file of its own, shows
    // the base file's bonus_count of 2, and sheet 2 shows its variant's 3.
    EXPECT_EQ(check.design.sheets[0], LevelSheet());
    EXPECT_EQ(check.design.sheets[1].settings.bonusCount, 2);
    EXPECT_EQ(check.design.sheets[2].settings.bonusCount, 3);

    // A file that does not exist is not opened and gives one fault naming it.
    const LevelCheck missing = CheckLevel(folder + "/none.xml");
    EXPECT_FALSE(missing.opened);
    ASSERT_EQ(missing.faults.size(), 1u);
    EXPECT_EQ(missing.faults[0].Describe(), "none.xml: missing or unreadable");
    std::filesystem::remove_all(folder);
}

// Each case gives a key, a value and whether it should pass. Hex, a trailing space and inf are
// refused. magnete_ball_every_n_balls takes -1 but not 0, and lagoon takes only whole numbers from
// 0 to 1.
TEST(LevelLimits, RangesTakeWhatTheySayAndNothingElse) {
    struct Case {
        const char* key;
        const char* value;
        bool within;
    };
    const Case cases[] = {
        {"time_between_balls", "1", true},
        {"time_between_balls", "15", true},
        {"time_between_balls", "15.01", false},
        {"time_between_balls", "0x5", false},
        {"time_between_balls", "5 ", false},
        {"time_between_balls", "inf", false},
        {"bonus_count", "0", true},
        {"bonus_count", "-1", false},
        {"bonus_count", "1.5", false},
        {"magnete_ball_every_n_balls", "-1", true},
        {"magnete_ball_every_n_balls", "0", false},
        {"fly_bee_spawn_time", "-1", true},
        {"music", "music/level_5.ogg", true},
        {"music", "../secret.ogg", false},
        {"spell_name_after_key", "hammer", true},
        {"board_size", "Big", false},
        {"lagoon", "1", true},
        {"lagoon", "true", false},
        {"brick_rows_left_out", "4", true},
        {"brick_rows_left_out", "-1", false},
    };
    for (const Case& c : cases) {
        const LevelValueRange* range = FindLevelRange(c.key);
        ASSERT_NE(range, nullptr) << c.key;
        EXPECT_EQ(LevelValueWithin(*range, c.value), c.within) << c.key << " = " << c.value;
    }
    // An unknown key finds no range.
    EXPECT_EQ(FindLevelRange("survive"), nullptr);
}

TEST(LevelLimits, TheGridMatchesEachBoard) {
    struct Case {
        BoardSize size;
        int bricks;
        int rows;
    };
    // Big 5 x 5 + 4 x 4, medium 5 x 4 + 4 x 3, small 4 x 4 + 3 x 3.
    for (const Case& c : {Case{BoardSize::Big, 41, 9}, Case{BoardSize::Medium, 32, 9}, Case{BoardSize::Small, 25, 7}}) {
        int bricks = 0, rows = 0;
        // Rows -1 to 11 and columns -1 to 7 go past every board, so points outside a board must
        // count nothing. Big gives 25 + 16 = 41 bricks over 9 rows, medium 20 + 12 = 32, and small
        // 16 + 9 = 25 over 7 rows.
        for (int row = -1; row < 12; ++row) {
            rows += BoardHasRow(c.size, row);
            for (int column = -1; column < 8; ++column) bricks += BoardHasBrick(c.size, column, row);
        }
        EXPECT_EQ(bricks, c.bricks);
        EXPECT_EQ(rows, c.rows);
    }
    // Without its two bottom rows the big board has 5 x 4 + 4 x 3 bricks.
    int bricks = 0;
    // With the fourth argument at 2, the big board drops a row of 5 and a row of 4, so 41 - 9 = 32
    // bricks remain.
    for (int row = -1; row < 12; ++row)
        for (int column = -1; column < 8; ++column) bricks += BoardHasBrick(BoardSize::Big, column, row, 2);
    EXPECT_EQ(bricks, 32);
    // A small board has rows 0 to 6, so leaving out 4 keeps rows 0 to 2: row 2 is in and row 3 is
    // out.
    EXPECT_TRUE(BoardHasRow(BoardSize::Small, 2, 4));
    EXPECT_FALSE(BoardHasRow(BoardSize::Small, 3, 4));
    EXPECT_TRUE(BoardHasRow(BoardSize::Small, 6, -1)) << "a count below none leaves out none";
}

}  // namespace
}  // namespace Qorlu
