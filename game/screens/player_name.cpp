// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/player_name.h"

#include "framework/util/letters.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

bool IsPlayerNameChar(wchar_t ch) { return IsWordLetter(ch); }

// The checks run in order: emptiness, then length (in wchar_t units), then characters, then the
// profiles. A 13-letter name is Invalid before the taken check runs.
PlayerNameCheck CheckPlayerName(const ProfileManager& profiles, const std::wstring& name) {
    if (name.empty()) return PlayerNameCheck::Empty;
    if (name.size() > size_t(kMaxPlayerNameChars)) return PlayerNameCheck::Invalid;
    for (wchar_t ch : name)
        if (!IsPlayerNameChar(ch)) return PlayerNameCheck::Invalid;
    if (profiles.NameExists(name)) return PlayerNameCheck::Taken;
    return PlayerNameCheck::Acceptable;
}

}  // namespace Qorlu
