// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a fog burst re-deals the spells of the bonus slots: which slots it
// sends a spell to, and which spell each receives. The spells of the chosen
// slots are permuted among them, each slot preferably getting another spell
// than the one it holds.

#include <string>
#include <vector>

namespace Qorlu {

struct SlotDeal {
    int slot = 0;
    std::string spell;
};

// slotSpells: the spell of every slot; headedFor: the slots that fliers
// already head for (never chosen again); count: how many fliers to send.
std::vector<SlotDeal> DealSlotSpells(const std::vector<std::string>& slotSpells, std::vector<int> headedFor, int count);

}  // namespace Qorlu
