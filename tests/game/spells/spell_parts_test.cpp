// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "framework/widgets/button_widget.h"
#include "game/field/ball_kind.h"
#include "game/spells/basket_drag.h"
#include "game/spells/hint_panel.h"
#include "game/spells/special_spell.h"
#include "game/spells/spell_panel.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// A big-board row with an empty second argument. The tests read its places as red, yellow, green
// and blue, 80 px wide each, from x 240.
BasketRow BigRow() { return BasketRow(BoardSize::Big, {}); }

// --- Change basket -----------------------------------------------------------------

TEST(BasketDrag, PicksOnlyInsideABasket) {
    // Places span 240-320, 320-400, 400-480 and 480-560 on x. On y, hits fall between 439 and 520,
    // both excluded.
    const BasketRow row = BigRow();  // red, yellow, green, blue from x = 240
    const struct {
        float x, y;
        const char* picked;
    } cases[] = {
        {250, 500, BallKind::Red},
        {330, 460, BallKind::Yellow},
        {479, 519, BallKind::Green},
        {481, 519, BallKind::Blue},
        {240, 500, ""},  // on the edge
        {300, 439, ""},  // above the band
        {300, 520, ""},  // below it
        {200, 500, ""},  // beside the row
        {560, 500, ""},
    };
    for (const auto& c : cases) {
        // A new drag for each case, so a miss is never masked by an earlier pick.
        BasketDrag drag;
        // Pick returns true exactly when a kind is picked. *c.picked != 0 tells an expected kind
        // from the empty string.
        EXPECT_EQ(drag.Pick(row, c.x, c.y), *c.picked != 0) << c.x << "," << c.y;
        EXPECT_EQ(drag.Picked(), c.picked);
    }
}

TEST(BasketDrag, SmallBoardBandIsHigher) {
    const BasketRow row(BoardSize::Small, {{"red", 1}, {"green", 1}});
    BasketDrag drag;
    // y 500 lies in the big board's band, yet it misses on the small board; 460 hits.
    EXPECT_FALSE(drag.Pick(row, 300, 500));
    EXPECT_TRUE(drag.Pick(row, 300, 460));
}

TEST(BasketDrag, DraggingOverAnotherBasketSwapsAndMovesTheGrab) {
    BasketRow row = BigRow();
    BasketDrag drag;
    ASSERT_TRUE(drag.Pick(row, 250, 500));  // red at place 0, 10 px into it
    // Red's centre sits at 280 + the mouse's way; place 1 spans (320, 400).
    EXPECT_FALSE(drag.Follow(row, 290));
    EXPECT_FLOAT_EQ(drag.DraggedCentre(row, 290), 320);
    EXPECT_EQ(row.order[0], BallKind::Red);
    // At 291 the centre is 321, inside place 1, so red trades places with yellow.
    EXPECT_TRUE(drag.Follow(row, 291));
    EXPECT_EQ(row.order, (std::vector<std::string>{"yellow", "red", "green", "blue"}));
    // The grab moves by one place width, 250 + 80 = 330, so the basket stays under the mouse. Its
    // centre is 360 + (291 - 330) = 321.
    EXPECT_FLOAT_EQ(drag.GrabX(), 330);
    // The basket stays under the mouse after the swap.
    EXPECT_FLOAT_EQ(drag.DraggedCentre(row, 291), 321);
    // Follow reports a swap only. The same x again changes nothing and returns false.
    EXPECT_FALSE(drag.Follow(row, 291));

    // A long jump skips places: the grab moves by the whole way.
    EXPECT_TRUE(drag.Follow(row, 455));
    EXPECT_EQ(row.order, (std::vector<std::string>{"yellow", "blue", "green", "red"}));
    EXPECT_FLOAT_EQ(drag.GrabX(), 490);
    // And back to the left, over the blue basket that took its place.
    EXPECT_TRUE(drag.Follow(row, 300));
    EXPECT_EQ(row.order, (std::vector<std::string>{"yellow", "red", "green", "blue"}));
    EXPECT_FLOAT_EQ(drag.GrabX(), 330);
}

// --- Hint panels ------------------------------------------------------------------------

TEST(HintPanel, SlidesWithinItsRangeAndReportsTheMomentItShows) {
    HintPanel hint;
    EXPECT_EQ(hint.Value(), HintPanel::kOut);
    int shownEvents = 0, updatesToShow = 0;
    // Slide(true) returns true once, on the update the panel reaches kIn; later calls at kIn
    // return false.
    for (int i = 0; i < 300; ++i) {
        if (hint.Slide(true)) {
            ++shownEvents;
            updatesToShow = i + 1;
        }
    }
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(updatesToShow, 101);  // from -300 by 3 per update
    EXPECT_EQ(hint.Value(), HintPanel::kIn);
    // Sliding out never reports, and 400 updates are enough to return from kIn to kOut.
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(hint.Slide(false));
    EXPECT_EQ(hint.Value(), HintPanel::kOut);
}

// --- The special spell's show --------------------------------------------------------------

TEST(SpecialSpellShow, GlowsUntilTheBurstEndsThenFadesTheLetteringInAndOut) {
    SpecialSpellShow show;
    // With no Start, Update does nothing even when asked to go on.
    EXPECT_EQ(show.Update(0.01f, true), SpecialSpellShow::Event::None);  // idle: nothing
    show.Start();
    // While the second argument is false the glow rises to 1 and stays there, and the lettering
    // does not begin to fade in.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(show.Update(0.01f, false), SpecialSpellShow::Event::None);
    EXPECT_FLOAT_EQ(show.Glow(), 1.0f);  // clamped
    EXPECT_EQ(show.Fade(), 0.0f);

    int updates = 0;
    SpecialSpellShow::Event event = SpecialSpellShow::Event::None;
    // Capped at 1000 updates so a show that never reports fails instead of hanging.
    while (event == SpecialSpellShow::Event::None && updates < 1000) {
        event = show.Update(0.01f, true);
        ++updates;
    }
    EXPECT_EQ(event, SpecialSpellShow::Event::LetteringShown);
    EXPECT_NEAR(updates, 108, 2);  // first update moves phase, then 1.6 / 0.015
    EXPECT_GE(show.Fade(), SpecialSpellShow::kFadeTop);

    updates = 0;
    event = SpecialSpellShow::Event::None;
    while (event == SpecialSpellShow::Event::None && updates < 1000) {
        event = show.Update(0.01f, true);
        ++updates;
    }
    // The lettering fades back out, then the show finishes with no glow and stops running.
    EXPECT_EQ(event, SpecialSpellShow::Event::Finished);
    EXPECT_NEAR(updates, 107, 2);
    EXPECT_EQ(show.Glow(), 0.0f);
    EXPECT_FALSE(show.IsRunning());
}

// --- The panel ----------------------------------------------------------------------------------

class SpellPanelTest : public ::testing::Test {
protected:
    // Four hidden buttons with ids 0 to 3. A hidden button is what FindFree treats as free.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            auto button = std::make_unique<ButtonWidget>(i, nullptr);
            button->SetVisible(false);
            panel.Add(std::move(button));
        }
    }
    // A flier aimed at the given button that travels from (0, 0) to (100, 100). It draws on the
    // fixture's particles, which outlive it.
    FlyingSpell FlierTo(int button) {
        return FlyingSpell{button, nullptr, "slowmo", SpellIconFlight(0, 0, 100, 100, particles, "fly_bonus_particle")};
    }

    ParticleManager particles;
    NullBoardServices services;
    SpellPanel panel;
};

// FindFree returns the lowest button that is neither shown nor a flier's target, and -1 when there
// is none. Spending button 0 frees it again.
TEST_F(SpellPanelTest, FreeButtonSkipsShownButtonsAndFlierTargets) {
    std::vector<FlyingSpell> fliers;
    EXPECT_EQ(panel.FindFree(fliers), 0);
    panel.Put("slowmo", 0, services);
    EXPECT_EQ(panel.FindFree(fliers), 1);
    fliers.push_back(FlierTo(1));
    fliers.push_back(FlierTo(3));
    EXPECT_EQ(panel.FindFree(fliers), 2);
    panel.Put("key", 2, services);
    EXPECT_EQ(panel.FindFree(fliers), -1);
    panel.Spend(0);
    EXPECT_EQ(panel.FindFree(fliers), 0);
}

TEST_F(SpellPanelTest, ButtonIsReadyOnlyOnceFadedIn) {
    panel.Put("hammer", 1, services);
    EXPECT_EQ(panel.SpellAt(1), "hammer");
    EXPECT_EQ(panel.Button(1).label, L"hammer");
    int updates = 0;
    while (!panel.IsReady(1) && updates < 100) {
        panel.FadeIn();
        ++updates;
    }
    // Thirty FadeIn steps make the button ready. A disabled button is never ready.
    EXPECT_EQ(updates, 30);
    panel.Button(1).SetDisabled(true);
    EXPECT_FALSE(panel.IsReady(1));
    panel.Button(1).SetDisabled(false);
    // Spend hands back the spell's name and empties the button, which is then not ready.
    EXPECT_EQ(panel.Spend(1), "hammer");
    EXPECT_FALSE(panel.IsReady(1));
    EXPECT_EQ(panel.SpellAt(1), "");
}

TEST_F(SpellPanelTest, EmptyNamesAndMissingButtonsAreIgnored) {
    // "empty" puts nothing on the panel. Buttons 7 and -1 do not exist, so nothing changes and
    // Spend(-1) returns an empty name.
    panel.Put("empty", 0, services);
    EXPECT_FALSE(panel.Button(0).visible);
    panel.Put("slowmo", 7, services);
    panel.Put("slowmo", -1, services);
    EXPECT_FALSE(panel.IsReady(7));
    EXPECT_EQ(panel.Spend(-1), "");
    // A name outside the table still reaches the panel, with no picture.
    panel.Put("mystery", 0, services);
    EXPECT_TRUE(panel.Button(0).visible);
    EXPECT_EQ(panel.Button(0).buttonImage, nullptr);
}

// Each put on a button outside 0 to 3 writes the sentence to stderr and shows no button. "empty"
// on a real button writes nothing at all.
TEST_F(SpellPanelTest, ASpellForAButtonBeyondThePanelIsSaidAndLeavesThePanelAsItWas) {
    for (int button : {4, 7, -1}) {
        testing::internal::CaptureStderr();
        panel.Put("slowmo", button, services);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("A spell is put on one of the panel's buttons."), std::string::npos) << button << said;
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel.Button(i).visible) << i;
    testing::internal::CaptureStderr();
    panel.Put("empty", 3, services);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Qorlu
