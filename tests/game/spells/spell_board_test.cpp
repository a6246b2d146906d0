// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/game_ids.h"
#include "game/app/json_writer.h"
#include "game/field/ball_kind.h"
#include "tests/game/spells/spell_board_fixture.h"
#include "tests/support/json_value.h"

namespace Qorlu::test {
namespace {

// Nine slot entries for a board whose slot list holds eight: LevelFileFillsTheSlotsInOrder expects
// only the first eight names, so the trailing "slowmo" never reaches a slot. The "empty" entry
// leaves slot 2 without a spell.
const std::string kSlots =
    "<BonusSlots><s name=\"slowmo\"/><s name=\"key\"/><s name=\"empty\"/><s name=\"hammer\"/>"
    "<s name=\"collect_red\"/><s name=\"change_basket\"/><s name=\"freeze\"/><s name=\"revert_time\"/>"
    "<s name=\"slowmo\"/></BonusSlots>";

// Every test starts from a board already in play. SetUp asserts ReachPlay, so a board that fails
// to start stops the test before any spell check runs.
class SpellBoardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.ReachPlay()); }

    // Dereferences s.board, which the spell checks rely on only after SetUp has passed.
    CGameBoard& Board() { return *s.board; }
    // Adds a coin ball to the field and returns it. The default spot (300, 200) is where most
    // tests touch a slot from.
    Ball& Coin(float x = 300, float y = 200) { return *Board().GetField().AddBall(x, y, BallKind::Coin); }
    // Puts "slowmo" on buttons 0 to Count() - freeButtons - 1 and leaves the last freeButtons
    // buttons free. With the panel's six buttons, FillPanelBut(1) fills 0 to 4 and leaves only
    // button 5, and FillPanelBut(0) fills them all.
    void FillPanelBut(int freeButtons) {
        for (int i = 0; i < s.board->Spells().Panel().Count() - freeButtons; ++i) s.GiveSpell("slowmo", i);
    }

    // Built from a level whose first part is empty and whose slots come from kSlots; gtest makes a
    // new fixture for each test, so each test gets a fresh board.
    SpellBoard s{LevelXml("", kSlots)};
};

TEST_F(SpellBoardTest, LevelFileFillsTheSlotsInOrder) {
    EXPECT_EQ(Board().Spells().SlotSpellNames(),
              (std::vector<std::string>{"slowmo", "key", "empty", "hammer", "collect_red", "change_basket", "freeze",
                                        "revert_time"}));
    // Eight slots but six panel buttons: FillPanelBut and the flier targets below count against
    // these six.
    EXPECT_EQ(Board().Spells().Panel().Count(), 6);
}

// Each ball touches its slot three times, yet the score rises by 50 once and the metal knock
// sounds once, so a ball strikes a given slot a single time. Only a coin on a slot holding a spell
// sends a flier.
TEST_F(SpellBoardTest, SlotStrikeRules) {
    const struct {
        const char* kind;
        int slot;
        bool sendsSpell;
    } cases[] = {
        {BallKind::Coin, 0, true},
        {BallKind::Red, 0, false},   // only coins carry spells
        {BallKind::Coin, 2, false},  // the empty slot
    };
    // The cases share one board, so score, flier count and knock count are read before each case
    // and every check is made relative to them.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on slot " + std::to_string(c.slot));
        Ball& ball = *Board().GetField().AddBall(300, 200, c.kind);
        const int score = Board().GetField().Score();
        const size_t fliers = Board().Spells().FlyingSpells().size();
        const int knocks = s.services.CountSound(kSoundHitMetal);
        for (int touch = 0; touch < 3; ++touch) s.Touch(ball, c.slot);
        EXPECT_EQ(Board().GetField().Score(), score + 50);
        EXPECT_EQ(s.services.CountSound(kSoundHitMetal), knocks + 1);
        EXPECT_EQ(Board().Spells().Slots()[size_t(c.slot)]->FlashTime(), 0.0f);
        EXPECT_EQ(Board().Spells().FlyingSpells().size(), fliers + (c.sendsSpell ? 1 : 0));
    }
    // The slot keeps its spell for the next coin.
    EXPECT_EQ(Board().Spells().Slots()[0]->Spell(), "slowmo");
    // A fresh coin on slot 0 sends a second flier. The total is 2 because only the first case sent
    // one, and SpellsGained counts both.
    s.Touch(Coin(), 0);
    EXPECT_EQ(Board().Spells().FlyingSpells().size(), 2u);
    EXPECT_EQ(Board().Spells().SpellsGained(), 2);
}

// FillPanelBut(1) leaves button 5 as the only free one, so the first coin's spell takes it and the
// second coin's spell is not sent. Each of the two texts shows once.
TEST_F(SpellBoardTest, TwoCoinsAndOneFreeButton) {
    FillPanelBut(1);
    Ball& first = Coin(300, 200);
    Ball& second = Coin(400, 200);
    s.Touch(first, 0);
    s.Touch(second, 1);
    ASSERT_EQ(Board().Spells().FlyingSpells().size(), 1u);
    EXPECT_EQ(Board().Spells().FlyingSpells()[0].target, 5);
    EXPECT_EQ(Board().Spells().FlyingSpells()[0].name, "slowmo");
    EXPECT_EQ(s.TextCount(L"text 80"), 1);
    EXPECT_EQ(s.TextCount(L"text 81"), 1);
    // -1 although button 5 is still empty: a button that a flier is heading for counts as taken.
    EXPECT_EQ(Board().Spells().FindFreePanelButton(), -1);
    // Both balls still struck their slots.
    EXPECT_EQ(s.TextCount(L"50"), 2);
}

// The third argument of Touch decides the cheer. With 5.0f the text and sound come, with -5.0f the
// count stays at one.
TEST_F(SpellBoardTest, CoinCaughtFromBelowIsCheered) {
    s.Touch(Coin(300, 200), 0, 5.0f);
    EXPECT_EQ(s.TextCount(L"text 78"), 1);
    EXPECT_TRUE(s.services.Played("sounds/interface/043_uhuuu_02"));
    s.Touch(Coin(400, 200), 1, -5.0f);
    EXPECT_EQ(s.TextCount(L"text 78"), 1);
    // No spell sent, no cheer.
    FillPanelBut(0);
    s.Touch(Coin(200, 200), 3, 5.0f);
    EXPECT_EQ(s.TextCount(L"text 78"), 1);
}

// The hammer is the first spell sent, so its flier aims at button 0.
TEST_F(SpellBoardTest, FlyingSpellArrivesInItsButton) {
    s.Touch(Coin(), 3);  // the hammer slot
    ASSERT_EQ(Board().Spells().FlyingSpells().size(), 1u);
    EXPECT_TRUE(Board().Spells().HasFlyingSpells());
    EXPECT_TRUE(s.services.Played("sounds/interface/028_spell_fly"));
    int updates = 0;
    // updates counts each check of the condition, including the check that finds the list empty.
    // That is why the tolerance below is 2.
    ASSERT_TRUE(s.RunUntil([&] { return updates++, Board().Spells().FlyingSpells().empty(); }, 500));
    // About 214 px at 5 px per update.
    EXPECT_NEAR(updates, 44, 2);
    EXPECT_EQ(Board().Spells().Panel().SpellAt(0), "hammer");
    EXPECT_TRUE(s.services.Played("sounds/interface/029_spell_get"));
    // Not ready at once: the button must fade in first. SpellPanelTest shows this takes 30 FadeIn
    // steps.
    EXPECT_FALSE(Board().Spells().Panel().IsReady(0));
    EXPECT_TRUE(s.RunUntil([&] { return Board().Spells().Panel().IsReady(0); }, 100));
}

// Only kStatePlay with opacity 255 casts. Each case puts collect_red on button 2 and then restores
// kStatePlay and spends the button, so the next case starts from the same empty button.
TEST_F(SpellBoardTest, CastingNeedsPlayAndAFullyShownButton) {
    const struct {
        BoardState state;
        float opacity;
        bool casts;
    } cases[] = {
        {kStatePlay, 255, true},
        {kStatePlay, 254, false},
        {kStateKeyAim, 255, false},
        {kStateChangeBasket, 255, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        s.GiveSpell("collect_red", 2);
        // 254 is one short of fully shown, which is already enough to refuse the cast.
        Board().Spells().Panel().Button(2).opacity = c.opacity;
        Board().SetBoardState(c.state);
        const int cast = Board().Spells().SpellsCast();
        Board().OnButtonRelease(2);
        EXPECT_EQ(Board().Spells().SpellsCast(), cast + (c.casts ? 1 : 0));
        EXPECT_EQ(Board().Spells().Panel().SpellAt(2).empty(), c.casts);
        Board().SetBoardState(kStatePlay);
        Board().Spells().Panel().Spend(2);
    }
    // Of the four cases only the first cast, so the play count records a single spell used.
    EXPECT_EQ(CountPlay(Board().GetField(), Board().Spells(), Board().Hazards()).spellsUsed, 1);
}

TEST_F(SpellBoardTest, NumberKeysCastTheirButtons) {
    s.GiveSpell("hammer", 1);
    // '1' maps to button 0, which holds nothing, so the state stays kStatePlay. '2' maps to button
    // 1.
    Board().OnKeyDown('1');  // an empty button
    EXPECT_EQ(Board().State(), kStatePlay);
    Board().OnKeyDown('2');
    EXPECT_EQ(Board().State(), kStateHammerAim);
    EXPECT_TRUE(s.services.Played("sounds/interface/030_spell_use"));
}

// Speed falls to 0.9 after ten updates and to 0.5 after seventy, where it holds. The comments
// below count 100 updates per second: the recast comes at update 500 (5 s), and update 1400 (14 s)
// is 9 s into the second cast, still slow. Update 1550 is 10.5 s into it, back to 1.0.
TEST_F(SpellBoardTest, SlowMotionRampsDownAndRestartsWhenCastAgain) {
    s.GiveSpell("slowmo", 0);
    Board().OnButtonRelease(0);
    s.Run(10);
    EXPECT_NEAR(Board().Speed().Value(), 0.9f, 0.001f);
    s.Run(60);
    EXPECT_NEAR(Board().Speed().Value(), 0.5f, 0.001f);
    s.Run(430);  // five seconds in: cast again
    s.GiveSpell("slowmo", 0);
    Board().OnButtonRelease(0);
    // Casting again restarts the elapsed time instead of extending the first cast.
    EXPECT_LT(Board().Speed().SlowMotionElapsed(), 0.02f);
    s.Run(900);  // past the first cast's ten seconds
    EXPECT_NEAR(Board().Speed().Value(), 0.5f, 0.001f);
    s.Run(150);
    EXPECT_NEAR(Board().Speed().Value(), 1.0f, 0.001f);
}

// Cases with 0 to 3 green balls, plus one red ball that must stay untouched. One bang sounds per
// call that sends at least one ball. Ball k waits 0.1 * k, and every ball's points factor is the
// group size.
TEST_F(SpellBoardTest, CollectColourGroups) {
    const struct {
        int balls;
        const wchar_t* lastText;
        const char* lastSound;
    } cases[] = {
        {0, L"", ""},
        {1, L"", ""},
        {2, L"2 in a row", "sounds/interface/042_uhuuu_01"},
        {3, L"3 in a row", "sounds/interface/040_wow_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balls);
        std::vector<Ball*> group;
        // Greens sit 60 px apart on y 250, at x 200, 260 and 320.
        for (int i = 0; i < c.balls; ++i)
            group.push_back(Board().GetField().AddBall(200.0f + 60 * float(i), 250, BallKind::Green));
        Ball* other = Board().GetField().AddBall(300, 300, BallKind::Red);
        const int bangs = s.services.CountSound(kSoundBallBang);
        Board().Spells().CollectColour(BallKind::Green);
        // Zero balls means no bang at all, not a bang with nothing to send.
        EXPECT_EQ(s.services.CountSound(kSoundBallBang), bangs + (c.balls > 0 ? 1 : 0));
        for (int k = 0; k < c.balls; ++k) {
            EXPECT_EQ(group[size_t(k)]->collectTarget, BallKind::Green);
            EXPECT_FLOAT_EQ(group[size_t(k)]->collectDelay, 0.1f * float(k));
            EXPECT_FLOAT_EQ(group[size_t(k)]->pointsFactor, float(c.balls));
        }
        // Only the last ball of the group carries the text and sound. Groups of one or none carry
        // neither.
        if (c.balls > 0) {
            EXPECT_EQ(group.back()->collectText, c.lastText);
            EXPECT_EQ(group.back()->collectSound, c.lastSound);
        }
        EXPECT_FALSE(other->HasCollectTarget());
        // Balls already on their way are not sent again.
        Board().Spells().CollectColour(BallKind::Green);
        EXPECT_EQ(s.services.CountSound(kSoundBallBang), bangs + (c.balls > 0 ? 1 : 0));
        // Lets the sent balls land so the next case starts with no green ball in flight.
        s.Run(300);  // let them land
    }
}

// The first cast meets an empty field and sounds nothing. The second meets a coin and five colour
// balls; x grows by 50 with each ball, from 200 to 400.
TEST_F(SpellBoardTest, CollectAllTakesEveryColourButNothingElse) {
    s.GiveSpell("collect_all", 0);
    Board().OnButtonRelease(0);
    EXPECT_EQ(s.services.CountSound(kSoundBallBang), 0);  // an empty field: nothing happens

    Ball* coin = &Coin(200, 250);
    std::vector<Ball*> colours;
    for (const char* kind : {BallKind::Yellow, BallKind::Red, BallKind::Blue, BallKind::Green, BallKind::Red})
        colours.push_back(Board().GetField().AddBall(200 + 50 * float(colours.size()), 200, kind));
    s.GiveSpell("collect_all", 0);
    Board().OnButtonRelease(0);
    // Four bangs, one per colour group (yellow, red, blue, green), even though five balls are
    // sent.
    EXPECT_EQ(s.services.CountSound(kSoundBallBang), 4);
    for (Ball* ball : colours) EXPECT_EQ(ball->collectTarget, ball->kind);
    EXPECT_FALSE(coin->HasCollectTarget());
    // The two reds form one group of their own.
    EXPECT_FLOAT_EQ(colours[4]->collectDelay, 0.1f);
    EXPECT_FLOAT_EQ(colours[4]->pointsFactor, 2.0f);
}

// A click beside the baskets picks nothing. A click on the red basket picks it, plays the lift
// sound and shows the pickup cursor.
TEST_F(SpellBoardTest, ChangeBasketPicksDragsAndDrops) {
    s.GiveSpell("change_basket", 0);
    Board().OnButtonRelease(0);
    ASSERT_EQ(Board().State(), kStateChangeBasket);
    Board().OnMouseDown(100, 100, 1);  // beside the baskets
    EXPECT_FALSE(Board().Spells().Drag().IsPicked());
    EXPECT_FALSE(s.services.Played(kSoundBasketUp));

    Board().OnMouseDown(250, 500, 1);  // red, the first basket
    EXPECT_EQ(Board().Spells().Drag().Picked(), BallKind::Red);
    EXPECT_TRUE(s.services.Played(kSoundBasketUp));
    EXPECT_EQ(s.services.LastCursor(), kCursorPickup);
    // 291 is one pixel past the swap point traced in the BasketDrag test: at 290 red's centre sits
    // on 320, the edge of place 1. Run(1) is needed because the drag follows the mouse during an
    // update, not on the assignment.
    s.services.mouseX = 291;
    s.Run(1);
    EXPECT_EQ(Board().GetField().Row().order, (std::vector<std::string>{"yellow", "red", "green", "blue"}));
    EXPECT_TRUE(s.services.Played(kSoundBasketChange));
    // The balls fly to the basket where it now stands.
    EXPECT_FLOAT_EQ(Board().GetField().CollectTargetX(BallKind::Red), 360);

    // A second left click drops the basket, ends the spell and brings back the pointer.
    Board().OnMouseDown(291, 500, 1);
    EXPECT_TRUE(s.services.Played(kSoundBasketDown));
    EXPECT_EQ(Board().State(), kStatePlay);
    EXPECT_EQ(s.services.LastCursor(), kCursorPointer);
    EXPECT_FALSE(Board().Spells().Drag().IsPicked());
}

// The hint slides in only while no basket is held and hides once one is picked.
TEST_F(SpellBoardTest, ChangeBasketHintShowsWhileNothingIsPicked) {
    s.GiveSpell("change_basket", 0);
    Board().OnButtonRelease(0);
    s.Run(150);
    EXPECT_TRUE(Board().Spells().BasketHint().IsShown());
    EXPECT_TRUE(s.services.Played("sounds/interface/012_paper_show"));
    Board().OnMouseDown(250, 500, 1);
    s.Run(150);
    EXPECT_FALSE(Board().Spells().BasketHint().IsShown());
    // Right click gives the spell up only with empty hands.
    Board().OnMouseDown(250, 500, -1);
    EXPECT_EQ(Board().State(), kStateChangeBasket);
    Board().OnMouseDown(250, 500, 1);
    // Cast again so that the right click now comes with empty hands and returns to kStatePlay.
    s.GiveSpell("change_basket", 0);
    Board().OnButtonRelease(0);
    Board().OnMouseDown(250, 500, -1);
    EXPECT_EQ(Board().State(), kStatePlay);
}

// Only brick 3 is locked. Clicks 30 and 25 px to its right stay in aiming, and 12 px opens it, so
// the reach lies between 12 and 25 px.
TEST_F(SpellBoardTest, KeyOpensOnlyALockedLockNearTheClick) {
    Brick& brick = Board().GetField().Grid().At(3);
    brick.AddLock();
    const struct {
        float dx;
        int clickCode;
        int state;
        bool locked;
    } clicks[] = {
        {30, 1, kStateKeyAim, true},  // too far
        {25, 1, kStateKeyAim, true},
        {12, 1, kStatePlay, false},  // near enough
    };
    s.GiveSpell("key", 0);
    Board().OnButtonRelease(0);
    ASSERT_EQ(Board().State(), kStateKeyAim);
    // The key cursor appears only after an update has run.
    s.Run(1);
    EXPECT_EQ(s.services.LastCursor(), kCursorKey);
    const int score = Board().GetField().Score();
    for (const auto& c : clicks) {
        Board().OnMouseDown(int(brick.X() + c.dx), int(brick.Y()), c.clickCode);
        EXPECT_EQ(Board().State(), c.state) << c.dx;
        EXPECT_EQ(brick.IsLocked(), c.locked) << c.dx;
    }
    EXPECT_EQ(Board().Spells().LocksOpened(), 1);
    // Opening the lock adds 100 points and shows them as text once.
    EXPECT_EQ(Board().GetField().Score(), score + 100);
    EXPECT_EQ(s.TextCount(L"100"), 1);
    EXPECT_EQ(s.services.LastCursor(), kCursorPointer);
}

// A right click on the locked brick gives the key up: the lock stays, the state returns to
// kStatePlay and button 0 is spent.
TEST_F(SpellBoardTest, RightClickSpendsTheKey) {
    Board().GetField().Grid().At(3).AddLock();
    s.GiveSpell("key", 0);
    Board().OnButtonRelease(0);
    Board().OnMouseDown(int(Board().GetField().Grid().At(3).X()), int(Board().GetField().Grid().At(3).Y()), -1);
    EXPECT_EQ(Board().State(), kStatePlay);
    EXPECT_TRUE(Board().GetField().Grid().At(3).IsLocked());
    EXPECT_EQ(Board().Spells().Panel().SpellAt(0), "");
}

// While a key is aimed the field speed drops to 0 and the key hint slides in past kOut.
TEST_F(SpellBoardTest, FieldStopsWhileAKeyIsAimed) {
    s.GiveSpell("key", 0);
    Board().OnButtonRelease(0);
    s.Run(60);
    EXPECT_EQ(Board().Speed().Value(), 0.0f);
    EXPECT_TRUE(Board().Spells().KeyHint().Value() > HintPanel::kOut);
}

class HammerTest : public SpellBoardTest {
protected:
    // Freezes the bricks within `reach` of (x, y) and waits for the ice.
    int FreezeBricksNear(float x, float y, float reach) {
        // Counts every frozen brick on the grid afterwards, not only the ones aimed at. A burst's
        // ice can reach neighbours, so callers check the count rather than assume it.
        int frozen = 0;
        for (int i = 0; i < Board().GetField().Grid().Count(); ++i) {
            Brick& brick = Board().GetField().Grid().At(i);
            // Only bricks strictly closer than reach are frozen. A reach of 1 still takes the
            // brick whose centre is given, at distance 0.
            if (brick.DistanceTo(x, y) >= reach) continue;
            // Just beside the centre: a burst on it would have no delay to run.
            Board().GetField().Grid().FreezeAround(brick.X() + 1, brick.Y());
        }
        // Five updates let the delayed ice set before the count.
        s.Run(5);
        for (int i = 0; i < Board().GetField().Grid().Count(); ++i)
            frozen += Board().GetField().Grid().At(i).IsFrozen();
        return frozen;
    }
    // Casts a hammer from button 0 and checks the aiming cursor after one update. It then clicks,
    // expects exactly one strike and kStatePlay, and runs one more update so the blow lands. An
    // ASSERT failing here returns from this helper only; the test body continues.
    void Swing(float x, float y) {
        s.GiveSpell("hammer", 0);
        Board().OnButtonRelease(0);
        ASSERT_EQ(Board().State(), kStateHammerAim);
        s.Run(1);
        EXPECT_EQ(s.services.LastCursor(), kCursorHammerSpell);
        Board().OnMouseDown(int(x), int(y), 1);
        EXPECT_EQ(Board().State(), kStatePlay);
        ASSERT_EQ(Board().Spells().HammerStrikes().size(), 1u);
        s.Run(1);
    }
};

TEST_F(HammerTest, MissingEverythingSaysSo) {
    // Nothing is frozen near (400, 300), so the miss text shows and the praise text does not.
    Swing(400, 300);
    EXPECT_TRUE(s.services.Played(kSoundHammerDown));
    EXPECT_EQ(s.TextCount(L"text 82"), 1);
    EXPECT_EQ(s.TextCount(L"text 49"), 0);
}

TEST_F(HammerTest, ManyBricksArePraised) {
    // The grid's middle brick, with a 190 px reach, must freeze more than kPraisedBricks for the
    // praise to apply.
    const Brick& centre = Board().GetField().Grid().At(Board().GetField().Grid().Count() / 2);
    const int frozen = FreezeBricksNear(centre.X(), centre.Y(), 190);
    ASSERT_GT(frozen, HammerStrike::kPraisedBricks);
    Swing(centre.X(), centre.Y());
    EXPECT_EQ(s.TextCount(L"text 49"), 1);
    EXPECT_EQ(s.TextCount(L"text 82"), 0);
    EXPECT_TRUE(s.services.Played("sounds/interface/041_wow_02"));
}

TEST_F(HammerTest, FewBricksNeitherPraisedNorMissed) {
    const Brick& brick = Board().GetField().Grid().At(0);
    // Asserting exactly 1 guards against the burst freezing neighbours of brick 0.
    ASSERT_EQ(FreezeBricksNear(brick.X(), brick.Y(), 1), 1);
    Swing(brick.X(), brick.Y());
    EXPECT_EQ(s.TextCount(L"text 49"), 0);
    EXPECT_EQ(s.TextCount(L"text 82"), 0);
}

// The blow at (300, 150) sets each ice ball's second fuse by distance. The ball under it gets
// about 0, and the ball 100 px away gets 100/400 = 0.25. The ice ball 260 px away is out of reach,
// and the red ball 30 px away is untouched because it is not ice.
TEST_F(HammerTest, IceBallsBreakByTheirDistance) {
    Ball* direct = Board().GetField().AddBall(300, 150, BallKind::Ice);
    Ball* nearBy = Board().GetField().AddBall(400, 150, BallKind::Ice);
    Ball* farAway = Board().GetField().AddBall(560, 150, BallKind::Ice);
    Ball* colour = Board().GetField().AddBall(330, 150, BallKind::Red);
    s.GiveSpell("hammer", 0);
    Board().OnButtonRelease(0);
    Board().OnMouseDown(300, 150, 1);
    s.Run(1);  // the balls move a little before the blow lands
    EXPECT_NEAR(direct->secondFuse, 0.01f, 0.01f);
    EXPECT_NEAR(nearBy->secondFuse, 100.0f / 400.0f, 0.01f);
    EXPECT_LT(farAway->secondFuse, 0.0f);
    EXPECT_LT(colour->secondFuse, 0.0f);
    // The praise text counts both ice balls struck.
    EXPECT_EQ(s.TextCount(L"text 49"), 1);  // two balls
    // The ball struck dead centre breaks at once.
    auto present = [&](const Ball* ball) {
        for (const auto& b : Board().GetField().Balls())
            if (b.get() == ball) return true;
        return false;
    };
    EXPECT_TRUE(s.RunUntil([&] { return !present(direct); }, 3));
    EXPECT_TRUE(present(nearBy));
}

// Opening the only lock on the board gives the special spell once. A later lock opened again gives
// nothing.
TEST_F(SpellBoardTest, SpecialSpellAfterTheLastLockOnlyOnce) {
    Brick& first = Board().GetField().Grid().At(2);
    Brick& second = Board().GetField().Grid().At(5);
    first.AddLock();
    // The ASSERT inside the lambda returns from the lambda only, so the test goes on even if the
    // lock held.
    auto openWithKey = [&](Brick& brick) {
        s.GiveSpell("key", 0);
        Board().OnButtonRelease(0);
        Board().OnMouseDown(int(brick.X()), int(brick.Y()), 1);
        ASSERT_FALSE(brick.IsLocked());
    };
    openWithKey(first);
    ASSERT_TRUE(s.RunUntil([&] { return Board().State() == kStateSpecialSpell; }, 300));
    EXPECT_TRUE(Board().Spells().SpecialSpellGiven());
    EXPECT_TRUE(s.services.Played("sounds/interface/036_get_special_spell"));
    // The key slot now offers the level's spell after the keys.
    EXPECT_EQ(Board().Spells().Slots()[1]->Spell(), "collect_all");
    ASSERT_TRUE(s.RunUntil([&] { return Board().State() == kStatePlay; }, 1000));
    // After the show the slot's new spell is already flying, and SpellsGained counts it as the one
    // spell gained.
    ASSERT_EQ(Board().Spells().FlyingSpellNames(), std::vector<std::string>{"collect_all"});
    EXPECT_EQ(Board().Spells().SpellsGained(), 1);

    // A lock added later and opened again gives nothing more.
    s.Run(200);
    second.AddLock();
    openWithKey(second);
    // RunUntil returning false means kStatePlay held for all 400 updates.
    EXPECT_FALSE(s.RunUntil([&] { return Board().State() == kStateSpecialSpell; }, 400));
    EXPECT_EQ(Board().Spells().SpellsGained(), 1);
}

// A magnet red ball falls free while a blue ball already flies to its basket. Revert time lasts
// past 50 updates, then play resumes within 200 more. The red ball rises to the top with its kind
// and magnet kept, and the flying blue ball is left as the very same object.
TEST_F(SpellBoardTest, RevertTimeLiftsFreeBallsBackToTheTopAndPlayGoesOn) {
    Ball* falling = Board().GetField().AddBall(300, 300, BallKind::Red);
    falling->isMagnet = true;
    Ball* flying = Board().GetField().AddBall(450, 300, BallKind::Blue);
    flying->SetCollectTarget(BallKind::Blue, 5.0f);
    s.GiveSpell("revert_time", 0);
    Board().OnButtonRelease(0);
    ASSERT_EQ(Board().State(), kStateRevertTime);
    EXPECT_TRUE(s.services.Played(kSoundTimeReverse));
    s.Run(50);
    EXPECT_EQ(Board().State(), kStateRevertTime);
    ASSERT_TRUE(s.RunUntil([&] { return Board().State() == kStatePlay; }, 200));
    ASSERT_EQ(Board().GetField().Balls().size(), 2u);
    const Ball& risen = *Board().GetField().Balls()[0];
    EXPECT_EQ(risen.kind, BallKind::Red);
    EXPECT_TRUE(risen.isMagnet);
    EXPECT_FLOAT_EQ(risen.x, 320);  // the nearest drop point
    EXPECT_FLOAT_EQ(risen.y, 0);
    EXPECT_EQ(Board().GetField().Balls()[1].get(), flying);
    // It falls again from there.
    s.Run(30);
    EXPECT_GT(Board().GetField().Balls()[0]->y, 5.0f);
}

// The risen ball is a ball of the field like any other: its new body still
// strikes the ledges.
TEST_F(SpellBoardTest, ARisenBallStillStrikesLedges) {
    // The coin at (300, 300) is lifted by revert time and then touched on slot 0. It still scores
    // 50 and sends slot 0's "slowmo".
    Board().GetField().AddBall(300, 300, BallKind::Coin);
    s.GiveSpell("revert_time", 0);
    Board().OnButtonRelease(0);
    ASSERT_TRUE(s.RunUntil([&] { return Board().State() == kStatePlay; }, 200));
    ASSERT_EQ(Board().GetField().Balls().size(), 1u);
    const int score = Board().GetField().Score();
    s.Touch(*Board().GetField().Balls()[0], 0);
    EXPECT_EQ(Board().GetField().Score(), score + 50);
    EXPECT_EQ(Board().Spells().FlyingSpellNames(), std::vector<std::string>{"slowmo"});
}

TEST_F(SpellBoardTest, CoinFallingOnALedgeStrikesIt) {
    // Above the middle of the first left ledge, (180, 103)-(218, 141).
    Ball& coin = Coin(200, 60);
    // The coin falls on its own; no Touch call is made, so the strike comes from the ledge body in
    // the field.
    ASSERT_TRUE(s.RunUntil([&] { return !coin.touchedLedges.empty(); }, 300));
    EXPECT_EQ(*coin.touchedLedges.begin(), Board().Spells().Slots()[0]->Body());
    EXPECT_EQ(Board().Spells().FlyingSpellNames(), std::vector<std::string>{"slowmo"});
}

// The first flier carries "hammer" to slot 4. The second carries an empty name to slot 5 as a key
// reward naming slot 6. Once both land, slot 5 is emptied and slot 6 still holds "freeze", and it
// turns into "key" only within the next 200 updates.
TEST_F(SpellBoardTest, SlotFliersChangeSlotsAndTheKeyRewardComesLater) {
    Board().Spells().StartSlotFlier(400, 200, 4, "hammer", "fly_fog");
    Board().Spells().StartSlotFlier(400, 200, 5, "", "fly_fog", true, 6);
    ASSERT_TRUE(s.RunUntil([&] { return Board().Spells().SlotFliers().empty(); }, 5000));
    EXPECT_EQ(Board().Spells().Slots()[4]->Spell(), "hammer");
    EXPECT_TRUE(s.services.Played("sounds/interface/031_spell_show"));
    EXPECT_EQ(Board().Spells().Slots()[5]->Spell(), "");
    EXPECT_EQ(Board().Spells().Slots()[6]->Spell(), "freeze");
    ASSERT_TRUE(s.RunUntil([&] { return Board().Spells().Slots()[6]->Spell() == "key"; }, 200));
}

// Slots -1 and 99 and key slot 99 lie outside the eight slots. Each call writes its sentence to
// stderr and starts no flier.
TEST_F(SpellBoardTest, AFlierToASlotTheBoardLacksIsSaidAndNeverStarts) {
    struct Case {
        int slot;
        bool isKeyReward;
        int keySlot;
        const char* sentence;
    };
    const Case cases[] = {
        {-1, false, -1, "A spell flies to one of the board's slots."},
        {99, false, -1, "A spell flies to one of the board's slots."},
        {5, true, 99, "A key reward names one of the board's slots for the key."},
    };
    for (const Case& c : cases) {
        // Capture begins before each call and is read right after it, so each sentence is checked
        // against its own case.
        testing::internal::CaptureStderr();
        Board().Spells().StartSlotFlier(400, 200, c.slot, "", "fly_fog", c.isKeyReward, c.keySlot);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.sentence), std::string::npos) << c.slot << " " << c.keySlot << ": " << said;
        EXPECT_TRUE(Board().Spells().SlotFliers().empty()) << c.slot << " " << c.keySlot;
    }
}

// A hammer sits on button 1 and slot 0 sends a "slowmo" flier, so the dump has both a panel entry
// and a flier to show.
TEST_F(SpellBoardTest, StateDumpCarriesTheSpells) {
    s.GiveSpell("hammer", 1);
    s.Touch(Coin(), 0);
    JsonWriter json;
    // WriteState writes members into an object that is already open, so the test opens and closes
    // it around the call.
    json.BeginObject();
    Board().WriteState(json);
    json.EndObject();
    const Testing::JsonValue state = Testing::JsonValue::Parse(json.Text());
    const Testing::JsonValue& level = state["level"];
    ASSERT_EQ(level.GetType(), Testing::JsonValue::Type::Object);
    for (const char* key :
         {"path",       "number",   "state",        "gameSpeed", "score",  "lives",       "coinsInRow",
          "spawnCount", "playTime", "balls",        "collected", "needed", "basketOrder", "bricks",
          "slots",      "panel",    "flyingSpells", "paused",    "won",    "lost"})
        EXPECT_TRUE(level.Has(key)) << key;
    EXPECT_EQ(level["number"].Int(), 95);
    EXPECT_EQ(level["state"].Int(), kStatePlay);
    EXPECT_EQ(level["slots"].Size(), 8u);
    EXPECT_EQ(level["slots"][1].String(), "key");
    // A free button is written as null, not as an empty string.
    EXPECT_TRUE(level["panel"][0].IsNull());
    EXPECT_EQ(level["panel"][1].String(), "hammer");
    EXPECT_EQ(level["flyingSpells"][0].String(), "slowmo");
    // The coin is written with the kind name "bonus". It has no collect target yet, which is
    // written as null.
    EXPECT_EQ(level["balls"][0]["kind"].String(), "bonus");
    EXPECT_TRUE(level["balls"][0]["collectTarget"].IsNull());
    EXPECT_EQ(level["needed"]["red"].Int(), 5);
    EXPECT_EQ(level["basketOrder"].Size(), 4u);
    EXPECT_GT(level["bricks"].Size(), 0u);
}

}  // namespace
}  // namespace Qorlu::test
