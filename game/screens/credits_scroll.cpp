// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/credits_scroll.h"

namespace Qorlu {

CreditsScroll::CreditsScroll(int lineCount, int dialogHeight)
    : lineCount(lineCount > 0 ? lineCount : 0), dialogHeight(dialogHeight) {}

void CreditsScroll::Advance() {
    position -= kStepLines;
    // Without lines there is nothing to leave the top; an empty dialog
    // keeps the position going down harmlessly.
    if (lineCount > 0 && LineY(lineCount - 1) < kExitY) position = float(dialogHeight / int(kLineHeight) + 1);
}

}  // namespace Qorlu
