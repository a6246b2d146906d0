// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/win_dialog.h"

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "framework/widgets/widget_manager.h"
#include "game/screens/boss_win_dialog.h"
#include "tests/game/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

// Tests the win dialog and the boss win dialog in a campaign fixture, both opened for level 4:
// what a win writes into the profile, how the shown score counts up and awards are revealed update
// by update, and how OK and Escape act during the fade-in, during the count and after it. Each
// test opens a dialog through its static Open with a RecordingActions, advances time with Step,
// then reads the dialog's state or the calls recorded. kFadeOut is how many updates the closing
// fade takes; the "end" call arrives only on its last update.
constexpr int kFadeOut = 60;

class WinDialogTest : public CampaignTest {
protected:
    WinDialogTest() { AddPlayer(4); }
    CWinDialog* Open(int level, int score, const PlayCounters& counters) {
        return CWinDialog::Open(level, score, counters, &actions);
    }
    // Builds the counters from lives, coins collected and spells used; coins and spells default to
    // zero, so Counters(0) yields no award.
    static PlayCounters Counters(int lives, int coins = 0, int spells = 0) {
        PlayCounters c;
        c.lives = lives;
        c.coinsCollected = coins;
        c.spellsUsed = spells;
        return c;
    }
    RecordingActions actions;
};

// The earlier gold level medal, the ice-lord medal and the higher score 5000 are all replaced by
// this win's marks. The profile's level moves on from 4 to 5.
TEST_F(WinDialogTest, RecordsTheWinReplacingTheLevelsEarlierMarks) {
    Profiles().AddMedal("4", "award_level_gold");
    Profiles().AddMedal("4", "award_ice_lord_gold");
    Profiles().SetLevelScore(4, 5000);
    CWinDialog* dialog = Open(4, 1200, Counters(2, 3, 7));

    EXPECT_EQ(dialog->Awards(),
              (std::vector<std::string>{"award_level_silver", "award_rich_man_silver", "award_spell_master_gold"}))
        << "the level medal first, then the awards in their order";
    EXPECT_EQ(Profiles().Medals(4), (std::set<std::string>{"level_complete_flag", "award_level_silver",
                                                           "award_rich_man_silver", "award_spell_master_gold"}));
    EXPECT_EQ(Profiles().LevelScore(4), 1200);
    EXPECT_EQ(Profiles().ActiveProfile()->level, 5);
    EXPECT_EQ(app->FindDialog(kDialogWin), dialog);
}

TEST_F(WinDialogTest, CountsUpOverASecondThenRevealsAnAwardEveryHalfSecond) {
    CWinDialog* dialog = Open(4, 1000, Counters(2, 3));
    ASSERT_EQ(dialog->Awards().size(), 2u);
    Step(kUntilShown - 1);
    EXPECT_EQ(dialog->ShownScore(), 0);
    EXPECT_FALSE(dialog->IsCounting());

    Step();
    EXPECT_TRUE(dialog->Fade().IsShown());
    EXPECT_TRUE(dialog->IsCounting());
    struct Sample {
        int updates;  // further updates before the check
        int score;
        bool counting;
        size_t revealed;
    };
    const Sample samples[] = {
        {49, 500, true, 0},  {49, 990, true, 0},   {1, 1000, false, 0}, {49, 1000, false, 0},
        {1, 1000, false, 1}, {49, 1000, false, 1}, {1, 1000, false, 2}, {500, 1000, false, 2},
    };
    // Counts updates since the dialog was shown, starting at 1 for the Step above. With 1000
    // points, update 50 shows 500, 99 shows 990 and 100 reaches 1000 and stops counting. The
    // awards then appear at 150 and 200, and nothing changes after that.
    int elapsed = 1;
    for (const Sample& s : samples) {
        Step(s.updates);
        elapsed += s.updates;
        EXPECT_EQ(dialog->ShownScore(), s.score) << elapsed << " updates shown";
        EXPECT_EQ(dialog->IsCounting(), s.counting) << elapsed << " updates shown";
        EXPECT_EQ(dialog->RevealedAwards(), s.revealed) << elapsed << " updates shown";
    }
}

// The first OK, 30 updates into the count, jumps to the end of the count and reveals all awards
// without closing. The second OK starts the fade, and "end" is recorded only on update kFadeOut.
TEST_F(WinDialogTest, OkDuringTheCountShowsEverythingAndASecondOkCloses) {
    CWinDialog* dialog = Open(4, 777, Counters(3, 5, 5));
    Step(kUntilShown + 30);
    dialog->OnButtonRelease(CWinDialog::kOkButton);
    EXPECT_EQ(dialog->ShownScore(), 777);
    EXPECT_FALSE(dialog->IsCounting());
    EXPECT_EQ(dialog->RevealedAwards(), dialog->Awards().size());
    EXPECT_FALSE(dialog->Fade().IsClosing());

    dialog->OnButtonRelease(CWinDialog::kOkButton);
    EXPECT_TRUE(dialog->Fade().IsClosing());
    Step(kFadeOut - 1);
    EXPECT_TRUE(actions.calls.empty());
    Step();
    EXPECT_EQ(app->FindDialog(kDialogWin), nullptr);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"});
}

// When there is no medal and no award, nothing is left to reveal, so the first OK after the count
// closes the dialog.
TEST_F(WinDialogTest, WinWithoutMedalOrAwardsClosesOnTheFirstOkAfterTheCount) {
    CWinDialog* dialog = Open(4, 50, Counters(0));
    EXPECT_TRUE(dialog->Awards().empty());
    EXPECT_EQ(Profiles().Medals(4), std::set<std::string>{"level_complete_flag"});
    Step(kUntilShown + 100);
    dialog->OnButtonRelease(CWinDialog::kOkButton);
    EXPECT_TRUE(dialog->Fade().IsClosing());
}

// This OK comes 10 updates before the dialog is shown and is ignored. After Step(10) the dialog is
// exactly on its first shown update, and 300 points counted over 100 updates show 3.
TEST_F(WinDialogTest, OkDuringTheFadeInDoesNothing) {
    CWinDialog* dialog = Open(4, 300, Counters(1));
    Step(kUntilShown - 10);
    dialog->OnButtonRelease(CWinDialog::kOkButton);
    Step(10);
    EXPECT_EQ(dialog->ShownScore(), 3) << "the count starts from the beginning once shown";
    EXPECT_EQ(dialog->RevealedAwards(), 0u);
}

// Even with an earlier gold level medal, a boss win keeps only level_complete_flag.
TEST_F(WinDialogTest, BossWinRecordsOnlyCompletionAndEndsTheLevelOnNextStage) {
    Profiles().AddMedal("4", "award_level_gold");
    CWinBossDialog* dialog = CWinBossDialog::Open(4, 2, &actions);
    EXPECT_EQ(Profiles().Medals(4), std::set<std::string>{"level_complete_flag"});
    EXPECT_EQ(Profiles().ActiveProfile()->level, 5);
    EXPECT_EQ(app->FindDialog(kDialogWinBoss), dialog);
    Step(kUntilShown);
    dialog->OnButtonRelease(CWinBossDialog::kNextStageButton);
    Step(kFadeOut);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"});
}

// The first Escape, one update before the dialog is shown, is ignored. The second comes 30 updates
// into the count; it finishes the count and starts closing at once, where OK needs two presses.
TEST_F(WinDialogTest, EscapeDuringTheCountShowsEverythingAndCloses) {
    CWinDialog* dialog = Open(4, 777, Counters(3, 5, 5));
    Step(kUntilShown - 1);
    dialog->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_FALSE(dialog->Fade().IsClosing()) << "nothing while fading in";
    Step(31);
    dialog->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(dialog->ShownScore(), 777);
    EXPECT_EQ(dialog->RevealedAwards(), dialog->Awards().size());
    EXPECT_TRUE(dialog->Fade().IsClosing());
    Step(kFadeOut);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"});

    actions.calls.clear();
    CWinBossDialog* boss = CWinBossDialog::Open(4, 2, &actions);
    Step(kUntilShown);
    boss->OnKeyDown(KEYCODE_ESCAPE);
    Step(kFadeOut);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"end"}) << "the boss win goes on to the next stage";
}

// What an award was given for is written under the icons without the
// player having to find it: the award revealed last, or the one under the
// mouse while it is there.
TEST_F(WinDialogTest, DescribesTheAwardRevealedLastOrTheOneUnderTheMouse) {
    CWinDialog* dialog = Open(4, 1000, Counters(2, 3));
    ASSERT_EQ(dialog->Awards().size(), 2u);
    WidgetManager* manager = app->GetWidgetManager();
    // The mouse starts at 0,0, away from every slot, so the described slot follows the reveals
    // alone.
    manager->lastMouseX = manager->lastMouseY = 0;
    Step(kUntilShown);
    EXPECT_EQ(dialog->DescribedSlot(), -1) << "nothing revealed yet";
    ASSERT_GE(StepUntil([&] { return dialog->RevealedAwards() == 1; }), 0);
    // The description is checked one update after the reveal is seen.
    Step();
    EXPECT_EQ(dialog->DescribedSlot(), 0) << "the medal, as soon as it shows";
    ASSERT_GE(StepUntil([&] { return dialog->RevealedAwards() == 2; }), 0);
    Step();
    EXPECT_EQ(dialog->DescribedSlot(), 1);

    const Point medal = kAwardSlots[0];
    // These offsets from the slot's corner put the mouse over the medal's icon.
    manager->lastMouseX = dialog->x + medal.x + 70;
    manager->lastMouseY = dialog->y + medal.y + 10;
    Step();
    EXPECT_EQ(dialog->DescribedSlot(), 0) << "the icon under the mouse";
    const Point empty = kAwardSlots[2];
    manager->lastMouseX = dialog->x + empty.x + 10;
    manager->lastMouseY = dialog->y + empty.y + 10;
    Step();
    // Slot 2 holds no award, so the description falls back to the award revealed last, slot 1.
    EXPECT_EQ(dialog->DescribedSlot(), 1) << "a slot without an award describes nothing of its own";
}

}  // namespace
}  // namespace Qorlu
