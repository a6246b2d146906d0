// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hazards/slot_shuffle.h"

#include <algorithm>

#include "framework/util/random.h"

namespace Qorlu {

namespace {

constexpr int kCandidatesPerFlier = 100;
// Among the first candidates of a flier a slot whose spell some flier
// already brings is refused too, but only for small deals: a large one
// could rarely find enough distinct spells.
constexpr int kDistinctSpellCandidates = 49;
constexpr int kDistinctSpellMaxCount = 6;
constexpr int kDealRounds = 50;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int ChooseSlot(const std::vector<std::string>& spells, const std::vector<int>& headedFor, int count) {
    for (int candidate = 0; candidate < kCandidatesPerFlier; ++candidate) {
        const int slot = Rand(int(spells.size()));
        if (Contains(headedFor, slot)) continue;
        if (candidate < kDistinctSpellCandidates && count <= kDistinctSpellMaxCount &&
            std::any_of(headedFor.begin(), headedFor.end(),
                        [&](int taken) { return spells[size_t(taken)] == spells[size_t(slot)]; }))
            continue;
        return slot;
    }
    return -1;
}

}  // namespace

std::vector<SlotDeal> DealSlotSpells(const std::vector<std::string>& slotSpells, std::vector<int> headedFor,
                                     int count) {
    std::vector<SlotDeal> deal;
    if (slotSpells.empty()) return deal;
    // A slot index from outside the list would be read past its end.
    std::erase_if(headedFor, [&](int slot) { return slot < 0 || slot >= int(slotSpells.size()); });
    for (int i = 0; i < count; ++i) {
        const int slot = ChooseSlot(slotSpells, headedFor, count);
        if (slot < 0) continue;
        headedFor.push_back(slot);
        deal.push_back({slot, slotSpells[size_t(slot)]});
    }

    std::vector<std::string> bag;
    for (const SlotDeal& d : deal) bag.push_back(d.spell);
    for (int round = 0; round < kDealRounds; ++round) {
        std::vector<std::string> left = bag;
        bool anyKept = false;
        for (SlotDeal& d : deal) {
            const size_t pick = size_t(Rand(int(left.size())));
            d.spell = left[pick];
            left.erase(left.begin() + long(pick));
            anyKept = anyKept || d.spell == slotSpells[size_t(d.slot)];
        }
        if (!anyKept) break;
    }
    return deal;
}

}  // namespace Qorlu
