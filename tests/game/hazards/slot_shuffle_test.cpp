// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hazards/slot_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/util/random.h"

namespace Qorlu {
namespace {

// The spells come back sorted, so two deals compare as multisets whatever their order.
std::vector<std::string> SpellsOf(const std::vector<SlotDeal>& deal) {
    std::vector<std::string> spells;
    for (const SlotDeal& d : deal) spells.push_back(d.spell);
    std::sort(spells.begin(), spells.end());
    return spells;
}

// Repeated names and one empty slot mean the tests compare the spells moved, not only the slots.
const std::vector<std::string> kSlots = {"slowmo", "hammer", "key", "collect_red", "collect_all", "change_basket",
                                         "slowmo", "hammer", "",    "revert_time"};

TEST(SlotShuffle, PermutesTheSpellsOfDistinctFreeSlots) {
    // For every seed and count, slots 0 and 5 are busy, so neither may be dealt. Each dealt slot
    // appears once, and the dealt spells are exactly the spells those slots held before, only
    // rearranged.
    for (uint32_t seed : {1u, 2u, 3u, 17u, 99u}) {
        SeedRand(seed);
        for (int count : {2, 4, 8}) {
            const std::vector<int> busy = {0, 5};
            const std::vector<SlotDeal> deal = DealSlotSpells(kSlots, busy, count);
            ASSERT_EQ(int(deal.size()), count) << "seed " << seed;
            std::set<int> slots;
            std::vector<std::string> before;
            for (const SlotDeal& d : deal) {
                EXPECT_TRUE(slots.insert(d.slot).second) << "slot " << d.slot << " dealt twice";
                EXPECT_NE(d.slot, 0);
                EXPECT_NE(d.slot, 5) << "a slot a flier already heads for";
                before.push_back(kSlots[size_t(d.slot)]);
            }
            std::sort(before.begin(), before.end());
            EXPECT_EQ(SpellsOf(deal), before) << "the same spells, only moved";
        }
    }
}

// Over 20 seeds, four slots are dealt with none busy. Each slot must hold a different spell and
// must receive a spell other than its own.
TEST(SlotShuffle, SmallDealsPickDistinctSpellsAndMoveEachOne) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRand(seed);
        const std::vector<SlotDeal> deal = DealSlotSpells(kSlots, {}, 4);
        ASSERT_EQ(deal.size(), 4u);
        std::set<std::string> spells;
        for (const SlotDeal& d : deal) {
            spells.insert(kSlots[size_t(d.slot)]);
            EXPECT_NE(d.spell, kSlots[size_t(d.slot)]) << "seed " << seed << ": slot " << d.slot << " kept its spell";
        }
        EXPECT_EQ(spells.size(), 4u) << "seed " << seed << ": two slots of one spell";
    }
}

TEST(SlotShuffle, RunsOutOfFreeSlotsWithoutFailing) {
    SeedRand(5);
    EXPECT_TRUE(DealSlotSpells({}, {}, 8).empty());
    // Three slots, one taken: at most two fliers, whatever was asked.
    const std::vector<SlotDeal> deal = DealSlotSpells({"a", "b", "c"}, {1, 42, -3}, 8);
    EXPECT_EQ(deal.size(), 2u);
    for (const SlotDeal& d : deal) EXPECT_NE(d.slot, 1);
}

}  // namespace
}  // namespace Qorlu
