// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spells a level knows by name: level files, bonus slots and panel
// buttons all carry these strings. Each has its HUD icon and the board mode
// its cast enters (Play for the spells that act at once).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Qorlu {

struct SpellKind {
    std::string_view name;
    std::string_view icon;
    int mode;
};

inline constexpr std::string_view kEmptySpell = "empty";
inline constexpr std::size_t kSpellKindCount = 12;

// Every spell the game knows.
const std::array<SpellKind, kSpellKindCount>& AllSpellKinds();

// Null for a name outside the vocabulary.
const SpellKind* FindSpellKind(std::string_view name);
// "empty" and the empty string both mean a slot without a spell.
bool IsEmptySpell(std::string_view name);
// The icon path of a known spell; empty for any other name.
std::string SpellIcon(std::string_view name);
// The button's hover picture next to its icon.
std::string SpellHoverIcon(std::string_view name);

}  // namespace Qorlu
