// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/spell_kinds.h"

#include "game/field/board_state.h"

namespace Qorlu {

namespace {

// The table's order is the order AllSpellKinds hands out. The third field is the board mode the
// cast enters; only change_basket, revert_time, key and hammer leave play.
constexpr std::array<SpellKind, kSpellKindCount> kSpellKinds{{
    {"slowmo", "images/hud/buttons/slowmo", kStatePlay},
    {"slowmoboss", "images/hud/buttons/slowmoboss", kStatePlay},
    {"change_basket", "images/hud/buttons/change_basket", kStateChangeBasket},
    {"revert_time", "images/hud/buttons/revert_time", kStateRevertTime},
    {"collect_red", "images/hud/buttons/collect_red", kStatePlay},
    {"collect_green", "images/hud/buttons/collect_green", kStatePlay},
    {"collect_blue", "images/hud/buttons/collect_blue", kStatePlay},
    {"collect_yellow", "images/hud/buttons/collect_yellow", kStatePlay},
    {"collect_all", "images/hud/buttons/collect_all", kStatePlay},
    {"freeze", "images/hud/buttons/freeze", kStatePlay},
    {"key", "images/hud/buttons/key", kStateKeyAim},
    {"hammer", "images/hud/buttons/ice_hammer", kStateHammerAim},
}};

}  // namespace

const std::array<SpellKind, kSpellKindCount>& AllSpellKinds() { return kSpellKinds; }

// A linear search over the table; the first exact, case-sensitive match wins. Neither the empty
// string nor "empty" is in the table, so both give null.
const SpellKind* FindSpellKind(std::string_view name) {
    for (const SpellKind& kind : kSpellKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// A slot's spell counts as empty in either spelling.
bool IsEmptySpell(std::string_view name) { return name.empty() || name == kEmptySpell; }

// An unknown name, the empty spell included, yields an empty path.
std::string SpellIcon(std::string_view name) {
    const SpellKind* kind = FindSpellKind(name);
    return kind ? std::string(kind->icon) : std::string();
}

// The hover picture is the icon path with _over appended, e.g. images/hud/buttons/freeze_over; an
// unknown spell stays empty instead of becoming just _over.
std::string SpellHoverIcon(std::string_view name) {
    const std::string icon = SpellIcon(name);
    return icon.empty() ? icon : icon + "_over";
}

}  // namespace Qorlu
