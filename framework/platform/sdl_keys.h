// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL key symbols to the widget tree's key codes.

#include <SDL2/SDL_keyboard.h>

namespace Qorlu {

// 0 for keys the program has no code for.
int SdlKeyToKeyCode(const SDL_Keysym& key);

// The control character a Windows window would also receive for this key
// press (Backspace, Tab, Enter, Escape, Ctrl+letter); 0 when none.
int SdlKeyToControlChar(const SDL_Keysym& key);

}  // namespace Qorlu
