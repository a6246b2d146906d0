// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/panel_layout.h"

namespace Qorlu {

int PanelButtonCount(BoardSize size) {
    switch (size) {
        case BoardSize::Medium: return 5;
        case BoardSize::Small: return 4;
        case BoardSize::Big: break;
    }
    // Big boards fall through to six buttons, and so does any value outside the listed sizes.
    return 6;
}

FieldPoint PanelButtonPlace(BoardSize size, int i) {
    // Buttons stand 53 apart. Medium boards shift the row half a button right, and small boards
    // shift it a whole button right and 41 up; small button 0 sits at (302, 507).
    float x = 249.0f + 53.0f * float(i);
    float y = 548.0f;
    if (size == BoardSize::Medium) x += 26;
    if (size == BoardSize::Small) {
        x += 53;
        y -= 41;
    }
    return {x, y};
}

}  // namespace Qorlu
