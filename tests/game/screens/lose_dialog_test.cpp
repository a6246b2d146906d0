// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/lose_dialog.h"

#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "game/screens/boss_lose_dialog.h"
#include "tests/game/screens/map_and_dialogs_fixture.h"

namespace Qorlu {
namespace {

// Step(kWait - 1) must find no defeat sound and a Waiting fade, and the very next update both the
// sound and the Showing stage, so the wait ends on exactly the kWait-th update.
constexpr int kWait = 80;  // 0.8 s before the defeat sound and the fade-in

class LoseDialogTest : public CampaignTest {
protected:
    // Both dialog kinds report to the same RecordingActions, so each test can read, in order, what
    // the dialog asked of its board.
    CLoseDialog* Open(bool boss) { return boss ? CLoseBossDialog::Open(&actions) : CLoseDialog::Open(&actions); }
    RecordingActions actions;
};

TEST_F(LoseDialogTest, DefeatSoundPlaysAfterTheWaitAsTheFadeInStarts) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "level");
        // Cleared on each pass so the boss pass's count of exactly one does not include the sound
        // played in the level pass.
        app->played.clear();
        CLoseDialog* dialog = Open(boss);
        EXPECT_EQ(app->FindDialog(boss ? kDialogLoseBoss : kDialogLose), dialog);
        Step(kWait - 1);
        EXPECT_EQ(app->TimesPlayed(kSoundDefeat), 0);
        EXPECT_EQ(dialog->Fade().GetStage(), PaperFade::Stage::Waiting);
        Step();
        EXPECT_EQ(app->TimesPlayed(kSoundDefeat), 1);
        EXPECT_EQ(dialog->Fade().GetStage(), PaperFade::Stage::Showing);
        // Once the fade-in is over the count must still be one: the defeat sound is played once
        // per dialog, not per update.
        Step(kFade);
        EXPECT_TRUE(dialog->Fade().IsShown());
        EXPECT_EQ(app->TimesPlayed(kSoundDefeat), 1);
        // The dialog is closed and one update run so the next pass opens a fresh dialog, and
        // FindDialog returns that new one.
        app->CloseDialog(dialog->id);
        Step();
    }
}

TEST_F(LoseDialogTest, ButtonsUnpauseTheBoardAfterTheFadeOutThenLeaveOrRestart) {
    struct Case {
        bool boss;
        int button;
        const char* action;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, CLoseDialog::kBackToMapButton, "to_map", {"unpause", "map"}},
        {false, CLoseDialog::kRestartButton, "restart_level", {"unpause", "restart"}},
        {true, CLoseDialog::kBackToMapButton, "to_map", {"unpause", "map"}},
        {true, CLoseDialog::kRestartButton, "restart_level", {"unpause", "restart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        actions.calls.clear();
        CLoseDialog* dialog = Open(c.boss);
        // After kWait + 30 updates the fade is halfway in (30 of kFade), so this first release
        // must be ignored; kFade - 30 more complete the fade-in, and the second release is taken.
        Step(kWait + 30);
        dialog->OnButtonRelease(c.button);
        EXPECT_TRUE(dialog->Action().empty()) << "ignored while fading in";
        Step(kFade - 30);
        dialog->OnButtonRelease(c.button);
        EXPECT_EQ(dialog->Action(), c.action);
        // The fade-out then takes kFade updates: after kFade - 1 nothing has been reported, and on
        // the kFade-th the dialog reports the unpause first and then the leave or the restart.
        Step(kFade - 1);
        EXPECT_TRUE(actions.calls.empty());
        Step();
        EXPECT_EQ(actions.calls, c.calls);
        Step();
    }
}

TEST_F(LoseDialogTest, EscapeOnceShownLeavesToTheMap) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "level");
        actions.calls.clear();
        CLoseDialog* dialog = Open(boss);
        Step(kWait + 30);
        dialog->OnKeyDown(KEYCODE_ESCAPE);
        EXPECT_TRUE(dialog->Action().empty()) << "ignored while fading in";
        Step(kFade - 30);
        dialog->OnKeyDown(KEYCODE_ESCAPE);
        EXPECT_EQ(dialog->Action(), Command::ToMap);
        // kFade + 1 updates cover the whole fade-out, so by then both calls must have been
        // recorded.
        Step(kFade + 1);
        EXPECT_EQ(actions.calls, (std::vector<std::string>{"unpause", "map"}));
    }
}

TEST_F(LoseDialogTest, ALostBossLevelGivesItsOwnReason) {
    CLoseDialog* level = Open(false);
    CLoseDialog* boss = Open(true);
    // The boss dialog and the level dialog must give different reason texts; only the boss one is
    // named by a constant.
    EXPECT_EQ(level->ReasonText(), 37) << "a ball lost with no life left";
    EXPECT_EQ(boss->ReasonText(), CLoseBossDialog::kReasonText) << "the bombs ran out";
    EXPECT_NE(boss->ReasonText(), level->ReasonText());
}

}  // namespace
}  // namespace Qorlu
