// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/lesson_note_spot.h"

#include <algorithm>
#include <cmath>

#include "game/app/place_beside.h"

namespace Qorlu {

namespace {

constexpr int kArrowReach = kSpellHintArrowSize - kSpellHintArrowPointInset;
// The arrow stops just short of the button's corner, so that its point
// touches the button without lying on it.
constexpr int kPointGap = 2;
// The note ends a little above the button's top, so that the spell hint's
// arrow runs from its lower right corner down to the button.
constexpr int kNoteAboveButton = 4;

}  // namespace

Point SpellHintArrowAt(const Rect& firstButton) {
    return Point(firstButton.x - kPointGap - kArrowReach, firstButton.y - kPointGap - kArrowReach);
}

Point SpellHintArrowPoint(Point arrow) { return Point(arrow.x + kArrowReach, arrow.y + kArrowReach); }

Rect LessonNoteSpot(float plankMiddle, const Rect& firstButton, int w, int h) {
    const Rect& screen = kWholeScreen;
    const int width = std::min(w, screen.width), height = std::min(h, screen.height);
    const int bottom = firstButton.y - kNoteAboveButton;
    const int x = std::clamp(int(std::lround(plankMiddle)) - width / 2, screen.x, screen.x + screen.width - width);
    const int y = std::clamp(bottom - height, screen.y, screen.y + screen.height - height);
    return Rect(x, y, width, height);
}

}  // namespace Qorlu
