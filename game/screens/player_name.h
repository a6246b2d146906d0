// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a new player's name may be. Names go into the profile files line by
// line and into the survival tables as one space-separated word, so only
// word characters are allowed (the edit field's typing rule, applied to
// pasted text too), at most twelve of them, and never an empty name: an
// empty line is skipped when the names file is read back, which would hand
// every later player the wrong name.

#include <string>

namespace Qorlu {

class ProfileManager;

inline constexpr int kMaxPlayerNameChars = 12;

// Letters of the languages' keyboards (Latin with its European letters,
// Cyrillic) and '_'.
bool IsPlayerNameChar(wchar_t ch);

enum class PlayerNameCheck { Acceptable, Empty, Invalid, Taken };

PlayerNameCheck CheckPlayerName(const ProfileManager& profiles, const std::wstring& name);

}  // namespace Qorlu
