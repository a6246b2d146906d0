// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level's values as the settings panel shows them in the player's
// language: board sizes and spells by their names, backdrops and tracks by
// their number, a feature switched off as "off", and a range as the
// message that refuses a value outside it says it.

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/level_limits.h"

namespace Qorlu {

// The word for a feature switched off.
std::wstring OffWord();

// `value` as the file holds it; none where it is left out.
std::wstring ShownValue(std::string_view key, const LevelValueRange& range, const std::optional<std::string>& value);

// "3 – 120", "off, 3 – 120", "0.3 – 2".
std::wstring RangeWords(std::string_view key, const LevelValueRange& range);

// "Bees every (s): Allowed: off, 3 – 120".
std::wstring RefusalMessage(const std::wstring& caption, std::string_view key, const LevelValueRange& range);

// What a player types, as the file would hold it: the decimal comma of
// many languages read as a point, "off" (in the player's language or in
// English) as the value that switches the feature off, spaces around it
// dropped, and an emptied text that the file may leave out left out.
std::optional<std::string> TypedValue(std::string_view key, const std::wstring& typed, const LevelValueRange& range);

}  // namespace Qorlu
