// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/replay_dialog.h"

#include <gtest/gtest.h>

#include "game/screens/result_parts.h"
#include "tests/game/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

class ReplayDialogTest : public CampaignTest {
protected:
    // RecordingActions keeps the dialog's requests as strings in calls, so a test can check what a
    // button asked for.
    ReplayDialogTest() { AddPlayer(8); }
    RecordingActions actions;
};

TEST_F(ReplayDialogTest, ShowsTheLevelsLastScoreAndMarksWithoutTheCompletionFlag) {
    for (const char* mark : {"level_complete_flag", "award_rich_man_bronze", "award_level_gold"})
        Profiles().AddMedal("6", mark);
    Profiles().SetLevelScore(6, 4321);
    CReplayLevelsDialog* dialog = CReplayLevelsDialog::Open(6, &actions);
    EXPECT_EQ(app->FindDialog(kDialogReplayLevels), dialog);
    EXPECT_EQ(dialog->Score(), 4321);
    // The completion flag is left out, and the expected list is in alphabetical order, not the
    // order the medals were added.
    EXPECT_EQ(dialog->Marks(), (std::vector<std::string>{"award_level_gold", "award_rich_man_bronze"}));
}

TEST_F(ReplayDialogTest, BackOnlyClosesAndReplayAsksForTheLevel) {
    struct Case {
        bool boss;
        int button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, CReplayDialog::kBackButton, {}},
        {false, CReplayDialog::kReplayButton, {"level 3"}},
        {true, CReplayDialog::kBackButton, {}},
        {true, CReplayDialog::kReplayButton, {"level 3"}},
    };
    for (const Case& c : cases) {
        actions.calls.clear();
        CReplayDialog* dialog = c.boss ? static_cast<CReplayDialog*>(CReplayBossDialog::Open(3, 1, &actions))
                                       : CReplayLevelsDialog::Open(3, &actions);
        const int id = c.boss ? kDialogReplayBoss : kDialogReplayLevels;
        Step(kUntilShown);
        // The action runs only when the dialog has faded out and closed: after kFade - 1 updates
        // nothing is recorded, and on the next one the dialog is gone and Replay's "level 3"
        // appears.
        dialog->OnButtonRelease(c.button);
        Step(kFade - 1);
        EXPECT_TRUE(actions.calls.empty());
        Step();
        EXPECT_EQ(app->FindDialog(id), nullptr);
        EXPECT_EQ(actions.calls, c.calls) << c.boss << " " << c.button;
        Step();
    }
}

TEST(ResultTexts, LevelNumberReplacesOnlyIntegerConversions) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Level %i", L"Level 7"}, {L"%d of 35", L"7 of 35"},    {L"100%% %i", L"100% 7"},
        {L"%s %n %i", L"%s %n 7"}, {L"ends in %", L"ends in %"}, {L"", L""},
    };
    // %i and %d take the number, %% becomes %, and %s, %n and a lone % at the end stay as written.
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatWithNumber(pattern, 7), text) << pattern;
    // Seconds are padded to two digits: 125 s is 2:05.
    EXPECT_EQ(FormatMinutesSeconds(125), L"2:05");
    EXPECT_EQ(FormatMinutesSeconds(59), L"0:59");
}

}  // namespace
}  // namespace Qorlu
