// SPDX-License-Identifier: GPL-3.0-or-later
// The four paper hints that teach without stopping play: how fast each one's
// value rises while its moment lasts and falls after, where it stops, and
// when the coin hint and the bee hint give way.

#include "game/dialogs/tutorial_hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/dialogs/tutorial_script.h"
#include "game/field/basket_row.h"
#include "game/field/brick_layout.h"
#include "tests/game/dialogs/dialog_test_support.h"

namespace Qorlu::test {
namespace {

enum class Hint { Slots, Spell, Coins, Bees };

float ValueOf(const CTutorialHints& hints, Hint hint) {
    switch (hint) {
        case Hint::Slots: return hints.SlotsValue();
        case Hint::Spell: return hints.SpellValue();
        case Hint::Coins: return hints.CoinsValue();
        case Hint::Bees: return hints.BeesValue();
    }
    return 0;
}

// The moment of each hint on level 1 and on level 3.
void SlotsMoment(FakeHost& h) {
    h.stage = TutorialStage::kNeedCollectBonus;
    h.balls = 1;
    h.firstBallY = 200;
}
void SpellMoment(FakeHost& h) {
    h.stage = TutorialStage::kNeedUseBonus;
    h.balls = 1;
}
void CoinsMoment(FakeHost& h) { h.stage = TutorialStage::kNeedCollectCoins; }
void BeeMoment(FakeHost& h) {
    h.tutorial = false;
    h.levelThree = true;
    h.beesFlying = true;
    h.beeOnScreen = true;
}

struct Phase {
    std::function<void(FakeHost&)> set;
    int ticks;
};

TEST(TutorialHints, EachHintRisesWhileItsMomentLastsAndFallsAfterWithinItsRange) {
    struct Case {
        const char* what;
        Hint hint;
        std::vector<Phase> phases;
        float expected;
    };
    const auto none = [](FakeHost&) {};
    const Case cases[] = {
        {"slots start at 0", Hint::Slots, {{none, 0}}, 0},
        {"slots rise by 2.5", Hint::Slots, {{SlotsMoment, 10}}, 25},
        {"slots stop at 255", Hint::Slots, {{SlotsMoment, 200}}, 255},
        {"slots fall by 5.5", Hint::Slots, {{SlotsMoment, 20}, {[](FakeHost& h) { h.balls = 0; }, 5}}, 50 - 27.5f},
        {"slots never below 0", Hint::Slots, {{SlotsMoment, 2}, {[](FakeHost& h) { h.balls = 0; }, 50}}, 0},
        {"no slots for a ball above the field",
         Hint::Slots,
         {{[](FakeHost& h) {
               SlotsMoment(h);
               h.firstBallY = 105;
           },
           10}},
         0},
        {"no slots for a ball at the row",
         Hint::Slots,
         {{[](FakeHost& h) {
               SlotsMoment(h);
               h.firstBallY = 390;
           },
           10}},
         0},
        {"no slots in another stage",
         Hint::Slots,
         {{[](FakeHost& h) {
               SlotsMoment(h);
               h.stage = TutorialStage::kNeedUseBonus;
           },
           10}},
         0},

        {"spell starts at -400", Hint::Spell, {{none, 0}}, -400},
        {"spell rises by 5.5", Hint::Spell, {{SpellMoment, 10}}, -345},
        {"spell stops at 255", Hint::Spell, {{SpellMoment, 300}}, 255},
        {"spell falls to -1200 at most", Hint::Spell, {{none, 300}}, -1200},
        {"no spell while its button is off",
         Hint::Spell,
         {{[](FakeHost& h) {
               SpellMoment(h);
               h.spellButtonDisabled = true;
           },
           10}},
         -455},
        {"no spell without a ball",
         Hint::Spell,
         {{[](FakeHost& h) {
               SpellMoment(h);
               h.balls = 0;
           },
           10}},
         -455},

        {"coins start at -400", Hint::Coins, {{none, 0}}, -400},
        {"coins rise by 5.5", Hint::Coins, {{CoinsMoment, 50}}, -125},
        // 120 ticks to the top, then 5.5 s shown in full.
        {"coins stay 5.5 s at the top", Hint::Coins, {{CoinsMoment, 120 + 540}}, 255},
        {"coins then fall", Hint::Coins, {{CoinsMoment, 120 + 560}}, 255 - 5.5f * 10},
        {"coins fall to -1500 at most", Hint::Coins, {{CoinsMoment, 2000}}, -1500},

        {"bees start at 0", Hint::Bees, {{none, 0}}, 0},
        {"bees rise by 0.01", Hint::Bees, {{BeeMoment, 150}}, 1.5f},
        {"bees stop at 7", Hint::Bees, {{BeeMoment, 1000}}, 7},
        {"bees gone: cut to 1, then fall",
         Hint::Bees,
         {{BeeMoment, 300}, {[](FakeHost& h) { h.beesFlying = h.beeOnScreen = false; }, 1}},
         0.99f},
        {"bees off screen: the value holds",
         Hint::Bees,
         {{BeeMoment, 300}, {[](FakeHost& h) { h.beeOnScreen = false; }, 100}},
         3},
        {"a result dialog: it falls",
         Hint::Bees,
         {{BeeMoment, 50}, {[](FakeHost& h) { h.resultDialogOpen = true; }, 10}},
         0.4f},
        {"a clicked bee: it falls for good",
         Hint::Bees,
         {{BeeMoment, 50}, {[](FakeHost& h) { h.levelThree = false; }, 100}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        host.stage = TutorialStage::kEnableSlots;
        CTutorialHints hints(host);
        for (const Phase& phase : c.phases) {
            phase.set(host);
            for (int i = 0; i < phase.ticks; ++i) hints.Update();
        }
        // The coin hint's 5.5 s count in hundredths, which may end a tick late.
        EXPECT_NEAR(ValueOf(hints, c.hint), c.expected, c.hint == Hint::Coins ? 5.5f : 0.011f);
    }
}

TEST(TutorialHints, EachHintRustlesOnceAsItComesUp) {
    struct Case {
        const char* what;
        std::function<void(FakeHost&)> moment;
        int ticks;
    };
    const Case cases[] = {
        {"slots", SlotsMoment, 10},
        // From -400 the spell and coin hints take 73 ticks to reach 0.
        {"spell", SpellMoment, 100},
        {"coins", CoinsMoment, 100},
        {"bees", BeeMoment, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        CTutorialHints hints(host);
        c.moment(host);
        for (int i = 0; i < c.ticks; ++i) hints.Update();
        EXPECT_EQ(host.services.Count("sounds/interface/012_paper_show"), 1);
    }
}

class TutorialHintsTest : public ::testing::Test {
protected:
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) hints.Update();
    }
    FakeHost host;
    CTutorialHints hints{host};
};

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

// The tooltip of a spell button stands where the spell hint's words would
// be: while the player reads it, the hint steps aside, and it comes back
// whole once the tooltip has gone.
TEST_F(TutorialHintsTest, AHintStepsAsideWhileTheSpellTooltipShows) {
    host.stage = TutorialStage::kNeedUseBonus;
    host.balls = 1;
    Ticks(200);
    ASSERT_EQ(hints.HintInView(false), CTutorialHints::kSpellText);
    host.spellTooltip = true;
    EXPECT_EQ(hints.HintInView(false), 0);
    Ticks(10);
    host.spellTooltip = false;
    EXPECT_EQ(hints.HintInView(false), CTutorialHints::kSpellText);
    EXPECT_EQ(hints.SpellValue(), CTutorialHints::kOpaque);
}

// A field without a spell panel has its bar under the baskets free: there,
// on the boards of levels 1 (small) and 3 (medium) and on the big one, every
// note stands whole on the screen and clear of all the player watches: the
// tubes at the top, the bricks, and the baskets down to their feet, across
// the grid's whole width. (With a panel the notes stand beside it:
// lesson_note_place_test.cpp.)
TEST_F(TutorialHintsTest, WithoutASpellPanelEveryNoteStandsOnTheBarClearOfThePlay) {
    host.spellButton = Rect();
    for (BoardSize size : {BoardSize::Small, BoardSize::Medium, BoardSize::Big}) {
        const std::vector<BrickSlot> bricks = BrickLayout(size);
        ASSERT_FALSE(bricks.empty());
        float left = bricks.front().x, right = left;
        for (const BrickSlot& brick : bricks) {
            left = std::min(left, brick.x);
            right = std::max(right, brick.x);
        }
        const BasketRow row(size, {{"blue", 1}, {"green", 1}, {"red", 1}});
        // Half a brick step beyond the outer bricks' centres: a brick lying
        // flat reaches no further.
        const Rect inPlay(int(left) - 40, 0, int(right - left) + 80, int(row.FootLine()));
        host.fieldFoot = row.FootLine();
        for (int text : {CTutorialHints::kCoinsText, CTutorialHints::kMissText, CTutorialHints::kBeesText}) {
            const Rect at = hints.NotePlace(text);
            const Rect both = at.Intersection(inPlay);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << text << " on board " << int(size);
            EXPECT_GT(at.height, 0) << text;
            EXPECT_GE(at.x, 0);
            EXPECT_GE(at.y, int(row.FootLine())) << text << " on board " << int(size);
            EXPECT_LE(at.x + at.width, 800);
            EXPECT_LE(at.y + at.height, 600) << text << " on board " << int(size);
        }
    }
}

}  // namespace
}  // namespace Qorlu::test
