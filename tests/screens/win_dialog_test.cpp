/*
 * Tests the end-of-level win dialog and its boss variant on a campaign fixture with one player
 * added. They check which medals, score and next level a win records in the profile, the timed
 * count-up of the score, and the staged reveal of awards. They also check how OK first skips ahead
 * and then closes. Updates are stepped by hand, so every timing constant counts updates, and the
 * recorded "end" action comes only after the fade-out. A last test checks where a hovered award's
 * description is placed.
 */
#include "screens/win_dialog.h"

#include <gtest/gtest.h>

#include "screens/boss_win_dialog.h"
#include "tests/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

// 120 updates cover 1.2 s, so one update is 10 ms. This is the number of updates from opening
// until the dialog is fully shown and starts counting.
constexpr int kUntilShown = 120;  // 0.6 s waiting, 0.6 s fading in
// Updates the fade-out takes before the dialog closes and calls end.
constexpr int kFadeOut = 60;

class WinDialogTest : public CampaignTest {
protected:
    WinDialogTest() { AddPlayer(4); }
    CWinDialog* Open(int level, int score, const PlayCounters& counters) {
        return CWinDialog::Open(level, score, counters, &actions);
    }
    static PlayCounters Counters(int lives, int coins = 0, int spells = 0) {
        PlayCounters c;
        c.lives = lives;
        c.coinsCollected = coins;
        c.spellsUsed = spells;
        return c;
    }
    RecordingActions actions;
};

// Level 4's earlier marks are replaced, not merged. Its gold level medal and an award this win
// does not earn are both dropped, and the old score of 5000 gives way to the lower 1200. The
// completion flag is added, and the profile moves on to level 5.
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

// Counting from the first shown update, the score shows 500 at update 50 and 990 at 99, then lands
// on 1000 at 100, when counting stops. The first award appears at update 150 and the second at
// 200.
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
        {49, 500, true, 0},   {49, 990, true, 0},   {1, 1000, false, 0},
        {49, 1000, false, 0}, {1, 1000, false, 1},  {49, 1000, false, 1},
        {1, 1000, false, 2},  {500, 1000, false, 2},
    };
    // elapsed starts at 1 for the update that just made the dialog fully shown.
    int elapsed = 1;
    for (const Sample& s : samples) {
        Step(s.updates);
        elapsed += s.updates;
        EXPECT_EQ(dialog->ShownScore(), s.score) << elapsed << " updates shown";
        EXPECT_EQ(dialog->IsCounting(), s.counting) << elapsed << " updates shown";
        EXPECT_EQ(dialog->RevealedAwards(), s.revealed) << elapsed << " updates shown";
    }
}

// The first OK jumps to the final state, with the full score and all awards, without closing. Only
// the second OK starts the fade, and end is called on the last fade-out update, not before.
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

// With no awards there is nothing left to reveal once the count is done, so a single OK starts
// closing.
TEST_F(WinDialogTest, WinWithoutMedalOrAwardsClosesOnTheFirstOkAfterTheCount) {
    CWinDialog* dialog = Open(4, 50, Counters(0));
    EXPECT_TRUE(dialog->Awards().empty());
    EXPECT_EQ(Profiles().Medals(4), std::set<std::string>{"level_complete_flag"});
    Step(kUntilShown + 100);
    dialog->OnButtonRelease(CWinDialog::kOkButton);
    EXPECT_TRUE(dialog->Fade().IsClosing());
}

// An OK before the dialog is fully shown is ignored. Ten more updates reach exactly kUntilShown,
// the first shown update, where a score of 300 counted over 100 updates shows 3.
TEST_F(WinDialogTest, OkDuringTheFadeInDoesNothing) {
    CWinDialog* dialog = Open(4, 300, Counters(1));
    Step(kUntilShown - 10);
    dialog->OnButtonRelease(CWinDialog::kOkButton);
    Step(10);
    EXPECT_EQ(dialog->ShownScore(), 3) << "the count starts from the beginning once shown";
    EXPECT_EQ(dialog->RevealedAwards(), 0u);
}

// The boss win stores only the completion flag, removing even an earlier gold medal. The
// next-stage button then ends the level after the same fade-out.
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

}  // namespace
}  // namespace Qorlu

namespace Qorlu {
namespace {

// The description of a hovered award must leave the OK button below the
// icons free to click: it stands above its icon, centred on it.
TEST(AwardDescription, StandsAboveItsIconCentredOnIt) {
    // Each slot's 260 by 110 description must end at or above the slot's y, and be centred 40 to
    // the right of the slot's x.
    for (int slot = 0; slot < kAwardSlotCount; ++slot) {
        const Rect at = AwardDescriptionRect(slot, 260, 110);
        EXPECT_LE(at.y + at.height, kAwardSlots[slot].y) << "slot " << slot;
        EXPECT_EQ(at.x + at.width / 2, kAwardSlots[slot].x + 40) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Qorlu
