// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the hint that asks for the first spell to be cast stands. The other
// hints stand on the bar under the baskets, but that bar is where the spell
// buttons are: there they would hide the hint's words, and the hint the
// button it asks for. So this one stands up and to the left of the panel's
// first button, on the plank beside the panel, clear of the baskets, and
// its arrow points down at that button.

#include "framework/graphics/geometry.h"

namespace Qorlu {

// The arrow that points down and to the right ("arrow_3"): a 64 × 64
// picture whose point lies this far in from its lower right corner.
inline constexpr const char* kSpellHintArrow = "arrow_3";
inline constexpr int kSpellHintArrowSize = 64;
inline constexpr int kSpellHintArrowPointInset = 10;

struct PointedSpot {
    Rect note;
    Point arrow;  // the arrow picture's top left corner
};

// A w × h note for the spell button `button` (its rectangle on the screen),
// kept whole on the screen.
PointedSpot SpellHintSpot(const Rect& button, int w, int h);
// Where the arrow drawn at `arrow` points.
Point SpellHintArrowPoint(Point arrow);

}  // namespace Qorlu
