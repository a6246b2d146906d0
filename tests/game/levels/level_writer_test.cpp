// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/util/number_parse.h"
#include "game/levels/level_model.h"
#include "game/levels/level_path.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

constexpr int kCampaignLevels = 35;

std::string CampaignLevel(int number) {
    return std::string(QORLU_SOURCE_DIR) + "/content/data/levels/level_" + std::to_string(number) + ".xml";
}

class LevelWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorlu-level-writer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

// What a board of the game holds after reading a level at one difficulty:
// its state, and the program's timings after the level, once from their
// start values and once after a level that set every one of them, so that
// a timing the level leaves to its predecessor shows.
struct BoardReading {
    LevelState state;
    LevelTimings fresh;
    LevelTimings inherited;
    bool operator==(const BoardReading&) const = default;
};

BoardReading ReadAsBoard(const std::string& path, int difficulty) {
    BoardReading reading;
    LevelTimings busy;
    busy.fogTime = 9.5f;
    busy.snowBallTimeMin = 0.75f;
    busy.fogChangeSpellsCount = 2;
    busy.autoFreezeTimeMax = 30.0f;
    busy.bossUleySpawnTime = 44.0f;
    reading.inherited = busy;
    for (LevelTimings* timings : {&reading.fresh, &reading.inherited}) {
        LevelModel model(path, difficulty);
        model.ReadBoardSize();
        model.ReadSurvive();
        model.LoadLevelSettings(*timings);
        reading.state = model.state;
    }
    return reading;
}

TEST_F(LevelWriterTest, EveryCampaignLevelWrittenBackReadsTheSame) {
    for (int number = 1; number <= kCampaignLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const std::string original = CampaignLevel(number);
        const std::optional<LevelDesign> design = ReadLevelDesign(original, LevelOrigin::Game);
        ASSERT_TRUE(design);
        // Level 1 needs balls on every difficulty: a read that found nothing
        // would compare equal to a write of nothing.
        ASSERT_FALSE(design->sheets[1].settings.needBalls.empty() && !design->sheets[1].settings.boss.HasBoss());

        const std::string written = folder + "/level_" + std::to_string(number) + ".xml";
        ASSERT_TRUE(SaveLevelDesign(written, *design));
        // Read back as a player's copy: the look of levels 15 and 35 is
        // written out, every other file names none.
        const std::optional<LevelDesign> again = ReadLevelDesign(written, LevelOrigin::Player);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *design);
        EXPECT_EQ(again->look != BoardLook{}, number == 15 || number == 35);
        for (const std::string& file : LevelDesignFiles(written)) {
            auto root = LoadXmlFile(file);
            ASSERT_TRUE(root);
            const bool namesLook = root->Attr("lagoon") || root->Attr("brick_rows_left_out");
            EXPECT_EQ(namesLook, file == written && (number == 15 || number == 35)) << file;
        }
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty));
            EXPECT_EQ(ReadAsBoard(written, difficulty), ReadAsBoard(original, difficulty));
        }
    }
}

TEST(LevelWriter, KeepsWhatOnlyThePresenceOfAnAttributeSays) {
    struct Case {
        const char* file;
    };
    const Case cases[] = {
        // The interval named with its default still starts the first ball early.
        {R"(<level time_between_balls="3"/>)"},
        {R"(<level/>)"},
        // An empty track named still restarts the music.
        {R"(<level music=""/>)"},
        // A timing named with its start value overrides the previous level's.
        {R"(<level fog_time="4.5" auto_freeze_time_min="4"/>)"},
        // The boss timing counts only on the first boss's level.
        {R"(<level boss_level="1" boss_number="1" boss_uley_spawn_time="30" boss_hp="12"/>)"},
        {R"(<level boss_level="0" boss_number="3" boss_uley_spawn_time="30"/>)"},
        // Slots are known by their place: a bare slot keeps the ones after it in place.
        {R"(<level><BonusSlots><slot/><slot name="key"/><x/><slot name="hammer"/></BonusSlots></level>)"},
        {R"(<level start_tip="300  420 121 arrow_9" frozen_lines="" speed_multipler="0.9"/>)"},
        {R"(<level start_tip="1 99999999999 -99999999999 far"/>)"},
        {R"(<level><frozen_lines a="3" b="1"/><LockedBricks><brick x="2"/></LockedBricks></level>)"},
        // Each starts a countdown at its period.
        {R"(<level fly_bee_spawn_time="9" magnete_ball_every_n_balls="5" time_between_balls="0.5"/>)"},
        {R"(<level magnete_ball_every_n_balls="0"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto root = ParseXml(c.file);
        ASSERT_TRUE(root);
        const LevelSheet sheet = ReadLevelSheet(*root);
        LevelState read;
        LevelTimings timings;
        ApplyLevelSettings(*root, read, timings);
        EXPECT_EQ(StartingState(sheet), read);
        auto again = ParseXml(FormatXml(*WriteLevelSheet(sheet)));
        ASSERT_TRUE(again);
        EXPECT_EQ(ReadLevelSheet(*again), sheet);
    }
}

// The board's look goes into the board's own file only where it has one,
// and comes back as it was written.
TEST_F(LevelWriterTest, TheBoardsLookIsWrittenWhereItIsSetAndReadBack) {
    struct Case {
        BoardLook look;
        const char* boardFile;  // the board's file's root element as written
    };
    const Case cases[] = {
        {{}, R"(<level board_size="medium" background="background_01" />)"},
        {{true, 0}, R"(<level board_size="medium" lagoon="1" background="background_01" />)"},
        {{false, 2}, R"(<level board_size="medium" brick_rows_left_out="2" background="background_01" />)"},
        {{true, 4}, R"(<level board_size="medium" lagoon="1" brick_rows_left_out="4" background="background_01" />)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boardFile);
        LevelDesign design;
        design.boardSize = BoardSize::Medium;
        design.look = c.look;
        const std::string path = folder + "/mine.xml";
        ASSERT_TRUE(SaveLevelDesign(path, design));
        const LevelFileTexts texts = FormatLevelDesign(design);
        EXPECT_NE(texts.normal.find(c.boardFile), std::string::npos) << texts.normal;
        for (const std::string* difficulty : {&texts.easy, &texts.hard}) {
            EXPECT_EQ(difficulty->find("lagoon"), std::string::npos);
            EXPECT_EQ(difficulty->find("brick_rows_left_out"), std::string::npos);
        }
        EXPECT_EQ(ReadLevelDesign(path, LevelOrigin::Player), design);
        LevelModel board(path, 1, LevelOrigin::Player);
        board.ReadBoardSize();
        EXPECT_EQ(board.state.settings.look, c.look);
    }
}

TEST(LevelWriter, NumbersAreWrittenShortAndExact) {
    for (float value : {0.9f, 3.0f, 0.72f, 1.38f, -1.0f, 1e-7f, 123456.789f, 0.1f}) {
        const std::string text = FormatLevelNumber(value);
        EXPECT_EQ(ParseFloat(text), value) << text;
        EXPECT_LE(text.size(), 12u) << text;
    }
    EXPECT_EQ(FormatLevelNumber(0.9f), "0.9");
    EXPECT_EQ(FormatLevelNumber(3.0f), "3");
    // Whole hundreds as a person writes them, never in exponent form.
    EXPECT_EQ(FormatLevelNumber(120.0f), "120");
    EXPECT_EQ(FormatLevelNumber(480.0f), "480");
    EXPECT_EQ(FormatLevelNumber(2500.0f), "2500");
}

TEST_F(LevelWriterTest, TheBoardSizeGoesIntoTheBoardsOwnFileOnly) {
    LevelDesign design;
    design.boardSize = BoardSize::Small;
    design.sheets[0].settings.needBalls = {{"red", 3}};
    const std::string path = folder + "/mine.xml";
    ASSERT_TRUE(SaveLevelDesign(path, design));
    auto board = LoadXmlFile(path);
    auto easy = LoadXmlFile(DifficultyVariantPath(path, 0));
    ASSERT_TRUE(board && easy);
    ASSERT_NE(board->Attr("board_size"), nullptr);
    EXPECT_EQ(board->Attr("board_size")->value, "small");
    EXPECT_EQ(easy->Attr("board_size"), nullptr);
    EXPECT_EQ(ReadLevelDesign(path, LevelOrigin::Player), design);
}

}  // namespace
}  // namespace Qorlu
