// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/spell_tip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/widgets/button_widget.h"
#include "game/gamedata/book.h"
#include "game/spells/bonus_slot.h"
#include "game/spells/spell_panel.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// A spell's page is the book page whose picture is its button. "hammer" finds the "ice_hammer"
// page, while "freeze" is missing from the book and "empty" has no page.
TEST(SpellPage, IsTheBookPageShowingTheSpellsButton) {
    Book book;
    book.spells = {{"images/hud/buttons/slowmo", L"slows", L"Slow Motion"},
                   {"images/hud/buttons/ice_hammer", L"breaks ice", L"Ice Hammer"}};
    ASSERT_NE(FindSpellPage(book, "hammer"), nullptr);
    EXPECT_EQ(FindSpellPage(book, "hammer")->header, L"Ice Hammer");
    EXPECT_EQ(FindSpellPage(book, "slowmo")->header, L"Slow Motion");
    EXPECT_EQ(FindSpellPage(book, "freeze"), nullptr) << "a spell the book lacks";
    EXPECT_EQ(FindSpellPage(book, "empty"), nullptr);
}

class SpellTipTest : public ::testing::Test {
protected:
    // Two hidden 40 by 40 buttons at x 300 and 350, y 520. Only button 0 gets "freeze"; button 1
    // stays free.
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            auto button = std::make_unique<ButtonWidget>(i, nullptr);
            button->SetBounds(300 + 50 * i, 520, 40, 40);
            button->SetVisible(false);
            panel.Add(std::move(button));
        }
        panel.Put("freeze", 0, services);
    }
    // Calls Update the given number of times with the mouse held still at (x, y).
    void Rest(int x, int y, int updates) {
        for (int i = 0; i < updates; ++i) tip.Update(panel, slots, x, y);
    }

    NullBoardServices services;
    SpellPanel panel;
    std::vector<std::unique_ptr<BonusSlot>> slots;
    SpellTip tip;
};

TEST_F(SpellTipTest, ShowsOnlyAfterTheMouseRestsOnAShownSpellAndFadesWhenItLeaves) {
    // The tip knows the spell at once but stays invisible until the mouse has rested kRestUpdates
    // updates. Twenty more bring it to full alpha.
    Rest(320, 540, Tooltip::kRestUpdates - 1);
    EXPECT_EQ(tip.Spell(), "freeze");
    EXPECT_EQ(tip.Alpha(), 0.0f) << "a mouse passing by is not told";
    Rest(320, 540, 20);
    EXPECT_EQ(tip.Alpha(), 255.0f);

    // Leaving the buttons fades the tip out and forgets the spell.
    Rest(100, 100, 20);
    EXPECT_EQ(tip.Alpha(), 0.0f);
    EXPECT_EQ(tip.Spell(), "");

    // Resting on the free button, or off the panel at (-1, -1), never shows a tip.
    Rest(370, 540, 100);
    EXPECT_EQ(tip.Alpha(), 0.0f) << "the free button holds no spell";
    Rest(-1, -1, 100);
    EXPECT_EQ(tip.Alpha(), 0.0f);
}

}  // namespace
}  // namespace Qorlu
