// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/spell_hint_spot.h"

#include <algorithm>

#include "game/app/place_beside.h"

namespace Qorlu {

namespace {

// The arrow stops just short of the button's corner, so that its point
// touches the button without lying on it.
constexpr int kPointGap = 2;
// The note's lower right corner lies under the arrow's tail, so that the
// two read as one; the note ends a little above the button's top.
constexpr int kNoteRightOfTail = 12;
constexpr int kNoteAboveButton = 4;

}  // namespace

Point SpellHintArrowPoint(Point arrow) {
    const int reach = kSpellHintArrowSize - kSpellHintArrowPointInset;
    return Point(arrow.x + reach, arrow.y + reach);
}

PointedSpot SpellHintSpot(const Rect& button, int w, int h) {
    const int reach = kSpellHintArrowSize - kSpellHintArrowPointInset;
    const Point arrow(button.x - kPointGap - reach, button.y - kPointGap - reach);
    const Rect& screen = kWholeScreen;
    const int width = std::min(w, screen.width), height = std::min(h, screen.height);
    const int right = arrow.x + kSpellHintArrowPointInset + kNoteRightOfTail;
    const int bottom = button.y - kNoteAboveButton;
    const int x = std::clamp(right - width, screen.x, screen.x + screen.width - width);
    const int y = std::clamp(bottom - height, screen.y, screen.y + screen.height - height);
    return {Rect(x, y, width, height), arrow};
}

}  // namespace Qorlu
