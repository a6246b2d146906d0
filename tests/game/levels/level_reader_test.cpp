// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

// A parse failure is recorded as a non-fatal test failure, and the null root is still returned so
// the caller decides what to do with it.
std::unique_ptr<XmlNode> Parse(const std::string& document) {
    auto root = ParseXml(document);
    EXPECT_NE(root, nullptr) << document;
    return root;
}

// A fresh Read holds default state, timings and cues, so each case starts from the defaults that
// the reader then writes over.
struct Read {
    LevelState state;
    LevelTimings timings;
    MusicCues cues;
};

// When the document fails to parse, the Read comes back untouched, and the failure recorded in
// Parse marks the test.
Read ApplyLevel(const std::string& document) {
    Read read;
    auto root = Parse(document);
    if (root) read.cues = ApplyLevelSettings(*root, read.state, read.timings);
    return read;
}

// A bare <level/> element shows the default of every field that ApplyLevelSettings can touch.
TEST(LevelReader, AbsentAttributesKeepEveryDefault) {
    Read read = ApplyLevel("<level/>");
    const LevelSettings& s = read.state.settings;
    const LevelSettings defaults;
    EXPECT_EQ(s.background, "background_01");
    EXPECT_EQ(s.spellNameAfterKey, "collect_all");
    EXPECT_EQ(s.music, "");
    EXPECT_FALSE(s.music2.has_value());
    EXPECT_FALSE(s.startTip.has_value());
    EXPECT_EQ(s.timeBetweenBalls, 3.0f);
    EXPECT_EQ(s.speedMultiplier, 1.0f);
    EXPECT_EQ(s.bonusCount, 10);
    EXPECT_EQ(s.snowBallCountOneTime, 1);
    EXPECT_EQ(s.magnetBallEveryNBalls, -1);
    EXPECT_EQ(s.points, 150);
    EXPECT_EQ(s.flyBeeSpawnTime, -1.0f);
    EXPECT_EQ(s.flyBeeCountOneTimeProb, 50.0f);
    EXPECT_TRUE(s.needBalls.empty());
    EXPECT_FALSE(s.boss.HasBoss());
    EXPECT_EQ(s.boss.ballsLeft, 10);
    // The ball timer is set only when time_between_balls is present, to that value less half a
    // second. The default of 3 therefore leaves the timer at 0.
    EXPECT_EQ(read.state.ballTimer, 0.0f);
    // 1000 is the countdown's resting value. Neither the default period of -1 nor a period of 0
    // replaces it.
    EXPECT_EQ(read.state.counters.magnetCountdown, 1000);
    EXPECT_EQ(read.timings.fogTime, 4.5f);
    EXPECT_EQ(read.timings.bossUleySpawnTime, 22.0f);
    // No music attribute: the main channel is left alone, the second stops.
    EXPECT_FALSE(read.cues.playMain);
    EXPECT_EQ(read.cues.second, SecondMusic::Stop);
}

// The check runs on the Read built from these attributes, so each case tests only the fields its
// attributes name.
struct AttributeCase {
    const char* attributes;
    std::function<void(const Read&)> check;
};

// Each case is read into its own fresh Read, so no value from one case can leak into the next.
TEST(LevelReader, LevelWideAttributes) {
    const AttributeCase cases[] = {
        {R"(background="bg_5" spell_name_after_key="freeze" start_dialog="d1.xml" dialog_before_start_particles="d0.xml")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.background, "bg_5");
             EXPECT_EQ(r.state.settings.spellNameAfterKey, "freeze");
             EXPECT_EQ(r.state.settings.startDialog, "d1.xml");
             EXPECT_EQ(r.state.settings.dialogBeforeStartParticles, "d0.xml");
         }},
        {R"(music="music/a" music2="music/b")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.music, "music/a");
             EXPECT_EQ(r.state.settings.music2, "music/b");
             EXPECT_TRUE(r.cues.playMain);
             // music sets playMain, and a present music2 asks for the second channel to play
             // rather than stop.
             EXPECT_EQ(r.cues.second, SecondMusic::Play);
         }},
        // The first ball comes half a second early.
        {R"(time_between_balls="2" time_between_balls_then_collect_coins="4.5")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.timeBetweenBalls, 2.0f);
             // 2 seconds less the half-second head start gives 1.5.
             EXPECT_EQ(r.state.ballTimer, 1.5f);
             EXPECT_EQ(r.state.settings.timeBetweenBallsThenCollectCoins, 4.5f);
         }},
        {R"(speed_multipler="2" speed_multipler_then_collect_coins="0.5")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.speedMultiplier, 2.0f);
             EXPECT_EQ(r.state.settings.speedMultiplierThenCollectCoins, 0.5f);
         }},
        {R"(bonus_count="4" snow_balls_count="3" fog_balls_count="2" key_count="1" snow_ball_count_one_time="2" bomb_ball_count_one_time="3")",
         [](const Read& r) {
             const LevelSettings& s = r.state.settings;
             EXPECT_EQ(s.bonusCount, 4);
             EXPECT_EQ(s.snowBallsCount, 3);
             EXPECT_EQ(s.fogBallsCount, 2);
             EXPECT_EQ(s.keyCount, 1);
             EXPECT_EQ(s.snowBallCountOneTime, 2);
             EXPECT_EQ(s.bombBallCountOneTime, 3);
         }},
        {R"(magnete_ball_every_n_balls="5")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.magnetBallEveryNBalls, 5);
             EXPECT_EQ(r.state.counters.magnetCountdown, 5);
         }},
        {R"(magnete_ball_every_n_balls="0")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.magnetBallEveryNBalls, 0);
             // A zero period is stored, but the countdown stays at its resting 1000, as for the
             // default -1.
             EXPECT_EQ(r.state.counters.magnetCountdown, 1000);
         }},
        // A bee period starts its countdown too.
        {R"(fly_bee_spawn_time="12.5" fly_bee_count_one_time="3" fly_bee_count_one_time_prob="20")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.flyBeeSpawnTime, 12.5f);
             // Unlike the ball timer, the bee countdown starts at the full period, with no
             // half-second head start.
             EXPECT_EQ(r.state.flyBeeCountdown, 12.5f);
             EXPECT_EQ(r.state.settings.flyBeeCountOneTime, 3);
             EXPECT_EQ(r.state.settings.flyBeeCountOneTimeProb, 20.0f);
         }},
        {R"(snow_ball_time_min="0.5" snow_ball_time_max="3" fog_ball_time_min="1.5" fog_ball_time_max="2.5" fog_time="6" fog_change_spells_count="3" auto_freeze_time_min="2" auto_freeze_time_max="9")",
         [](const Read& r) {
             EXPECT_EQ(r.timings.snowBallTimeMin, 0.5f);
             EXPECT_EQ(r.timings.snowBallTimeMax, 3.0f);
             EXPECT_EQ(r.timings.fogBallTimeMin, 1.5f);
             EXPECT_EQ(r.timings.fogBallTimeMax, 2.5f);
             EXPECT_EQ(r.timings.fogTime, 6.0f);
             EXPECT_EQ(r.timings.fogChangeSpellsCount, 3);
             EXPECT_EQ(r.timings.autoFreezeTimeMin, 2.0f);
             EXPECT_EQ(r.timings.autoFreezeTimeMax, 9.0f);
         }},
        // Malformed numbers read as 0, with the C run-time's prefix rules.
        {R"(bonus_count="many" time_between_balls="x2" speed_multipler="1.5abc" key_count=" 7 keys" fog_time="")",
         [](const Read& r) {
             EXPECT_EQ(r.state.settings.bonusCount, 0);
             EXPECT_EQ(r.state.settings.timeBetweenBalls, 0.0f);
             // The half-second head start still applies to the 0 read from "x2": 0 - 0.5 gives
             // -0.5.
             EXPECT_EQ(r.state.ballTimer, -0.5f);
             // "1.5abc" keeps its numeric prefix, and " 7 keys" skips the leading space and reads
             // 7. An empty fog_time still overwrites the 4.5 default with 0, so a present
             // attribute always replaces the default.
             EXPECT_EQ(r.state.settings.speedMultiplier, 1.5f);
             EXPECT_EQ(r.state.settings.keyCount, 7);
             EXPECT_EQ(r.timings.fogTime, 0.0f);
         }},
        // Step-only attributes are not level-wide.
        {R"(points="900" bonus_balls_rate="4" need_fog_ball="1")",
         [](const Read& r) {
             // points stays at 150 and bonusRate at its resting 1000, because these attributes are
             // read only inside step elements.
             EXPECT_EQ(r.state.settings.points, 150);
             EXPECT_EQ(r.state.counters.bonusRate, 1000);
             EXPECT_FALSE(r.state.settings.needFogBall);
         }},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        c.check(ApplyLevel(std::string("<level ") + c.attributes + "/>"));
    }
}

// The tip is split on spaces alone into exactly four words: text id, x, y and name. Runs of spaces
// are allowed. A word that is not a number reads as 0, and 300.7 becomes 300, so the coordinates
// keep only their whole part. A tab does not split, so "71\t300" is one word and only three words
// remain.
TEST(LevelReader, StartTipNeedsExactlyFourWords) {
    struct Case {
        const char* text;
        bool tip;
        int id;
        float x, y;
        const char* name;
    };
    const Case cases[] = {
        {"71 300 210 arrow_left", true, 71, 300, 210, "arrow_left"},
        {"  71   300 210  arrow_left  ", true, 71, 300, 210, "arrow_left"},
        {"71 300.7 -20 a", true, 71, 300, -20, "a"},
        {"id x y name", true, 0, 0, 0, "name"},
        {"71 300 210", false, 0, 0, 0, ""},
        {"71 300 210 arrow extra", false, 0, 0, 0, ""},
        {"", false, 0, 0, 0, ""},
        // Only spaces separate words.
        {"71\t300 210 arrow", false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<StartTip> tip = ParseStartTip(c.text);
        // The assertion ends the test on a mismatch, so the checks below never read an empty
        // optional.
        ASSERT_EQ(tip.has_value(), c.tip);
        if (!tip) continue;
        EXPECT_EQ(tip->textId, c.id);
        EXPECT_EQ(tip->x, c.x);
        EXPECT_EQ(tip->y, c.y);
        EXPECT_EQ(tip->name, c.name);
    }
    // The same four-word rule holds when the tip comes from a level's start_tip attribute.
    EXPECT_TRUE(ApplyLevel(R"(<level start_tip="5 1 2 n"/>)").state.settings.startTip.has_value());
    EXPECT_FALSE(ApplyLevel(R"(<level start_tip="5 1 2"/>)").state.settings.startTip.has_value());
}

// board_size takes only the exact lower-case words. Any other value, "Small" included, leaves the
// Big default. survive is true for any nonzero number, so "2" is true, while "yes" reads as 0 and
// gives false.
TEST(LevelReader, BoardSizeAndSurvive) {
    struct Case {
        const char* document;
        BoardSize size;
        bool survive;
    };
    const Case cases[] = {
        {"<level/>", BoardSize::Big, false},
        {R"(<level board_size="small" survive="1"/>)", BoardSize::Small, true},
        {R"(<level board_size="medium" survive="0"/>)", BoardSize::Medium, false},
        {R"(<level board_size="big" survive="2"/>)", BoardSize::Big, true},
        {R"(<level board_size="Small" survive="yes"/>)", BoardSize::Big, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        auto root = Parse(c.document);
        LevelSettings settings;
        // Both readers work on the root alone and write only into the settings passed in, which
        // start at their defaults in each case.
        ReadBoardSize(*root, settings);
        ReadSurvive(*root, settings);
        EXPECT_EQ(settings.boardSize, c.size);
        EXPECT_EQ(settings.survive, c.survive);
    }
}

// In each list only the children's attributes count, never their element names. A need with no
// count or a count of "x" reads 0, and a need with no colour is stored under the empty name.
TEST(LevelReader, ListsOfNeedsSlotsLocksAndFrozenRows) {
    Read read = ApplyLevel(R"(<level>
        <NeedBalls>
          <ball color="red" count="12"/>
          <anything color="blue" count="x"/>
          <b color="green"/>
          <b count="4"/>
          <b color="red" count="5"/>
        </NeedBalls>
        <NeedBalls><b color="yellow" count="99"/></NeedBalls>
        <BonusSlots>
          <slot name="slowmo"/>
          <slot/>
          <other name="hammer"/>
        </BonusSlots>
        <LockedBricks>
          <lock x="2" y="3"/>
          <lock x="4"/>
        </LockedBricks>
        <frozen_lines first="1" whatever="3"/>
      </level>)");
    const LevelSettings& s = read.state.settings;
    // The later red entry wins; only the first NeedBalls element counts.
    const std::map<std::string, int> needs = {{"red", 5}, {"blue", 0}, {"green", 0}, {"", 4}};
    EXPECT_EQ(s.needBalls, needs);
    ASSERT_EQ(s.bonusSlots.size(), 2u);
    // Slot numbers follow each child's position in BonusSlots. The nameless second child uses
    // index 1 but adds nothing, so "hammer" lands at slot 2.
    EXPECT_EQ(s.bonusSlots[0].slot, 0);
    EXPECT_EQ(s.bonusSlots[0].spell, "slowmo");
    EXPECT_EQ(s.bonusSlots[1].slot, 2);
    EXPECT_EQ(s.bonusSlots[1].spell, "hammer");
    ASSERT_EQ(s.lockedBricks.size(), 2u);
    EXPECT_EQ(s.lockedBricks[0].column, 2);
    EXPECT_EQ(s.lockedBricks[0].rowCode, 3);
    EXPECT_EQ(s.lockedBricks[1].column, 4);
    // A lock with no y gets row code -1, not the 0 that a malformed number would give.
    EXPECT_EQ(s.lockedBricks[1].rowCode, -1);
    // frozen_lines takes every attribute's value in document order, whatever the attribute is
    // called.
    EXPECT_EQ(s.frozenLines, (std::vector<int>{1, 3}));
}

// Each list is given 500 entries. NeedBalls gets 500 distinct colours followed by a second "c0"
// entry, so every list runs past its bound.
TEST(LevelReader, ListsAreBounded) {
    std::string document = "<level><NeedBalls>";
    for (int i = 0; i < 500; ++i) document += "<b color=\"c" + std::to_string(i) + "\" count=\"1\"/>";
    document += "<b color=\"c0\" count=\"7\"/></NeedBalls><BonusSlots>";
    for (int i = 0; i < 500; ++i) document += "<s name=\"key\"/>";
    document += "</BonusSlots><LockedBricks>";
    for (int i = 0; i < 500; ++i) document += "<l x=\"1\" y=\"1\"/>";
    document += "</LockedBricks><frozen_lines";
    for (int i = 0; i < 500; ++i) document += " a" + std::to_string(i) + "=\"1\"";
    document += "/></level>";

    const LevelSettings& s = ApplyLevel(document).state.settings;
    // Only the first kMaxNeedBallColours distinct colours are kept; later new colours are dropped.
    EXPECT_EQ(s.needBalls.size(), kMaxNeedBallColours);
    // A colour already counted is still updated past the bound.
    EXPECT_EQ(s.needBalls.at("c0"), 7);
    EXPECT_EQ(s.bonusSlots.size(), kMaxSlotSpells);
    EXPECT_EQ(s.lockedBricks.size(), kMaxLockedBricks);
    // The bound counts attributes, so 500 of them on frozen_lines still give only kMaxFrozenLines
    // rows.
    EXPECT_EQ(s.frozenLines.size(), kMaxFrozenLines);
}

// boss_level gates everything. Without it nothing of the boss is read. A zero flag still reads the
// number, speed and ball count. A nonzero flag also builds the boss with its hit points and
// corners. boss_uley_spawn_time is taken in the second case but not in the third, where
// boss_number is 3, so that timing depends on the boss number as well.
TEST(LevelReader, BossAttributes) {
    struct Case {
        const char* attributes;
        bool hasBoss;
        int number;
        float speedMult;
        int balls;
        std::optional<float> hp;
        std::optional<int> leftCorner;
        float uleySpawnTime;
    };
    const Case cases[] = {
        {"", false, 1, 1.0f, 10, {}, {}, 22.0f},
        {R"(boss_level="1" boss_hp="40" boss_left_corner="100" boss_uley_spawn_time="30")", true, 1, 1.0f, 10, 40.0f,
         100, 30.0f},
        {R"(boss_level="1" boss_number="3" boss_speed_mult="1.5" balls_in_boss_level="25" boss_uley_spawn_time="30")",
         true,
         3,
         1.5f,
         25,
         {},
         {},
         22.0f},
        // A zero flag reads the common values but builds no boss.
        {R"(boss_level="0" boss_number="4" balls_in_boss_level="7" boss_hp="40" boss_uley_spawn_time="30")",
         false,
         4,
         1.0f,
         7,
         {},
         {},
         22.0f},
        // Without the flag nothing of the boss is read.
        {R"(boss_number="4" boss_hp="40")", false, 1, 1.0f, 10, {}, {}, 22.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Read read = ApplyLevel(std::string("<level ") + c.attributes + "/>");
        const BossSettings& boss = read.state.settings.boss;
        EXPECT_EQ(boss.HasBoss(), c.hasBoss);
        EXPECT_EQ(boss.number, c.number);
        EXPECT_EQ(boss.speedMult, c.speedMult);
        EXPECT_EQ(boss.ballsLeft, c.balls);
        // balls_in_boss_level fills both the balls left and the total, and both default to 10.
        EXPECT_EQ(boss.ballsTotal, c.balls);
        EXPECT_EQ(boss.hitPoints, c.hp);
        EXPECT_EQ(boss.leftCorner, c.leftCorner);
        EXPECT_EQ(read.timings.bossUleySpawnTime, c.uleySpawnTime);
    }
    // A flag of 2 counts as a boss too, so every optional boss field is read. Hit points keep
    // their fraction, and the corners and y position are whole numbers.
    const BossSettings all = ApplyLevel(R"(<level boss_level="2" boss_number="5" boss_hp="12.5" boss_pos_y="300"
        boss_move_speed_mult="0.5" boss_left_corner="10" boss_right_corner="500" boss_time_between_spells="7"/>)")
                                 .state.settings.boss;
    EXPECT_EQ(all.hitPoints, 12.5f);
    EXPECT_EQ(all.posY, 300);
    EXPECT_EQ(all.moveSpeedMult, 0.5f);
    EXPECT_EQ(all.leftCorner, 10);
    EXPECT_EQ(all.rightCorner, 500);
    EXPECT_EQ(all.timeBetweenSpells, 7.0f);
}

// One timings object is shared from level to level. Each level overwrites only the timings it
// names, so fog_time 6 from the first level survives the second, while snow_ball_time_max is
// replaced.
TEST(LevelReader, TimingsCarryOverFromTheLastLevelRead) {
    LevelTimings timings;
    LevelState first, second;
    ApplyLevelSettings(*Parse(R"(<level fog_time="6" snow_ball_time_max="5"/>)"), first, timings);
    ApplyLevelSettings(*Parse(R"(<level snow_ball_time_max="3"/>)"), second, timings);
    EXPECT_EQ(timings.fogTime, 6.0f);
    EXPECT_EQ(timings.snowBallTimeMax, 3.0f);
    // A new LevelTimings still starts at 4.5, so the carried values live only in the shared
    // object.
    EXPECT_EQ(LevelTimings{}.fogTime, 4.5f);
}

// The first step also applies the level tag's own settings, such as background, music2, slots and
// locks, and the step's values then win. Later steps apply only their step element. A step that is
// missing changes nothing.
TEST(LevelReader, Steps) {
    auto root = Parse(R"(<level survive="1" background="bg_s" music2="music/two" time_between_balls="9">
        <BonusSlots><s name="freeze"/></BonusSlots>
        <LockedBricks><l x="1" y="2"/></LockedBricks>
        <step_01 points="200" time_between_balls="2.5" bonus_balls_rate="20" snow_balls_rate="30" music="music/s1"
                 fog_time="7" fly_bee_spawn_time="8" need_fog_ball="1"/>
        <step_02 points="500" time_between_balls="1.5" bonus_balls_rate="10" speed_multipler="1.25"/>
      </level>)");
    LevelState state;
    // Set beforehand to show that a step's rate leaves the running countdown alone.
    state.counters.bonusCountdown = 3;
    LevelTimings timings;

    // The caller sets the step number first, and ApplyStep reads the element named after it, here
    // "step_01".
    state.stepNumber = 1;
    MusicCues cues = ApplyStep(*root, true, state, timings);
    EXPECT_EQ(state.settings.background, "bg_s");
    EXPECT_EQ(state.settings.music2, "music/two");
    EXPECT_EQ(cues.second, SecondMusic::Play);
    EXPECT_TRUE(cues.playMain);
    EXPECT_EQ(state.settings.music, "music/s1");
    EXPECT_EQ(state.settings.bonusSlots.size(), 1u);
    EXPECT_EQ(state.settings.lockedBricks.size(), 1u);
    EXPECT_EQ(state.settings.points, 200);
    EXPECT_EQ(state.settings.timeBetweenBalls, 2.5f);
    // The step's 2.5 less the half-second head start gives 2.0, and it replaces the level tag's 9.
    EXPECT_EQ(state.ballTimer, 2.0f);
    EXPECT_TRUE(state.settings.needFogBall);
    EXPECT_EQ(state.counters.bonusRate, 20);
    EXPECT_EQ(state.counters.snowRate, 30);
    EXPECT_EQ(state.counters.bonusCountdown, 3);
    EXPECT_EQ(timings.fogTime, 7.0f);
    EXPECT_EQ(state.flyBeeCountdown, 8.0f);

    // These values are changed by hand so the next step can show that it neither resets the ball
    // timer nor re-applies level-wide attributes.
    state.ballTimer = 0.7f;
    state.settings.background = "changed";
    state.stepNumber = 2;
    cues = ApplyStep(*root, false, state, timings);
    EXPECT_FALSE(cues.playMain);
    EXPECT_EQ(cues.second, SecondMusic::Keep);
    EXPECT_EQ(state.settings.background, "changed");
    EXPECT_EQ(state.settings.bonusSlots.size(), 1u);
    EXPECT_EQ(state.settings.points, 500);
    EXPECT_EQ(state.settings.timeBetweenBalls, 1.5f);
    // The ball timer is restarted only on the first step; later steps change just the period.
    EXPECT_EQ(state.ballTimer, 0.7f);
    EXPECT_EQ(state.counters.bonusRate, 10);
    EXPECT_EQ(state.settings.speedMultiplier, 1.25f);

    // There is no step_03 element, so step 2's values all remain.
    state.stepNumber = 3;
    ApplyStep(*root, false, state, timings);
    EXPECT_EQ(state.settings.points, 500);
    EXPECT_EQ(state.counters.bonusRate, 10);
}

}  // namespace
}  // namespace Qorlu
