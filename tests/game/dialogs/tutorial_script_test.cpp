// SPDX-License-Identifier: GPL-3.0-or-later
// The first level's script, stage by stage, on a fake board, run in an
// empty folder: the dialog files are not found there, so each dialog
// closes on its first tick and the script's own rules are what is tested.

#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/dialog.h"
#include "game/dialogs/level_dialogs.h"
#include "tests/game/dialogs/dialog_test_support.h"

namespace Qorlu {
namespace {

using test::FakeHost;
using Stage = TutorialStage;

class TutorialScriptTest : public ::testing::Test {
protected:
    TutorialScriptTest() : owned(std::make_unique<FakeHost>()), host(*owned), dialogs(std::move(owned)) {}

    // Play ticks, or dialog ticks while a dialog is open, as the board runs them.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (host.state == kStateDialogShown)
                dialogs.DialogTick();
            else
                dialogs.PlayTick();
        }
    }
    std::string OpenFile() const {
        const CDialog* dialog = dialogs.OpenPaged();
        return dialog ? dialog->Path() : std::string();
    }

    test::InEmptyFolder emptyFolder;
    std::unique_ptr<FakeHost> owned;
    FakeHost& host;
    CLevelDialogs dialogs;
};

TEST_F(TutorialScriptTest, LeadsThePlayerThroughEveryStageToTheLevelsEnd) {
    host.stage = Stage::kEnableSlots;
    Run(150);
    // Every slot gets a red collection, pair by pair, each pair with its sound.
    ASSERT_EQ(host.slotSpells.size(), 6u);
    EXPECT_EQ(host.slotSpells[0].slot, 0);
    EXPECT_EQ(host.slotSpells[1].slot, 3);
    EXPECT_EQ(host.slotSpells[5].spell, "collect_red");
    EXPECT_NEAR(host.slotSpells[4].delay, 1.4f, 0.02f);
    EXPECT_EQ(host.services.Count("sounds/interface/031_spell_show"), 3);
    EXPECT_EQ(dialogs.Script().PanelHighlightStep(), 1);
    EXPECT_EQ(host.stage, Stage::kEnableSlots);

    // Dialog 3 at 2.6 s.
    int ticks = 150;
    for (; host.stage == Stage::kEnableSlots && ticks < 400; ++ticks) Run(1);
    EXPECT_NEAR(ticks, 260, 1);
    EXPECT_EQ(host.stage, Stage::kSlotsHelp);
    EXPECT_EQ(OpenFile(), CTutorialScript::kSlotsDialog);
    EXPECT_EQ(dialogs.OpenPaged()->Arrow().Name(), "arrow_7");
    Run(2);
    EXPECT_EQ(host.stage, Stage::kNeedCollectBonus);
    ASSERT_EQ(host.ballDelays.size(), 1u);
    EXPECT_FLOAT_EQ(host.ballDelays[0], 0.5f);

    dialogs.SpellArrived();
    EXPECT_EQ(host.stage, Stage::kBonusCollected);
    EXPECT_EQ(OpenFile(), CTutorialScript::kSpellDialog);
    EXPECT_EQ(dialogs.Script().PanelHighlightStep(), 2);
    Run(1);
    EXPECT_EQ(host.panelReveals, 1);  // the spell shows while the dialog points at it
    Run(1);
    EXPECT_EQ(host.stage, Stage::kNeedUseBonus);
    EXPECT_EQ(host.ballDelays.size(), 2u);

    // A spell cast on an empty field is swallowed; with a ball it counts.
    EXPECT_TRUE(dialogs.TakesCast());
    EXPECT_EQ(host.stage, Stage::kNeedUseBonus);
    host.balls = 1;
    EXPECT_FALSE(dialogs.TakesCast());
    EXPECT_EQ(host.stage, Stage::kUsedBonus);

    Run(10);
    EXPECT_EQ(host.stage, Stage::kUsedBonus);  // balls still on the field
    host.balls = 0;
    Run(1);
    EXPECT_EQ(host.stage, Stage::kAfterUseBonus);
    EXPECT_EQ(OpenFile(), CTutorialScript::kAfterSpellDialog);
    Run(3);
    EXPECT_EQ(host.stage, Stage::kNeedCollectCoins);
    EXPECT_EQ(dialogs.Script().PanelHighlightStep(), 3);
    Run(100);
    ASSERT_EQ(host.slotSpells.size(), 12u);
    EXPECT_EQ(host.slotSpells[6].spell, "collect_green");
    EXPECT_EQ(host.slotSpells[7].spell, "collect_blue");

    // The extra life counts once its animation is over.
    host.lives = 4;
    host.extraLifeShowing = true;
    Run(10);
    EXPECT_EQ(host.stage, Stage::kNeedCollectCoins);
    host.extraLifeShowing = false;
    host.balls = 2;
    Run(1);
    EXPECT_EQ(host.stage, Stage::kCoinsCollected);
    EXPECT_EQ(OpenFile(), CTutorialScript::kExtraLifeDialog);
    EXPECT_EQ(dialogs.Script().PanelHighlightStep(), 4);
    Run(10);
    EXPECT_EQ(host.finished, 0);  // not while balls are on the field
    host.balls = 0;
    Run(10);
    EXPECT_EQ(host.finished, 1);
}

// A ball meeting a coin costs a life in the coin round; three coins in a
// row win it back, and that is the life the lesson asked for.
TEST_F(TutorialScriptTest, ALifeWonBackAfterALossEndsTheCoinRound) {
    host.stage = Stage::kNeedCollectCoins;
    Run(5);
    host.lives = 2;
    Run(50);
    EXPECT_EQ(host.stage, Stage::kNeedCollectCoins);
    host.lives = 3;
    host.extraLifeShowing = true;
    Run(10);
    EXPECT_EQ(host.stage, Stage::kNeedCollectCoins) << "not before its animation is over";
    host.extraLifeShowing = false;
    Run(1);
    EXPECT_EQ(host.stage, Stage::kCoinsCollected);
    EXPECT_EQ(OpenFile(), CTutorialScript::kExtraLifeDialog);
}

TEST_F(TutorialScriptTest, DoesNothingOnOtherLevels) {
    host.tutorial = false;
    host.stage = Stage::kEnableSlots;
    Run(400);
    dialogs.SpellArrived();
    EXPECT_FALSE(dialogs.TakesCast());
    EXPECT_TRUE(host.slotSpells.empty());
    EXPECT_FALSE(dialogs.IsOpen());
}

}  // namespace
}  // namespace Qorlu
