// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/awards.h"

#include <gtest/gtest.h>

#include "game/profiles/profile_manager.h"
#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::ScratchFolder;

// Tests the award rules and how a win records them in a profile. AwardGrade grades one
// PlayCounters field per award family against fixed thresholds, LevelMedalGrade turns lives left
// into a level medal, and EarnedAwards lists the mark names a win earns in a fixed family order.
// The fixture builds a ProfileManager over a scratch folder with one profile, then replays the
// calls a won level makes (RecordLevelWon, RecordLevelResult, then RecordAward for each earned
// mark) to check that a later win of the same level replaces the earlier marks and score. Mark
// names are also mapped to icon paths and text ids, with the shown non-award names getting
// neither.
TEST(AwardRules, EachFamilyGradesItsCounterAtTheThresholds) {
    struct Case {
        const char* label;
        PlayCounters counters;
        AwardFamily family;
        MedalGrade grade;
    };
    // Each helper returns counters with a single field set, so a case exercises one family without
    // the others earning anything.
    auto ice = [](int n) {
        PlayCounters c;
        c.iceBroken = n;
        return c;
    };
    auto bees = [](int n) {
        PlayCounters c;
        c.beesDestroyed = n;
        return c;
    };
    auto coins = [](int n) {
        PlayCounters c;
        c.coinsCollected = n;
        return c;
    };
    auto spells = [](int n) {
        PlayCounters c;
        c.spellsUsed = n;
        return c;
    };
    auto locks = [](int closed, int total) {
        PlayCounters c;
        c.locksClosed = closed;
        c.locksTotal = total;
        return c;
    };
    // Read off the cases: ice needs 5, 10 and 15 for bronze, silver and gold; bees 4, 7 and 10;
    // coins 1, 3 and 5; spells 3, 5 and 7. Unlocker grades by locks left closed: none of 4 closed
    // gives gold; half or fewer closed gives silver (1 of 2, 1 of 3, 2 of 4); more than half but
    // not all gives bronze (2 of 3, 3 of 4). All closed, or no locks at all, gives nothing.
    const Case cases[] = {
        {"ice 4", ice(4), AwardFamily::IceLord, MedalGrade::None},
        {"ice 5", ice(5), AwardFamily::IceLord, MedalGrade::Bronze},
        {"ice 9", ice(9), AwardFamily::IceLord, MedalGrade::Bronze},
        {"ice 10", ice(10), AwardFamily::IceLord, MedalGrade::Silver},
        {"ice 14", ice(14), AwardFamily::IceLord, MedalGrade::Silver},
        {"ice 15", ice(15), AwardFamily::IceLord, MedalGrade::Gold},
        {"bees 3", bees(3), AwardFamily::BeesHunter, MedalGrade::None},
        {"bees 4", bees(4), AwardFamily::BeesHunter, MedalGrade::Bronze},
        {"bees 7", bees(7), AwardFamily::BeesHunter, MedalGrade::Silver},
        {"bees 9", bees(9), AwardFamily::BeesHunter, MedalGrade::Silver},
        {"bees 10", bees(10), AwardFamily::BeesHunter, MedalGrade::Gold},
        {"coins 0", coins(0), AwardFamily::RichMan, MedalGrade::None},
        {"coins 1", coins(1), AwardFamily::RichMan, MedalGrade::Bronze},
        {"coins 2", coins(2), AwardFamily::RichMan, MedalGrade::Bronze},
        {"coins 3", coins(3), AwardFamily::RichMan, MedalGrade::Silver},
        {"coins 5", coins(5), AwardFamily::RichMan, MedalGrade::Gold},
        {"coins 9", coins(9), AwardFamily::RichMan, MedalGrade::Gold},
        {"spells 2", spells(2), AwardFamily::SpellMaster, MedalGrade::None},
        {"spells 3", spells(3), AwardFamily::SpellMaster, MedalGrade::Bronze},
        {"spells 5", spells(5), AwardFamily::SpellMaster, MedalGrade::Silver},
        {"spells 6", spells(6), AwardFamily::SpellMaster, MedalGrade::Silver},
        {"spells 7", spells(7), AwardFamily::SpellMaster, MedalGrade::Gold},
        {"no locks", locks(0, 0), AwardFamily::Unlocker, MedalGrade::None},
        {"every lock opened", locks(0, 4), AwardFamily::Unlocker, MedalGrade::Gold},
        {"half of 4 closed", locks(2, 4), AwardFamily::Unlocker, MedalGrade::Silver},
        {"1 of 3 closed", locks(1, 3), AwardFamily::Unlocker, MedalGrade::Silver},
        {"1 of 2 closed", locks(1, 2), AwardFamily::Unlocker, MedalGrade::Silver},
        {"2 of 3 closed", locks(2, 3), AwardFamily::Unlocker, MedalGrade::Bronze},
        {"3 of 4 closed", locks(3, 4), AwardFamily::Unlocker, MedalGrade::Bronze},
        {"all 4 closed", locks(4, 4), AwardFamily::Unlocker, MedalGrade::None},
        {"the one lock closed", locks(1, 1), AwardFamily::Unlocker, MedalGrade::None},
    };
    for (const Case& c : cases) EXPECT_EQ(AwardGrade(c.family, c.counters), c.grade) << c.label;
}

TEST(AwardRules, LevelMedalFollowsTheLivesLeft) {
    // Three or more lives give gold, two silver, one bronze; zero and negative lives give no
    // grade, whose mark is the empty string.
    const std::pair<int, const char*> cases[] = {
        {5, "award_level_gold"},
        {3, "award_level_gold"},
        {2, "award_level_silver"},
        {1, "award_level_bronze"},
        {0, ""},
        {-1, ""},
    };
    for (const auto& [lives, mark] : cases) EXPECT_EQ(LevelMedalMark(LevelMedalGrade(lives)), mark) << lives;
}

TEST(AwardRules, AwardsComeInTheirEvaluationOrderOneGradeEach) {
    PlayCounters all;
    all.spellsUsed = 3;
    all.locksClosed = 0;
    all.locksTotal = 2;
    all.coinsCollected = 9;
    all.beesDestroyed = 7;
    all.iceBroken = 20;
    // The list follows evaluation order (ice, bees, coins, unlocker, spells), not the order the
    // counters were set, with one mark per family at its highest grade. Default counters earn
    // nothing, including Unlocker, because locksTotal 0 yields no medal.
    EXPECT_EQ(EarnedAwards(all),
              (std::vector<std::string>{"award_ice_lord_gold", "award_bees_hunter_silver", "award_rich_man_gold",
                                        "award_unlocker_gold", "award_spell_master_bronze"}));
    EXPECT_TRUE(EarnedAwards(PlayCounters{}).empty());
}

TEST(MedalMarks, IconsAndDescriptionsBelongToAwardMarksOnly) {
    struct Case {
        const char* mark;
        const char* icon;
        int text;
    };
    // A name without a grade, or one carrying a path prefix such as "../", gets an empty icon path
    // and text id -1.
    const Case cases[] = {
        {"award_rich_man_silver", "images/hud/awards/award_rich_man_silver", 1042},
        {"award_level_bronze", "images/hud/awards/award_level_bronze", 1032},
        {"award_unlocker_bronze", "images/hud/awards/award_unlocker_bronze", 1048},
        {"award_life_keeper_gold", "images/hud/awards/award_life_keeper_gold", 1030},
        {"level_complete_flag", "", -1},
        {"award_rich_man", "", -1},
        {"../award_rich_man_gold", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AwardIconPath(c.mark), c.icon) << c.mark;
        EXPECT_EQ(AwardTextId(c.mark), c.text) << c.mark;
    }
}

class AwardRecordTest : public ::testing::Test {
protected:
    // Relies on scratch being declared before profiles: members are built in declaration order and
    // this initialiser reads scratch.Path.
    AwardRecordTest() : profiles(scratch.Path("data/")) {
        profiles.Load();
        profiles.AddProfile(L"Mira");
    }
    // A whole normal win as the board and its dialog record it.
    void Win(int level, int score, const PlayCounters& counters) {
        // Same order as a real win: completion first, then score and lives, then one RecordAward
        // per earned mark.
        RecordLevelWon(profiles, level);
        RecordLevelResult(profiles, level, score, counters.lives);
        for (const std::string& mark : EarnedAwards(counters)) RecordAward(profiles, level, mark);
    }
    ScratchFolder scratch;
    ProfileManager profiles;
};

// The first win (3 lives, 5 coins) earns level gold and rich-man gold and moves the active profile
// to level 2. The replay with 1 life drops both golds and keeps only bronze plus the completion
// flag.
TEST_F(AwardRecordTest, ReplayReplacesTheMarksAndScoreOfTheEarlierWin) {
    PlayCounters first;
    first.lives = 3;
    first.coinsCollected = 5;
    Win(1, 900, first);
    EXPECT_EQ(profiles.Medals(1),
              (std::set<std::string>{"level_complete_flag", "award_level_gold", "award_rich_man_gold"}));
    EXPECT_EQ(profiles.CountMedal("award_level_gold"), 1);
    EXPECT_EQ(profiles.ActiveProfile()->level, 2);

    PlayCounters replay;
    replay.lives = 1;
    Win(1, 300, replay);
    EXPECT_EQ(profiles.Medals(1), (std::set<std::string>{"level_complete_flag", "award_level_bronze"}));
    EXPECT_EQ(profiles.CountMedal("award_level_gold"), 0);
    EXPECT_EQ(LevelMedalOf(profiles, 1), MedalGrade::Bronze);
    EXPECT_EQ(profiles.LevelScore(1), 300) << "the last win's score, also when lower";
    EXPECT_EQ(profiles.ActiveProfile()->level, 2) << "a replay does not advance";

    // With zero lives no level medal is earned, so the replay strips even the bronze and leaves
    // only the completion flag.
    PlayCounters noMedal;
    noMedal.lives = 0;
    Win(1, 10, noMedal);
    EXPECT_EQ(profiles.Medals(1), (std::set<std::string>{"level_complete_flag"}));
    EXPECT_EQ(LevelMedalOf(profiles, 1), MedalGrade::None);
    EXPECT_TRUE(profiles.IsLevelDone(1));
}

TEST_F(AwardRecordTest, BossWinLeavesOnlyTheCompletionFlagAndSurvivesAReload) {
    // A medal and score are planted first, so the test can show that RecordLevelWon on its own
    // clears them; the reload from the same folder proves the change was written out.
    profiles.AddMedal("5", "award_level_silver");
    profiles.SetLevelScore(5, 120);
    RecordLevelWon(profiles, 5);
    EXPECT_EQ(profiles.Medals(5), (std::set<std::string>{"level_complete_flag"}));

    ProfileManager reloaded(scratch.Path("data/"));
    reloaded.Load();
    EXPECT_EQ(reloaded.Medals(5), (std::set<std::string>{"level_complete_flag"}));
}

TEST_F(AwardRecordTest, LevelMedalIsReadGoldFirst) {
    // LevelMedalOf checks gold first, so once both a bronze and a gold mark are stored it reports
    // gold; a level with no marks reports None.
    profiles.AddMedal("7", "award_level_bronze");
    EXPECT_EQ(LevelMedalOf(profiles, 7), MedalGrade::Bronze);
    profiles.AddMedal("7", "award_level_gold");
    EXPECT_EQ(LevelMedalOf(profiles, 7), MedalGrade::Gold);
    EXPECT_EQ(LevelMedalOf(profiles, 8), MedalGrade::None);
}

}  // namespace
}  // namespace Qorlu
