// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/survival_stats_dialog.h"

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "tests/game/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

// Each test starts with one player added, whose name ends up in the best-results table.
class SurvivalStatsDialogTest : public CampaignTest {
protected:
    SurvivalStatsDialogTest() { AddPlayer(); }
    RecordingActions actions;
};

TEST_F(SurvivalStatsDialogTest, SetupEntersTheResultInTheTableOfItsSize) {
    // The existing result of 900 ranks above the new 500, so the new entry lands at index 1 of a
    // table of 10.
    Profiles().AddBestResult("medium", 900, 30);
    CSurviveStatsDialog::Open("medium", 500, 75, &actions);
    const std::vector<BestResult>& medium = Profiles().BestResults("medium");
    ASSERT_EQ(medium.size(), 10u);
    EXPECT_EQ(medium[1].scores, 500);
    EXPECT_EQ(medium[1].time, 75);
    EXPECT_EQ(medium[1].name, L"Mira");
    EXPECT_EQ(Profiles().BestResults("small")[0].scores, 0) << "other sizes untouched";
}

TEST_F(SurvivalStatsDialogTest, CountsScoreThenTimeAndOkCompletesThenCloses) {
    CSurviveStatsDialog* dialog = CSurviveStatsDialog::Open("small", 2000, 125, &actions);
    // After kUntilShown updates the dialog is in, and the next 49 updates count the score halfway
    // to 2000.
    Step(kUntilShown + 49);
    EXPECT_EQ(dialog->ShownScore(), 1000);
    EXPECT_EQ(dialog->ShownSeconds(), 0) << "the time waits for the score";
    Step(100);
    EXPECT_EQ(dialog->ShownScore(), 2000);
    // Once the score reaches 2000 the seconds start counting, and they are at 62 of 125 here.
    EXPECT_EQ(dialog->ShownSeconds(), 62);
    EXPECT_TRUE(dialog->IsCounting());

    // The first OK only jumps both figures to their end values; the second OK starts closing.
    dialog->OnButtonRelease(CSurviveStatsDialog::kOkButton);
    EXPECT_EQ(dialog->ShownSeconds(), 125);
    EXPECT_FALSE(dialog->IsCounting());
    EXPECT_FALSE(dialog->Fade().IsClosing());
    dialog->OnButtonRelease(CSurviveStatsDialog::kOkButton);
    EXPECT_TRUE(dialog->Fade().IsClosing());
    // Sixty updates let the closing fade finish, after which the dialog is gone and the end action
    // has run exactly once.
    Step(60);
    EXPECT_EQ(app->FindDialog(kDialogSurviveStats), nullptr);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"});
}

TEST_F(SurvivalStatsDialogTest, EscapeShowsTheFinalFiguresAndCloses) {
    CSurviveStatsDialog* dialog = CSurviveStatsDialog::Open("small", 2000, 125, &actions);
    Step(kUntilShown + 10);
    // Unlike OK, a single Escape both shows the final figures and starts closing.
    dialog->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(dialog->ShownScore(), 2000);
    EXPECT_EQ(dialog->ShownSeconds(), 125);
    EXPECT_TRUE(dialog->Fade().IsClosing());
    Step(60);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace Qorlu
