// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/sdl_keys.h"

#include "framework/app/key_codes.h"

namespace Qorlu {

// Letters, digits, F1 to F12 and keypad 1 to 9 are mapped by their offset inside SDL's contiguous
// ranges. For example, SDLK_c is two past SDLK_a, so it gives 'C'. Letters always come out in
// upper case, whatever the Shift state.
int SdlKeyToKeyCode(const SDL_Keysym& key) {
    SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return KEYCODE_F1 + (sym - SDLK_F1);
    // This relies on the keypad codes following KEYCODE_NUMPAD0 in order, so keypad 1 gives
    // KEYCODE_NUMPAD0 + 1. SDLK_KP_0 comes after SDLK_KP_9 in SDL's numbering, so it is handled in
    // the switch instead.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return KEYCODE_NUMPAD0 + 1 + (sym - SDLK_KP_1);
    switch (sym) {
        case SDLK_BACKSPACE: return KEYCODE_BACK;
        case SDLK_TAB: return KEYCODE_TAB;
        // The left and right variants, and main and keypad Enter, share one code each, so callers
        // cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KEYCODE_RETURN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KEYCODE_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KEYCODE_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return KEYCODE_MENU;
        case SDLK_PAUSE: return KEYCODE_PAUSE;
        case SDLK_CAPSLOCK: return KEYCODE_CAPITAL;
        case SDLK_ESCAPE: return KEYCODE_ESCAPE;
        case SDLK_SPACE: return KEYCODE_SPACE;
        case SDLK_PAGEUP: return KEYCODE_PRIOR;
        case SDLK_PAGEDOWN: return KEYCODE_NEXT;
        case SDLK_END: return KEYCODE_END;
        case SDLK_HOME: return KEYCODE_HOME;
        case SDLK_LEFT: return KEYCODE_LEFT;
        case SDLK_UP: return KEYCODE_UP;
        case SDLK_RIGHT: return KEYCODE_RIGHT;
        case SDLK_DOWN: return KEYCODE_DOWN;
        case SDLK_INSERT: return KEYCODE_INSERT;
        case SDLK_DELETE: return KEYCODE_DELETE;
        case SDLK_KP_0: return KEYCODE_NUMPAD0;
        case SDLK_KP_MULTIPLY: return KEYCODE_MULTIPLY;
        case SDLK_KP_PLUS: return KEYCODE_ADD;
        case SDLK_KP_MINUS: return KEYCODE_SUBTRACT;
        case SDLK_KP_PERIOD: return KEYCODE_DECIMAL;
        case SDLK_KP_DIVIDE: return KEYCODE_DIVIDE;
        // The OEM punctuation codes of a US keyboard.
        case SDLK_SEMICOLON: return 0xBA;
        case SDLK_EQUALS: return 0xBB;
        case SDLK_COMMA: return 0xBC;
        case SDLK_MINUS: return 0xBD;
        case SDLK_PERIOD: return 0xBE;
        case SDLK_SLASH: return 0xBF;
        case SDLK_BACKQUOTE: return 0xC0;
        case SDLK_LEFTBRACKET: return 0xDB;
        case SDLK_BACKSLASH: return 0xDC;
        case SDLK_RIGHTBRACKET: return 0xDD;
        case SDLK_QUOTE: return 0xDE;
        // Any key not listed, such as F13 or Num Lock, reports 0.
        default: return 0;
    }
}

// Ctrl with a letter gives 1 to 26: Ctrl+A is 1 and Ctrl+Z is 26. With Alt also held, a letter
// falls through to the switch and gives 0.
int SdlKeyToControlChar(const SDL_Keysym& key) {
    bool ctrl = (key.mod & KMOD_CTRL) != 0;
    bool alt = (key.mod & KMOD_ALT) != 0;
    if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z) return 1 + (key.sym - SDLK_a);
    // These keys give their control code whatever modifiers are held, so Ctrl+Backspace still
    // gives 8.
    switch (key.sym) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        default: return 0;
    }
}

}  // namespace Qorlu
