// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' forgiving side on a fake board: a dialog read to its end is
// skipped by one click when it comes again (and on the first level once
// the player has won it), a dialog never read is not; and which stages of
// the first level count as a lesson on screen.

#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/dialog.h"
#include "game/dialogs/level_dialogs.h"
#include "game/dialogs/tutorial_script.h"
#include "tests/game/dialogs/dialog_test_support.h"

namespace Qorlu {
namespace {

using test::FakeHost;
using test::ScratchFile;

class LessonDialogsTest : public ::testing::Test {
protected:
    LessonDialogsTest() : owned(std::make_unique<FakeHost>()), host(*owned), dialogs(std::move(owned)) {}

    // Reads the open dialog as a player does: a click now and then, each
    // showing the page whole or turning it, until it has gone.
    void ReadToTheEnd() {
        for (int i = 0; i < 5000 && dialogs.IsOpen(); ++i) {
            if (i % 40 == 39) dialogs.OnClick(1, 1);
            dialogs.DialogTick();
        }
    }

    std::unique_ptr<FakeHost> owned;
    FakeHost& host;
    CLevelDialogs dialogs;
};

TEST_F(LessonDialogsTest, ADialogReadToItsEndIsSkippedByOneClickWhenItComesAgain) {
    host.tutorial = false;
    ScratchFile file("lesson-read-twice.xml",
                     "<dialog><page text=\"1\"/><page text=\"2\"/><page text=\"3\"/></dialog>");
    dialogs.ShowDialog(file.Path());
    EXPECT_FALSE(dialogs.OffersSkip());
    for (int i = 0; i < 50; ++i) dialogs.DialogTick();
    dialogs.OnClick(1, 1);
    ASSERT_NE(dialogs.OpenPaged(), nullptr);
    EXPECT_FALSE(dialogs.OpenPaged()->IsClosing()) << "a click on a dialog never read only shows its page";
    EXPECT_FALSE(dialogs.SkipIfRead());
    ReadToTheEnd();
    ASSERT_FALSE(dialogs.IsOpen());
    EXPECT_EQ(host.state, kStatePlay);

    dialogs.ShowDialog(file.Path());
    EXPECT_TRUE(dialogs.OffersSkip());
    dialogs.OnClick(1, 1);
    ASSERT_NE(dialogs.OpenPaged(), nullptr);
    EXPECT_TRUE(dialogs.OpenPaged()->IsClosing()) << "one click skips every page";
    EXPECT_FALSE(dialogs.OffersSkip()) << "a dialog on its way out offers nothing";
    for (int i = 0; i < 500 && dialogs.IsOpen(); ++i) dialogs.DialogTick();
    EXPECT_FALSE(dialogs.IsOpen());
    EXPECT_EQ(host.state, kStatePlay);
}

TEST_F(LessonDialogsTest, OnTheFirstLevelWonBeforeEveryLessonOffersTheSkip) {
    ScratchFile file("lesson-won-before.xml", "<dialog><page text=\"1\"/></dialog>");
    dialogs.ShowDialog(file.Path());
    EXPECT_FALSE(dialogs.OffersSkip()) << "never read, level not won";
    host.services.levelsDone = 1;
    EXPECT_TRUE(dialogs.OffersSkip());
    EXPECT_TRUE(dialogs.SkipIfRead());
    EXPECT_TRUE(dialogs.OpenPaged()->IsClosing());
}

TEST_F(LessonDialogsTest, ALessonIsOnScreenUntilTheCoinRoundHasBegun) {
    struct Case {
        bool tutorial;
        TutorialStage stage;
        bool lesson;
    };
    const Case cases[] = {
        {true, TutorialStage::kNone, true},
        {true, TutorialStage::kStarted, true},
        {true, TutorialStage::kBrickHelp, true},
        {true, TutorialStage::kNeedCollectBonus, true},
        {true, TutorialStage::kNeedUseBonus, true},
        // The coin round is the test of what was learned: its hint starts
        // later, and the round after it is play.
        {true, TutorialStage::kNeedCollectCoins, false},
        {true, TutorialStage::kCoinsCollected, false},
        {false, TutorialStage::kBrickHelp, false},
    };
    for (const Case& c : cases) {
        host.tutorial = c.tutorial;
        host.stage = c.stage;
        EXPECT_EQ(dialogs.LessonOnScreen(), c.lesson)
            << TutorialStageName(c.stage) << (c.tutorial ? "" : " (another level)");
    }
    // A dialog over the coin round is a lesson again.
    host.tutorial = true;
    host.stage = TutorialStage::kNeedCollectCoins;
    dialogs.ShowSmallDialog(72);
    EXPECT_TRUE(dialogs.LessonOnScreen());
}

}  // namespace
}  // namespace Qorlu
