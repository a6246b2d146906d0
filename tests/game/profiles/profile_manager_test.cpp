// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/profile_manager.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "game/profiles/profile_files.h"
#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::AsciiUtf16;
using testing_support::ScratchFolder;

// Reads the whole file as bytes. A file that does not exist reads as an empty string, so snapshots
// can include files that have not been written yet.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Everything a reload must bring back.
void ExpectSameState(const ProfileManager& actual, const ProfileManager& expected, const std::string& label) {
    // A failed ASSERT here returns only from this helper. It stops the loop below from calling
    // ProfileAt past the end when the counts differ.
    ASSERT_EQ(actual.ProfileCount(), expected.ProfileCount()) << label;
    for (int i = 0; i < expected.ProfileCount(); ++i)
        EXPECT_EQ(*actual.ProfileAt(i), *expected.ProfileAt(i)) << label << ", profile " << i;
    EXPECT_EQ(actual.ActiveUserName(), expected.ActiveUserName()) << label;
    EXPECT_EQ(actual.HallOfFame(), expected.HallOfFame()) << label;
    // All three kinds are compared, which covers every table that best_results.dat holds.
    for (const char* kind : {"big", "medium", "small"})
        EXPECT_EQ(actual.BestResults(kind), expected.BestResults(kind)) << label << ", " << kind;
}

class ProfileManagerTest : public ::testing::Test {
protected:
    // The data/ subfolder does not exist until a save or a Load creates it. Tests that check for
    // folder creation rely on this.
    std::string Folder() const { return scratch.Path("data/"); }
    // A fresh manager on the same folder sees only what is on disk, as a later run would.
    ProfileManager Reloaded() const {
        ProfileManager reloaded(Folder());
        reloaded.Load();
        return reloaded;
    }

    ScratchFolder scratch;
};

// Load over a folder that does not exist gives no profiles and no active profile, and
// CurrentLevelFile then falls back to level 1. CurrentLevelFile returns a path under data/levels,
// not under Folder(). AddProfile fills in the defaults, makes the new profile active and saves
// straight away.
TEST_F(ProfileManagerTest, NewProfileHasTheDefaultsAndBecomesActive) {
    ProfileManager profiles(Folder());
    profiles.Load();
    EXPECT_EQ(profiles.ProfileCount(), 0);
    EXPECT_EQ(profiles.ActiveProfile(), nullptr);
    EXPECT_EQ(profiles.CurrentLevelFile(), "data/levels/level_1.xml");

    profiles.AddProfile(L"Ann");
    ASSERT_NE(profiles.ActiveProfile(), nullptr);
    EXPECT_EQ(profiles.ActiveProfile()->name, L"Ann");
    EXPECT_EQ(profiles.ActiveProfile()->level, 1);
    EXPECT_EQ(profiles.ActiveProfile()->difficulty, 1);
    EXPECT_EQ(profiles.ActiveProfile()->timeToBoss, 0);
    EXPECT_TRUE(profiles.ActiveProfile()->medals.empty());
    EXPECT_EQ(profiles.CurrentLevelFile(), "data/levels/level_1.xml");
    EXPECT_EQ(profiles.ActiveUserName(), L"Ann");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "profiles.xml")) << "the folder is created on the first save";
}

// ProfileAt returns nullptr for -1 and for an index equal to the count. NameExists compares
// exactly, so case and trailing spaces matter. The most recently added profile is the active one.
// An unknown kind gives an empty table.
TEST_F(ProfileManagerTest, QueriesOverAllProfiles) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddProfile(L"Bob");
    EXPECT_EQ(profiles.ProfileCount(), 2);
    EXPECT_EQ(profiles.ProfileAt(1)->name, L"Bob");
    EXPECT_EQ(profiles.ProfileAt(2), nullptr);
    EXPECT_EQ(profiles.ProfileAt(-1), nullptr);
    EXPECT_TRUE(profiles.NameExists(L"Ann"));
    EXPECT_FALSE(profiles.NameExists(L"ann"));
    EXPECT_FALSE(profiles.NameExists(L"Ann "));
    EXPECT_EQ(profiles.ActiveProfile()->name, L"Bob");
    EXPECT_TRUE(profiles.BestResults("huge").empty());
    EXPECT_EQ(profiles.BestResults("small").size(), kBestResultsSize);
}

// With no profile named by the active name, every query answers as for an empty profile. Each
// change aimed at the active profile leaves Ann's stored profile as it was: the profile in memory
// matches the reloaded one, and the level is still 1.
TEST_F(ProfileManagerTest, ActiveQueriesWithoutAnActiveProfile) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddMedal("3", "award_level_gold");
    profiles.SetLevelScore(3, 50);
    profiles.SetActiveUser(L"Nobody");
    EXPECT_EQ(profiles.ActiveProfile(), nullptr);
    EXPECT_EQ(profiles.CurrentLevelFile(), "data/levels/level_1.xml");
    EXPECT_FALSE(profiles.IsLevelDone(3));
    EXPECT_FALSE(profiles.HasMedal(3, "award_level_gold"));
    EXPECT_TRUE(profiles.Medals(3).empty());
    EXPECT_EQ(profiles.LevelScore(3), 0);
    EXPECT_EQ(profiles.TotalScore(), 0);
    EXPECT_EQ(profiles.CountMedal("award_level_gold"), 0);

    // Changes to the active profile do nothing without one.
    profiles.NextDifficulty();
    profiles.LevelCompleted(1);
    profiles.AddMedal("4", "x");
    profiles.AddHallOfFameEntry();
    EXPECT_EQ(*profiles.ProfileAt(0), *Reloaded().ProfileAt(0));
    EXPECT_EQ(profiles.ProfileAt(0)->level, 1);
    EXPECT_TRUE(profiles.HallOfFame().empty());
}

// AddMedal takes the level key as text, while the queries take it as an int, so level 3 maps to
// "3". Medals are a set per level, so adding the same gold twice to "4" still counts once.
// CountMedal counts the levels holding the medal. SetLevelScore always replaces the score, so the
// total is 100 + 40 = 140.
TEST_F(ProfileManagerTest, MedalsScoresAndCounts) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddMedal("3", "level_complete_flag");
    profiles.AddMedal("3", "award_level_gold");
    profiles.AddMedal("4", "award_level_gold");
    profiles.AddMedal("4", "award_level_gold");
    profiles.AddMedal("5", "award_level_silver");
    profiles.SetLevelScore(3, 100);
    profiles.SetLevelScore(4, 250);
    profiles.SetLevelScore(4, 40);  // a lower score replaces a higher one

    EXPECT_TRUE(profiles.IsLevelDone(3));
    EXPECT_FALSE(profiles.IsLevelDone(6));
    EXPECT_TRUE(profiles.HasMedal(3, "award_level_gold"));
    EXPECT_FALSE(profiles.HasMedal(5, "award_level_gold"));
    EXPECT_EQ(profiles.Medals(3), (std::set<std::string>{"award_level_gold", "level_complete_flag"}));
    EXPECT_EQ(profiles.LevelScore(4), 40);
    EXPECT_EQ(profiles.LevelScore(5), 0);
    EXPECT_EQ(profiles.TotalScore(), 140);
    EXPECT_EQ(profiles.CountMedal("award_level_gold"), 2);
    EXPECT_EQ(profiles.CountMedal("award_level_silver"), 1);

    // A worse win clears the old marks; the level stays done.
    profiles.ClearMedals("3");
    // After ClearMedals and a bronze, level 3 still counts as done even though level_complete_flag
    // is gone.
    profiles.AddMedal("3", "award_level_bronze");
    EXPECT_TRUE(profiles.IsLevelDone(3));
    EXPECT_EQ(profiles.CountMedal("award_level_gold"), 1);
    EXPECT_EQ(profiles.Medals(3), (std::set<std::string>{"award_level_bronze"}));

    profiles.ClearMedals("9");  // an unknown key is not created
    EXPECT_FALSE(profiles.IsLevelDone(9));
}

// The scores add up to 4,000,000,000 but the total stops at INT_MAX. Adding -5 to INT_MIN + 1
// stops at INT_MIN instead of wrapping round.
TEST_F(ProfileManagerTest, TotalScoreSaturatesInsteadOfOverflowing) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.SetLevelScore(1, 2'000'000'000);
    profiles.SetLevelScore(2, 2'000'000'000);
    EXPECT_EQ(profiles.TotalScore(), INT_MAX);
    profiles.SetTimeToBoss(INT_MIN + 1);
    profiles.AddTimeToBoss(-5);
    EXPECT_EQ(profiles.ActiveProfile()->timeToBoss, INT_MIN);
}

// The level the profile has reached, the level just won, and the level expected afterwards.
struct LevelCase {
    int current;
    int won;
    int after;
};

class LevelCompletedTest : public ProfileManagerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCompletedTest, AdvancesOnlyFromTheCurrentLevel) {
    const LevelCase& c = GetParam();
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    // Completing each level in turn from 1 climbs one step at a time up to current.
    for (int level = 1; level < c.current; ++level) profiles.LevelCompleted(level);
    ASSERT_EQ(profiles.ActiveProfile()->level, c.current);
    profiles.LevelCompleted(c.won);
    EXPECT_EQ(profiles.ActiveProfile()->level, c.after);
    EXPECT_EQ(profiles.CurrentLevelFile(), "data/levels/level_" + std::to_string(c.after) + ".xml");
}

// Only winning exactly the current level advances it: {5,5,6} moves on, while {5,3,5} and {5,7,5}
// do not. {35,35,36} shows there is no upper limit at 35.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompletedTest,
                         ::testing::Values(LevelCase{5, 3, 5}, LevelCase{5, 5, 6}, LevelCase{5, 7, 5},
                                           LevelCase{1, 1, 2}, LevelCase{35, 35, 36}));

struct DifficultyCase {
    int start;
    bool next;
    int after;
};

class DifficultyTest : public ProfileManagerTest, public ::testing::WithParamInterface<DifficultyCase> {};

// Difficulty turns through 0, 1 and 2: Next from 2 gives 0 and Prev from 0 gives 2. The loop
// relies on the ring to reach each start value from the default of 1.
TEST_P(DifficultyTest, TurnsInARing) {
    const DifficultyCase& c = GetParam();
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    while (profiles.ActiveProfile()->difficulty != c.start) profiles.NextDifficulty();
    if (c.next)
        profiles.NextDifficulty();
    else
        profiles.PrevDifficulty();
    EXPECT_EQ(profiles.ActiveProfile()->difficulty, c.after);
}

INSTANTIATE_TEST_SUITE_P(Steps, DifficultyTest,
                         ::testing::Values(DifficultyCase{0, true, 1}, DifficultyCase{1, true, 2},
                                           DifficultyCase{2, true, 0}, DifficultyCase{2, false, 1},
                                           DifficultyCase{1, false, 0}, DifficultyCase{0, false, 2}));

TEST_F(ProfileManagerTest, DifficultyOutsideTheRingFromAFileComesBackIntoIt) {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() + "profiles.xml") << R"(<root><user difficult="7"/><user difficult="-4"/></root>)";
    // Twelve raw bytes make three UTF-16LE lines: the active name "A", then profiles "A" and "B".
    std::ofstream(Folder() + "profiles.names", std::ios::binary).write("A\0\n\0A\0\n\0B\0\n\0", 12);
    ProfileManager profiles(Folder());
    profiles.Load();
    profiles.NextDifficulty();
    // Read from the file, 7 steps forward to 0 and -4 steps back to 2, both back inside the ring.
    EXPECT_EQ(profiles.ProfileAt(0)->difficulty, 0);
    profiles.SetActiveUser(L"B");
    profiles.PrevDifficulty();
    EXPECT_EQ(profiles.ProfileAt(1)->difficulty, 2);
}

// Deleting the active Cid activates Ann, the first remaining profile, not Bob, the one added just
// before Cid. The reload after the last deletion shows that the empty state was saved too.
TEST_F(ProfileManagerTest, DeletingTheActiveProfileActivatesTheFirstRemaining) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddProfile(L"Bob");
    profiles.AddProfile(L"Cid");
    profiles.DeleteProfile(L"Cid");
    EXPECT_EQ(profiles.ActiveUserName(), L"Ann");
    EXPECT_EQ(profiles.ProfileCount(), 2);

    profiles.SetActiveUser(L"Ann");
    profiles.DeleteProfile(L"Bob");  // not the active one
    EXPECT_EQ(profiles.ActiveUserName(), L"Ann");

    profiles.DeleteProfile(L"Ann");  // the only one
    EXPECT_EQ(profiles.ProfileCount(), 0);
    EXPECT_EQ(profiles.ActiveProfile(), nullptr);
    ExpectSameState(Reloaded(), profiles, "after deleting the last profile");
}

// A name that is not found changes nothing and saves nothing. No files appear in a fresh folder,
// and a removed names file stays absent.
TEST_F(ProfileManagerTest, DeletingAnUnknownNameChangesAndSavesNothing) {
    ProfileManager profiles(Folder());
    profiles.DeleteProfile(L"Ann");
    EXPECT_FALSE(std::filesystem::exists(Folder() + "profiles.xml"));

    profiles.AddProfile(L"Ann");
    std::filesystem::remove(Folder() + "profiles.names");
    profiles.DeleteProfile(L"Bob");
    EXPECT_FALSE(std::filesystem::exists(Folder() + "profiles.names"));
    EXPECT_EQ(profiles.ProfileCount(), 1);
}

// Only the first Ann, who reached level 2, is removed. The second Ann stays.
TEST_F(ProfileManagerTest, DeletingRemovesOnlyTheFirstOfTwoEqualNames) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.LevelCompleted(1);
    profiles.AddProfile(L"Ann");
    profiles.DeleteProfile(L"Ann");
    ASSERT_EQ(profiles.ProfileCount(), 1);
    EXPECT_EQ(profiles.ProfileAt(0)->level, 1) << "the second Ann, who never won level 1, remains";
}

// Builds a player whose hall of fame entry has the given total score.
void WinWithScore(ProfileManager& profiles, const std::wstring& name, int score) {
    // Each call adds a new profile and makes it active, so the entry has one gold medal and the
    // given total score.
    profiles.AddProfile(name);
    profiles.AddMedal("1", "award_level_gold");
    profiles.SetLevelScore(1, score);
    profiles.AddHallOfFameEntry();
}

// The entry counts two golds, one silver and one bronze. level_complete_flag adds to none of them.
// The score is 10 + 20 = 30, since level 5 has no score. The same entry is also remembered as the
// last one added.
TEST_F(ProfileManagerTest, HallOfFameEntryCountsTheActiveProfile) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddMedal("1", "award_level_gold");
    profiles.AddMedal("2", "award_level_gold");
    profiles.AddMedal("3", "award_level_silver");
    profiles.AddMedal("4", "award_level_bronze");
    profiles.AddMedal("5", "level_complete_flag");
    profiles.SetLevelScore(1, 10);
    profiles.SetLevelScore(2, 20);
    profiles.AddHallOfFameEntry();
    HallOfFameEntry expected{30, L"Ann", 2, 1, 1};
    ASSERT_EQ(profiles.HallOfFame().size(), 1u);
    EXPECT_EQ(profiles.HallOfFame()[0], expected);
    EXPECT_EQ(profiles.LastHallOfFameEntry(), expected);
}

// HasLastHallOfFameEntry is false until an entry is added in this run. ClearHallOfFameLastName
// empties only the remembered entry's name, leaving its score and the entry in the table. A
// freshly loaded manager remembers no entry.
TEST_F(ProfileManagerTest, LastHallOfFameEntryLastsUntilItsNameIsCleared) {
    ProfileManager profiles(Folder());
    EXPECT_FALSE(profiles.HasLastHallOfFameEntry()) << "nothing added in this run";
    WinWithScore(profiles, L"Ann", 40);
    EXPECT_TRUE(profiles.HasLastHallOfFameEntry());

    profiles.ClearHallOfFameLastName();
    EXPECT_FALSE(profiles.HasLastHallOfFameEntry());
    EXPECT_EQ(profiles.LastHallOfFameEntry().scores, 40) << "only the name goes";
    EXPECT_EQ(profiles.HallOfFame()[0].name, L"Ann") << "the table keeps its entry";

    ProfileManager reloaded(Folder());
    reloaded.Load();
    EXPECT_FALSE(reloaded.HasLastHallOfFameEntry()) << "the newest entry is not remembered across runs";
}

// Ten players score 1000 down to 100. A newcomer with 50 falls off at once but is still remembered
// as the last entry. One with 100 ties P9 and is placed after it, so it is dropped too. One with
// 600 goes after P4, who also has 600, which pushes P9 out.
TEST_F(ProfileManagerTest, HallOfFameRanksStablyAndKeepsTen) {
    ProfileManager profiles(Folder());
    for (int i = 0; i < 10; ++i) WinWithScore(profiles, L"P" + std::to_wstring(i), 100 * (10 - i));
    ASSERT_EQ(profiles.HallOfFame().size(), 10u);
    EXPECT_EQ(profiles.HallOfFame().back().scores, 100);

    WinWithScore(profiles, L"Low", 50);
    EXPECT_EQ(profiles.HallOfFame().size(), 10u);
    EXPECT_EQ(profiles.HallOfFame().back().name, L"P9") << "the lowest newcomer is dropped at once";
    EXPECT_EQ(profiles.LastHallOfFameEntry().name, L"Low") << "but stays the last entry for the screen";

    WinWithScore(profiles, L"Tie10", 100);
    EXPECT_EQ(profiles.HallOfFame().back().name, L"P9") << "equal to the tenth: after it, so dropped";

    WinWithScore(profiles, L"Tie5", 600);
    std::vector<std::wstring> names;
    for (const HallOfFameEntry& entry : profiles.HallOfFame()) names.push_back(entry.name);
    EXPECT_EQ(names,
              (std::vector<std::wstring>{L"P0", L"P1", L"P2", L"P3", L"P4", L"Tie5", L"P5", L"P6", L"P7", L"P8"}));
    ExpectSameState(Reloaded(), profiles, "hall of fame");
}

// Ann fills the small table with 100 down to 10. An entry must score strictly higher than an
// existing one to get in. Bob's 55 lands after the 60 and pushes out the 10, leaving 20 at the
// back. The entry's name is the active user name, even though no profile is named Bob.
TEST_F(ProfileManagerTest, BestResultsEnterOnlyByBeatingAnEntry) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    for (int i = 0; i < 10; ++i) profiles.AddBestResult("small", 100 - 10 * i, i);
    EXPECT_EQ(profiles.BestResults("small").back(), (BestResult{10, 9, L"Ann"}));

    profiles.SetActiveUser(L"Bob");
    profiles.AddBestResult("small", 10, 99);  // equal to the tenth
    EXPECT_EQ(profiles.BestResults("small").back(), (BestResult{10, 9, L"Ann"}));

    profiles.AddBestResult("small", 55, 7);  // after the 60, before the 50
    EXPECT_EQ(profiles.BestResults("small")[5], (BestResult{55, 7, L"Bob"}));
    EXPECT_EQ(profiles.BestResults("small")[6].scores, 50);
    EXPECT_EQ(profiles.BestResults("small").size(), kBestResultsSize);
    EXPECT_EQ(profiles.BestResults("small").back().scores, 20);

    profiles.AddBestResult("medium", 1, 2);  // beats the empty entries
    EXPECT_EQ(profiles.BestResults("medium")[0], (BestResult{1, 2, L"Bob"}));
    // Zero only ties the {0, 0, "empty"} padding, so it does not enter and the second slot stays
    // padding.
    profiles.AddBestResult("medium", 0, 0);  // equal to the empty entries
    EXPECT_EQ(profiles.BestResults("medium")[1], (BestResult{0, 0, L"empty"}));
    ExpectSameState(Reloaded(), profiles, "best results");
}

// An unknown kind returns before saving. A known kind saves even when the result enters nothing.
TEST_F(ProfileManagerTest, BestResultOfAnUnknownKindSavesNothing) {
    ProfileManager profiles(Folder());
    profiles.AddBestResult("huge", 100, 1);
    EXPECT_FALSE(std::filesystem::exists(Folder() + "best_results.dat"));
    profiles.AddBestResult("big", 0, 1);  // enters nothing, still saves
    EXPECT_TRUE(std::filesystem::exists(Folder() + "best_results.dat"));
}

// Each change, applied to a player with some history, must be on disk when
// it returns: a fresh manager loading the folder sees exactly the same.
struct ChangeCase {
    const char* label;
    // Applies one change through the public interface. Each change is expected to save before
    // returning.
    std::function<void(ProfileManager&)> change;
};

class SaveAfterChangeTest : public ProfileManagerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SaveAfterChangeTest, ReloadSeesTheChange) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    // The active second profile's name mixes Ж, a character outside Windows-1252, a space, a
    // literal backslash-n and a tab. This checks that names survive each rewrite.
    profiles.AddProfile(std::wstring(L"\x0416") + wchar_t(0x263A) + L" \\n\t");
    profiles.AddMedal("2", "level_complete_flag");
    profiles.SetLevelScore(2, 300);
    // The three files are concatenated into one snapshot, so a change to any of them makes it
    // differ. A file not yet written adds nothing.
    std::string before = ReadFile(Folder() + "profiles.xml") + ReadFile(Folder() + "profiles.names") +
                         ReadFile(Folder() + "best_results.dat");

    GetParam().change(profiles);
    std::string after = ReadFile(Folder() + "profiles.xml") + ReadFile(Folder() + "profiles.names") +
                        ReadFile(Folder() + "best_results.dat");
    EXPECT_NE(after, before) << GetParam().label;
    // The snapshot has to differ, and the reload must match the state in memory. Together these
    // show that the change was written and that nothing else drifted.
    ExpectSameState(Reloaded(), profiles, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveAfterChangeTest,
    ::testing::Values(ChangeCase{"add profile", [](ProfileManager& p) { p.AddProfile(L"Cid"); }},
                      ChangeCase{"delete profile", [](ProfileManager& p) { p.DeleteProfile(L"Ann"); }},
                      ChangeCase{"delete active profile",
                                 [](ProfileManager& p) { p.DeleteProfile(p.ActiveUserName()); }},
                      ChangeCase{"set active user", [](ProfileManager& p) { p.SetActiveUser(L"Ann"); }},
                      ChangeCase{"next difficulty", [](ProfileManager& p) { p.NextDifficulty(); }},
                      ChangeCase{"previous difficulty", [](ProfileManager& p) { p.PrevDifficulty(); }},
                      ChangeCase{"level completed", [](ProfileManager& p) { p.LevelCompleted(1); }},
                      ChangeCase{"level score", [](ProfileManager& p) { p.SetLevelScore(2, 12); }},
                      ChangeCase{"clear medals", [](ProfileManager& p) { p.ClearMedals("2"); }},
                      ChangeCase{"add medal", [](ProfileManager& p) { p.AddMedal("7", "award_unlocker_gold"); }},
                      ChangeCase{"time to boss", [](ProfileManager& p) { p.SetTimeToBoss(40); }},
                      ChangeCase{"add time to boss", [](ProfileManager& p) { p.AddTimeToBoss(3); }},
                      ChangeCase{"hall of fame entry", [](ProfileManager& p) { p.AddHallOfFameEntry(); }},
                      ChangeCase{"best result", [](ProfileManager& p) { p.AddBestResult("big", 80, 65); }}));

// The test removes profiles.xml first. Adding zero leaves the value at 0, but the save still
// writes the file again.
TEST_F(ProfileManagerTest, AddingZeroTimeToBossOnlySaves) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    std::filesystem::remove(Folder() + "profiles.xml");
    profiles.AddTimeToBoss(0);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "profiles.xml"));
    EXPECT_EQ(profiles.ActiveProfile()->timeToBoss, 0);
}

// The name holds characters outside Windows-1252 and a surrogate pair, so active_user_name in the
// XML is empty. The active name and the profile name still come back exactly, and the profile is
// found as active.
TEST_F(ProfileManagerTest, NameOutsideTheCodePageSurvivesExactly) {
    std::wstring name = std::wstring(L"\x0416\x4E2D") + wchar_t(0xD83D) + wchar_t(0xDE00);
    ProfileManager profiles(Folder());
    profiles.AddProfile(name);
    profiles.AddHallOfFameEntry();
    profiles.AddBestResult("big", 5, 5);
    EXPECT_NE(ReadFile(Folder() + "profiles.xml").find("active_user_name=\"\""), std::string::npos);

    ProfileManager reloaded = Reloaded();
    EXPECT_EQ(reloaded.ActiveUserName(), name);
    EXPECT_EQ(reloaded.ProfileAt(0)->name, name);
    EXPECT_EQ(reloaded.HallOfFame()[0].name, name);
    EXPECT_EQ(reloaded.BestResults("big")[0].name, name);
    EXPECT_NE(reloaded.ActiveProfile(), nullptr);
}

// Missing files give no profiles, an empty hall of fame and an empty active name. The big table
// equals ten default-constructed entries, the same padding seen in the file tests.
TEST_F(ProfileManagerTest, MissingFilesGiveDefaults) {
    ProfileManager profiles(Folder());
    profiles.Load();
    EXPECT_EQ(profiles.ProfileCount(), 0);
    EXPECT_TRUE(profiles.HallOfFame().empty());
    EXPECT_EQ(profiles.ActiveUserName(), L"");
    EXPECT_EQ(profiles.BestResults("big"), std::vector<BestResult>(kBestResultsSize));
    EXPECT_TRUE(std::filesystem::is_directory(Folder())) << "made before the survival tables are read";
}

// Without the names file, the profile loaded from the XML keeps the default name "dummy", and the
// active name stays empty.
TEST_F(ProfileManagerTest, MissingNamesFileKeepsDefaultNames) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    std::filesystem::remove(Folder() + "profiles.names");
    ProfileManager reloaded = Reloaded();
    EXPECT_EQ(reloaded.ProfileAt(0)->name, L"dummy");
    EXPECT_EQ(reloaded.ActiveUserName(), L"");
}

// Names belong to profiles by position, so without profiles.xml the names file is not read at all,
// not even for the active name.
TEST_F(ProfileManagerTest, NamesFileIsNotReadWithoutProfilesFile) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    std::filesystem::remove(Folder() + "profiles.xml");
    ProfileManager reloaded = Reloaded();
    EXPECT_EQ(reloaded.ProfileCount(), 0);
    EXPECT_EQ(reloaded.ActiveUserName(), L"");
}

// A save cut short after its new files were written: they count only once
// the commit marker was made, and then all of them, so that the names file
// never lags behind the profiles it names.
TEST_F(ProfileManagerTest, ASaveCutShortLoadsAllOldOrAllNew) {
    // Both runs leave the new files as .next and restore the old ones in their place; only the
    // commit marker differs. Load has to decide between old and new, then remove every .next file
    // and the marker either way.
    for (const bool committed : {false, true}) {
        std::filesystem::remove_all(Folder());
        ProfileManager profiles(Folder());
        profiles.AddProfile(L"Ann");
        const std::string oldXml = ReadFile(Folder() + "profiles.xml");
        const std::string oldNames = ReadFile(Folder() + "profiles.names");
        profiles.AddProfile(L"Bob");
        // The new files as they stood just before their renames.
        for (const char* name : {"profiles.xml", "profiles.names"})
            std::filesystem::rename(Folder() + name, Folder() + name + ".next");
        std::ofstream(Folder() + "profiles.xml", std::ios::binary) << oldXml;
        std::ofstream(Folder() + "profiles.names", std::ios::binary) << oldNames;
        if (committed) std::ofstream(Folder() + "profiles.commit");

        ProfileManager reloaded = Reloaded();
        ASSERT_EQ(reloaded.ProfileCount(), committed ? 2 : 1) << committed;
        EXPECT_EQ(reloaded.ProfileAt(0)->name, L"Ann");
        if (committed) {
            EXPECT_EQ(reloaded.ProfileAt(1)->name, L"Bob");
        }
        EXPECT_EQ(reloaded.ActiveUserName(), committed ? L"Bob" : L"Ann");
        for (const char* left : {"profiles.xml.next", "profiles.names.next", "profiles.commit"})
            EXPECT_FALSE(std::filesystem::exists(Folder() + left)) << left;
    }
}

struct DamageCase {
    const char* label;
    const char* file;
    // Takes the file's current bytes and returns the bytes to write back in their place.
    std::function<std::string(const std::string&)> damage;
    int profiles;         // profiles read back
    std::wstring active;  // active name read back
    // Bob made all three big results, so each entry kept should carry his name.
    int bigEntriesKept;   // leading big results that survive
};

class DamagedFilesTest : public ProfileManagerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFilesTest, LoadWhatIsSound) {
    const DamageCase& c = GetParam();
    {
        ProfileManager profiles(Folder());
        profiles.AddProfile(L"Ann");
        profiles.AddProfile(L"Bob");
        profiles.AddHallOfFameEntry();
        for (int i = 1; i <= 3; ++i) profiles.AddBestResult("big", 100 * i, i);
    }
    std::string path = Folder() + c.file;
    std::string damaged = c.damage(ReadFile(path));
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(damaged.data(), std::streamsize(damaged.size()));

    ProfileManager reloaded = Reloaded();
    EXPECT_EQ(reloaded.ProfileCount(), c.profiles) << c.label;
    EXPECT_EQ(reloaded.ActiveUserName(), c.active) << c.label;
    const std::vector<BestResult>& big = reloaded.BestResults("big");
    ASSERT_EQ(big.size(), kBestResultsSize) << c.label;
    for (int i = 0; i < c.bigEntriesKept; ++i) EXPECT_EQ(big[size_t(i)].name, L"Bob") << c.label << ", entry " << i;
    EXPECT_EQ(big[size_t(c.bigEntriesKept)].name, L"empty") << c.label;
}

// Keeps at most size bytes; shorter text is returned as it is.
auto Truncate(size_t size) {
    return [size](const std::string& text) { return text.substr(0, std::min(size, text.size())); };
}

// A broken profiles.xml loses every profile and the active name but no results. Cutting the names
// file at 8 bytes keeps exactly the active line "Bob", and cutting at 11 adds half a unit, which
// is dropped. The results file's first line is 15 units, or 30 bytes, so a cut at 40 leaves the
// second line too short and only one entry survives.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFilesTest,
    ::testing::Values(DamageCase{"profiles.xml cut short", "profiles.xml", Truncate(120), 0, L"", 3},
                      DamageCase{"profiles.xml empty", "profiles.xml", Truncate(0), 0, L"", 3},
                      DamageCase{"profiles.xml garbage", "profiles.xml",
                                 [](const std::string&) { return std::string("\xFF\0<<", 4); }, 0, L"", 3},
                      DamageCase{"names cut inside a unit", "profiles.names", Truncate(11), 2, L"Bob", 3},
                      DamageCase{"names cut after the active name", "profiles.names", Truncate(8), 2, L"Bob", 3},
                      DamageCase{"results cut inside the second line", "best_results.dat", Truncate(40), 2, L"Bob", 1},
                      DamageCase{"results of odd length", "best_results.dat",
                                 [](const std::string& text) { return text + "x"; }, 2, L"Bob", 3},
                      DamageCase{"results replaced by garbage", "best_results.dat",
                                 [](const std::string&) { return std::string(64, '\x7F'); }, 2, L"Bob", 0}));

// The file is two bytes over kMaxPlayerFileBytes. It is treated as missing, even though it begins
// with a valid line.
TEST_F(ProfileManagerTest, OversizedPlayerFilesReadAsMissing) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    std::vector<uint8_t> huge = AsciiUtf16("big Ann 5 5 \n");
    huge.resize(kMaxPlayerFileBytes + 2, ' ');
    std::ofstream(Folder() + "best_results.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), std::streamsize(huge.size()));
    EXPECT_EQ(Reloaded().BestResults("big")[0].name, L"empty");
}

// Runs in a child process: every write past 4 bytes fails there.
[[noreturn]] void ChangeOnAFullDisk(ProfileManager& profiles) {
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4;
    // The limit applies only to this child process, which EXPECT_EXIT created. The parent's later
    // reads and reloads are not affected.
    setrlimit(RLIMIT_FSIZE, &limit);
    profiles.AddProfile(L"Bob");
    profiles.DeleteProfile(L"Ann");
    profiles.AddBestResult("big", 20, 20);
    // Exit code 0 requires two things: SaveAll reported failure, and the deletion and addition
    // still hold in memory.
    bool saved = profiles.SaveAll();
    // The change stays in memory even though it could not be saved.
    std::exit(!saved && profiles.ProfileCount() == 1 && profiles.ActiveUserName() == L"Bob" ? 0 : 1);
}

// A save that cannot complete (here the disk is "full": no file may grow
// past a few bytes) keeps the previous files whole.
TEST_F(ProfileManagerTest, FailedSaveKeepsThePreviousFiles) {
    // The threadsafe style runs the death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddMedal("1", "award_level_gold");
    profiles.AddBestResult("big", 10, 10);
    std::vector<std::string> names = {"profiles.xml", "profiles.names", "best_results.dat"};
    std::vector<std::string> before;
    for (const std::string& name : names) before.push_back(ReadFile(Folder() + name));

    EXPECT_EXIT(ChangeOnAFullDisk(profiles), ::testing::ExitedWithCode(0), "");

    // Every file is unchanged. No entry name begins with ".tmp", and the folder holds only its
    // three files.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFile(Folder() + names[i]), before[i]) << names[i];
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_NE(entry.path().filename().string().find(".tmp"), 0u) << entry.path();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 3);
    ProfileManager reloaded = Reloaded();
    EXPECT_EQ(reloaded.ActiveUserName(), L"Ann");
    EXPECT_TRUE(reloaded.HasMedal(1, "award_level_gold"));
}

// Names belong to profiles by position: when the profiles file cannot be
// written, the names file must not move ahead of it.
TEST_F(ProfileManagerTest, NamesFileWaitsForTheProfilesFile) {
    ProfileManager profiles(Folder());
    profiles.AddProfile(L"Ann");
    profiles.AddProfile(L"Bob");
    profiles.LevelCompleted(1);
    // A folder in the way makes the profiles file unwritable.
    std::filesystem::remove(Folder() + "profiles.xml");
    std::filesystem::create_directory(Folder() + "profiles.xml");
    profiles.DeleteProfile(L"Ann");
    std::filesystem::remove(Folder() + "profiles.xml");
    // Each line "Bob", "Ann" and "Bob" is four units of two bytes, so 24 bytes means the old
    // active line and both old names are still there.
    EXPECT_EQ(ReadFile(Folder() + "profiles.names").size(), 4u * 2 * 3) << "still the old three lines";
}

}  // namespace
}  // namespace Qorlu
