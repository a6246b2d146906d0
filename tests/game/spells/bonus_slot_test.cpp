// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "game/physics/phys_world.h"
#include "game/spells/bonus_slot.h"
#include "game/spells/slot_layout.h"
#include "game/spells/spell_kinds.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// The fixture holds a world, do-nothing services and at most one slot; `slot` is declared last, so
// it is destroyed before the world and services that it was built against.
class BonusSlotTest : public ::testing::Test {
protected:
    BonusSlot& MakeSlot(BoardSize size = BoardSize::Big, int index = 1) {
        // The index is 1-based, so the default index 1 takes element 0 of the size's layout;
        // assigning to `slot` destroys any slot built before.
        slot = std::make_unique<BonusSlot>(world, SlotPlaces(size)[size_t(index - 1)], 0.0, 10.0, services);
        return *slot;
    }

    PhysWorld world{nullptr};
    NullBoardServices services;
    std::unique_ptr<BonusSlot> slot;
};

TEST_F(BonusSlotTest, SpellNamesAndIcons) {
    struct Case {
        const char* name;
        const char* keptName;
        const char* icon;
    };
    // Each step starts from the previous one's slot.
    const Case steps[] = {
        {"slowmo", "slowmo", "images/hud/buttons/slowmo"},
        {"hammer", "hammer", "images/hud/buttons/ice_hammer"},
        {"no_such_spell", "no_such_spell", "images/hud/buttons/ice_hammer"},  // unknown: old icon stays
        {"key", "key", "images/hud/buttons/key"},
        {"empty", "empty", ""},
        {"collect_all", "collect_all", "images/hud/buttons/collect_all"},
        {"", "", ""},
    };
    // A new slot holds no spell until SetSpell is called.
    BonusSlot& s = MakeSlot();
    EXPECT_FALSE(s.HoldsSpell());
    for (const Case& step : steps) {
        // Each step starts from the slot the previous step left. An unknown name is kept as the
        // spell, but the icon only changes for names the slot knows, so "no_such_spell" still
        // shows the hammer's icon. "empty" and "" both clear the icon.
        SCOPED_TRACE(step.name);
        s.SetSpell(step.name);
        EXPECT_EQ(s.Spell(), step.keptName);
        EXPECT_EQ(s.IconPath(), step.icon);
        // HoldsSpell has to agree with IsEmptySpell for every name, the unknown one included.
        EXPECT_EQ(s.HoldsSpell(), !IsEmptySpell(step.name));
    }
}

TEST_F(BonusSlotTest, ScheduledSpellArrivesOnceItsDelayRunsOut) {
    BonusSlot& s = MakeSlot();
    s.SetSpell("slowmo");
    // With a 0.05 s delay and 0.01 s steps, four updates leave about 0.01 s. Update returns false
    // for those and the old spell stays.
    s.ScheduleSpell("key", 0.05f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(s.Update(0.01f));
        EXPECT_EQ(s.Spell(), "slowmo");
    }
    // Floating-point steps may need one more update to cross zero.
    bool arrived = s.Update(0.01f) || s.Update(0.01f);
    // The `||` runs the sixth update only when the fifth did not report the arrival. Whichever
    // update crosses zero returns true and installs "key".
    EXPECT_TRUE(arrived);
    EXPECT_EQ(s.Spell(), "key");
    // The arrival is reported once; later updates return false.
    EXPECT_FALSE(s.Update(0.01f));
}

TEST_F(BonusSlotTest, FlashRisesHoldsAndFades) {
    const struct {
        float t;
        int alpha;
    } cases[] = {{0.0f, 0}, {0.05f, 127}, {0.1f, 255}, {0.15f, 255}, {0.2f, 255}, {0.25f, 127}, {0.3f, 0}};
    // The flash rises from 0 to 255 over the first 0.1 s (0.05 gives 127), holds until 0.2 and
    // falls back to 0 at 0.3. The tolerance of 1 absorbs the rounding of 127.5.
    for (const auto& c : cases) EXPECT_NEAR(BonusSlot::FlashAlpha(c.t), c.alpha, 1) << c.t;

    BonusSlot& s = MakeSlot();
    EXPECT_GE(s.FlashTime(), BonusSlot::kFlashLength);  // no flash at the start
    s.Flash();
    EXPECT_EQ(s.FlashTime(), 0.0f);
    // 2000 steps of 0.01 s make 20 s. The flash clock stops near kFlashIdle and does not keep
    // growing.
    for (int i = 0; i < 2000; ++i) s.Update(0.01f);
    EXPECT_NEAR(s.FlashTime(), BonusSlot::kFlashIdle, 0.02f);  // the clock stops
}

TEST_F(BonusSlotTest, LayoutPerBoardSize) {
    const struct {
        BoardSize size;
        size_t count;
        size_t leftCount;
        FieldPoint firstIcon;  // absolute
        FieldPoint lastIcon;
    } cases[] = {
        {BoardSize::Big, 8, 4, {144, 123}, {617, 362}},
        {BoardSize::Medium, 8, 4, {184, 123}, {577, 362}},
        {BoardSize::Small, 6, 3, {184, 163}, {577, 323}},
    };
    for (const auto& c : cases) {
        const std::vector<SlotPlace> places = SlotPlaces(c.size);
        ASSERT_EQ(places.size(), c.count);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].index, int(i) + 1);
            // The first leftCount places sit on the left wall and the rest on the right wall: 4 of
            // 8 on the big and medium boards, 3 of 6 on the small one.
            EXPECT_EQ(places[i].rightWall, i >= c.leftCount);
            // Every ledge slopes down towards the middle of the field.
            EXPECT_GT(places[i].ledgeTo.y, places[i].ledgeFrom.y);
            // Left-wall ledges run rightwards from ledgeFrom to ledgeTo, and right-wall ledges run
            // leftwards.
            EXPECT_EQ(places[i].ledgeTo.x > places[i].ledgeFrom.x, !places[i].rightWall);
        }
        slot = std::make_unique<BonusSlot>(world, places.front(), 0.0, 10.0, services);
        EXPECT_FLOAT_EQ(slot->IconPosition().x, c.firstIcon.x);
        EXPECT_FLOAT_EQ(slot->IconPosition().y, c.firstIcon.y);
        // The centre lies 20 px right of the icon position; on the big board that is 144 + 20 =
        // 164.
        EXPECT_FLOAT_EQ(slot->Centre().x, c.firstIcon.x + 20);
        slot = std::make_unique<BonusSlot>(world, places.back(), 0.0, 10.0, services);
        EXPECT_FLOAT_EQ(slot->IconPosition().x, c.lastIcon.x);
        EXPECT_FLOAT_EQ(slot->IconPosition().y, c.lastIcon.y);
    }
}

TEST_F(BonusSlotTest, SlotGivesItsBodyBackToTheWorld) {
    const int before = world.BodyCount();
    MakeSlot();
    // Building a slot adds exactly one body to the world, and reset, by destroying the slot,
    // removes that body again.
    EXPECT_EQ(world.BodyCount(), before + 1);
    slot.reset();
    EXPECT_EQ(world.BodyCount(), before);
}

}  // namespace
}  // namespace Qorlu
