// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lessons' paper notes stand on a field without a spell panel: on
// the wooden bar under the baskets, centred. Everything a player must watch
// (the tubes, the bricks, the wall pockets, the balls' way down and the
// baskets they fall into) lies above the baskets' feet, so a note there
// hides none of it. Where a panel's buttons stand on that bar, the notes
// stand beside it instead (lesson_note_spot.h).

#include "framework/graphics/geometry.h"

namespace Qorlu {

// The lowest a hint ever shrinks to, so that one line of text stays whole
// even on a board that leaves almost no bar.
inline constexpr int kHintLeastHeight = 50;

// A hint drawn w × h at its own size, for a field whose baskets end at
// `fieldFoot`: centred on the bar, lowered to fit it when the bar is lower
// than the hint, always whole on the screen.
Rect HintSpot(float fieldFoot, int w, int h);

}  // namespace Qorlu
