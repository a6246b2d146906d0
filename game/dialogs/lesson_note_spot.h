// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lessons' notes stand. The bar under the baskets holds the spell
// panel's buttons across most of its width: a note there would hide the
// spells the player holds, and the buttons would cover its words. So every
// note of the lessons stands in one place: on the plank left of the
// baskets, centred on it, its foot a little above the panel's first button,
// so clear of every button the panel can hold, of the baskets, and of the
// level's number below it. The note that asks for a spell to be cast adds
// an arrow from its corner down to that first button.

#include "framework/graphics/geometry.h"

namespace Qorlu {

// Every note of the lessons is this wide, which the plank beside the
// smallest board's panel holds; its height is what its words need.
inline constexpr int kLessonNoteWidth = 240;

// The arrow that points down and to the right ("arrow_3"): a 64 × 64
// picture whose point lies this far in from its lower right corner.
inline constexpr const char* kSpellHintArrow = "arrow_3";
inline constexpr int kSpellHintArrowSize = 64;
inline constexpr int kSpellHintArrowPointInset = 10;

// A w × h note on the plank whose middle is at `plankMiddle`, beside the
// panel whose first button is `firstButton` (its rectangle on the screen),
// kept whole on the screen.
Rect LessonNoteSpot(float plankMiddle, const Rect& firstButton, int w, int h);
// The top left corner of the arrow that points at that button.
Point SpellHintArrowAt(const Rect& firstButton);
// Where the arrow drawn at `arrow` points.
Point SpellHintArrowPoint(Point arrow);

}  // namespace Qorlu
