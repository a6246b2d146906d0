// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/letters.h"

namespace Qorlu {

bool IsWordLetter(wchar_t ch) {
    if ((ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') || ch == L'_') return true;
    // Latin-1's letters, without its multiplication and division signs.
    if (ch >= 0xC0 && ch <= 0xFF) return ch != 0xD7 && ch != 0xF7;
    // Latin Extended-A (Polish, Czech, Hungarian...), then the Cyrillic block.
    return (ch >= 0x100 && ch <= 0x17F) || (ch >= 0x400 && ch <= 0x45F);
}

}  // namespace Qorlu
