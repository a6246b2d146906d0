// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/lesson_note_spot.h"

#include <algorithm>

#include "game/app/place_beside.h"

namespace Qorlu {

namespace {

constexpr int kArrowReach = kSpellHintArrowSize - kSpellHintArrowPointInset;
// The arrow stops just short of the button's corner, so that its point
// touches the button without lying on it.
constexpr int kPointGap = 2;
// The note's lower right corner lies under the arrow's tail, so that the
// two read as one; the note ends a little above the button's top.
constexpr int kNoteRightOfTail = 12;
constexpr int kNoteAboveButton = 4;

}  // namespace

Point SpellHintArrowAt(const Rect& firstButton) {
    return Point(firstButton.x - kPointGap - kArrowReach, firstButton.y - kPointGap - kArrowReach);
}

Point SpellHintArrowPoint(Point arrow) { return Point(arrow.x + kArrowReach, arrow.y + kArrowReach); }

Rect LessonNoteSpot(const Rect& firstButton, int w, int h) {
    const Rect& screen = kWholeScreen;
    const int width = std::min(w, screen.width), height = std::min(h, screen.height);
    // Where the spell hint's arrow has its tail, whether or not it is drawn:
    // every note keeps the same right edge.
    const int right = SpellHintArrowAt(firstButton).x + kSpellHintArrowPointInset + kNoteRightOfTail;
    const int bottom = firstButton.y - kNoteAboveButton;
    const int x = std::clamp(right - width, screen.x, screen.x + screen.width - width);
    const int y = std::clamp(bottom - height, screen.y, screen.y + screen.height - height);
    return Rect(x, y, width, height);
}

}  // namespace Qorlu
