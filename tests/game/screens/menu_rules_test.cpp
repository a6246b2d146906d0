// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "game/profiles/profile_manager.h"
#include "game/screens/player_name.h"
#include "game/screens/survival_choice.h"

namespace Qorlu {
namespace {

// Each test gets its own folder named from the process id and the test's name, so parallel runs
// and different tests never share profile files; the destructor removes the folder and all in it.
class ProfilesInTempFolder : public ::testing::Test {
protected:
    ProfilesInTempFolder()
        : folder(std::filesystem::temp_directory_path() /
                 ("qorlu-menus-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          profiles(folder.string() + "/") {
        profiles.Load();
    }
    ~ProfilesInTempFolder() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    ProfileManager profiles;
};

TEST(SurvivalChoice, SizesWrapBothWays) {
    struct Case {
        int size, next, previous;
    };
    // Sizes run 1 to 3 and wrap both ways: Next of 3 is 1, Previous of 1 is 3.
    for (const Case& c : {Case{1, 2, 3}, Case{2, 3, 1}, Case{3, 1, 2}}) {
        EXPECT_EQ(SurvivalChoice::Next(c.size), c.next) << c.size;
        EXPECT_EQ(SurvivalChoice::Previous(c.size), c.previous) << c.size;
    }
}

TEST(SurvivalChoice, EachSizeHasItsLevelAndTable) {
    struct Case {
        int size;
        const char* path;
        const char* table;
    };
    // Sizes 0 and 4 are outside 1 to 3 and give an empty level path and table name.
    for (const Case& c :
         {Case{1, "data/levels/survival_small.xml", "small"}, Case{2, "data/levels/survival_medium.xml", "medium"},
          Case{3, "data/levels/survival_big.xml", "big"}, Case{0, "", ""}, Case{4, "", ""}}) {
        EXPECT_EQ(SurvivalChoice::LevelPath(c.size), c.path) << c.size;
        EXPECT_EQ(SurvivalChoice::TableKind(c.size), c.table) << c.size;
    }
}

TEST_F(ProfilesInTempFolder, SurvivalSizesOpenWithLevels10And20And30) {
    profiles.AddProfile(L"Mira");
    struct Step {
        int levelWon;  // 0: none yet
        bool small, medium, big;
    };
    // The medals add up step by step: level 25's flag opens nothing new, so medium needs level
    // 20's own flag rather than any level at or past 20; it opens at the step that adds 20, and
    // big at 30.
    for (const Step& s : {Step{0, false, false, false}, Step{9, false, false, false}, Step{10, true, false, false},
                          Step{25, true, false, false}, Step{20, true, true, false}, Step{30, true, true, true}}) {
        if (s.levelWon) profiles.AddMedal(std::to_string(s.levelWon), "level_complete_flag");
        SCOPED_TRACE(s.levelWon);
        EXPECT_EQ(SurvivalChoice::IsUnlocked(profiles, 1), s.small);
        EXPECT_EQ(SurvivalChoice::IsUnlocked(profiles, 2), s.medium);
        EXPECT_EQ(SurvivalChoice::IsUnlocked(profiles, 3), s.big);
    }
}

// Adding Newcomer makes it the active profile, so Veteran's level 30 medal does not open size 3
// until Veteran is made active again.
TEST_F(ProfilesInTempFolder, LocksFollowTheActivePlayer) {
    profiles.AddProfile(L"Veteran");
    profiles.AddMedal("30", "level_complete_flag");
    profiles.AddProfile(L"Newcomer");
    EXPECT_FALSE(SurvivalChoice::IsUnlocked(profiles, 3));
    profiles.SetActiveUser(L"Veteran");
    EXPECT_TRUE(SurvivalChoice::IsUnlocked(profiles, 3));
}

TEST_F(ProfilesInTempFolder, PlayerNameRules) {
    profiles.AddProfile(L"Mira");
    struct Case {
        std::wstring name;
        PlayerNameCheck expected;
    };
    // A name may have at most 12 characters (12 passes, 13 is Invalid), only letters and
    // underscores (a space, digits, the multiplication sign and the guillemets are Invalid), and
    // is Taken only on an exact, case-sensitive match.
    const Case cases[] = {
        {L"Mir", PlayerNameCheck::Acceptable},
        {L"Mira", PlayerNameCheck::Taken},
        {L"Miras", PlayerNameCheck::Acceptable},  // one more character frees OK again
        {L"mira", PlayerNameCheck::Acceptable},   // names match exactly
        {L"", PlayerNameCheck::Empty},
        {L"Abcdefghijkl", PlayerNameCheck::Acceptable},
        {L"Abcdefghijklm", PlayerNameCheck::Invalid},
        {L"Two words", PlayerNameCheck::Invalid},
        {L"R2D2", PlayerNameCheck::Invalid},
        {L"\u0416\u0443\u043a_", PlayerNameCheck::Acceptable},
        // The letters of the game's languages' keyboards, not their signs.
        {L"\u00e9t\u00e9", PlayerNameCheck::Acceptable},
        {L"\u0141ukasz", PlayerNameCheck::Acceptable},
        {L"Stra\u00dfe", PlayerNameCheck::Acceptable},
        {L"\u0451\u0436", PlayerNameCheck::Acceptable},
        {L"a\u00d7b", PlayerNameCheck::Invalid},
        {L"\u00abab\u00bb", PlayerNameCheck::Invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlayerName(profiles, c.name), c.expected) << std::string(c.name.begin(), c.name.end());
}

}  // namespace
}  // namespace Qorlu
