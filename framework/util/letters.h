// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters a word of the player's own is made of (a name typed into an
// edit field): Latin with the Western and Central European letters, and
// Cyrillic, so that the keyboard layouts of the game's languages all type
// into it. Digits, spaces and punctuation are not letters here.

namespace Qorlu {

bool IsWordLetter(wchar_t ch);

}  // namespace Qorlu
