// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/level_name_field.h"

#include "framework/util/letters.h"

namespace Qorlu {

// '_' is a word letter for player names, but never part of a level's name:
// the game reads the level's number from the text after the last one.
bool LevelNameField::IsPartOfWord(wchar_t ch) {
    if (ch == L' ' || ch == L'-' || (ch >= L'0' && ch <= L'9')) return true;
    return ch != L'_' && IsWordLetter(ch);
}

}  // namespace Qorlu
