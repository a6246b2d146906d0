/*
 * Tests how the tutorial hints pick the note in view from a fake host's stage, miss state and ball
 * position, and where the miss hint is placed. Hints fade in and out over Update calls, so tests
 * tick them before looking.
 */
#include "spells/dialogs/tutorial_hints.h"

#include <gtest/gtest.h>

#include "spells/dialogs/tutorial_script.h"
#include "tests/spells/dialogs/dialog_test_support.h"

namespace Qorlu {
namespace {

using test::FakeHost;

class TutorialHintsTest : public ::testing::Test {
protected:
    // Each tick is one Update, which moves the hints' fade values.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) hints.Update();
    }
    FakeHost host;
    CTutorialHints hints{host};
};

// 200 ticks let the coins hint fade in. A dialog hides every hint, and a miss outranks the stage's
// hint. A newer stage's hint wins even while the old one is still fading out, and leaving the
// tutorial hides everything.
TEST_F(TutorialHintsTest, ShowsOneNoteAtATimeAndNoneUnderADialog) {
    host.stage = TutorialStage::kNeedCollectCoins;
    Ticks(200);
    ASSERT_GT(hints.CoinsValue(), 0.0f);
    EXPECT_EQ(hints.HintInView(false), CTutorialHints::kCoinsText);
    EXPECT_EQ(hints.HintInView(true), 0) << "a dialog opening over a hint hides it";

    host.missHint = 1.0f;
    EXPECT_EQ(hints.HintInView(false), CTutorialHints::kMissText) << "the miss answers what just happened";
    EXPECT_EQ(hints.HintInView(true), 0);

    host.missHint = 0;
    host.stage = TutorialStage::kNeedCollectBonus;
    host.balls = 1;
    host.firstBallY = 200;
    Ticks(20);
    ASSERT_GT(hints.SlotsValue(), 0.0f);
    ASSERT_GT(hints.CoinsValue(), 0.0f) << "the coin hint is still fading";
    EXPECT_EQ(hints.HintInView(false), CTutorialHints::kSlotsText);
    host.tutorial = false;
    EXPECT_EQ(hints.HintInView(false), 0);
}

// The miss hint speaks of a basket: it stands beside it, whichever of the
// row's places it is, and on the screen.
TEST_F(TutorialHintsTest, TheMissHintStandsBesideTheBasket) {
    // Tries basket places on two rows, with x from 160 to 640 in steps of 80. The basket is taken
    // as 80 wide centred on x and 100 tall from y. The 260 by 80 hint must not overlap it, must
    // end above y, and must stay within 0 to 800 across.
    const int w = 260, h = 80;
    for (float y : {390.0f, 430.0f})
        for (float x = 160.0f; x <= 640.0f; x += 80.0f) {
            host.missX = x;
            host.missY = y;
            const Rect at = hints.MissHintRect(w, h);
            const Rect basket(int(x) - 40, int(y), 80, 100);
            const Rect both = at.Intersection(basket);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << x << ", " << y;
            EXPECT_LE(at.y + at.height, int(y)) << "above it, where the balls come from";
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x + at.width, 800);
        }
}

}  // namespace
}  // namespace Qorlu
