// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a note that tells of something stands: beside it, never over it,
// and whole on the screen. Tooltips, the level's hints and its tip boxes
// all place themselves by this one rule, so a player always sees both the
// words and the thing they speak of.

#include "framework/graphics/geometry.h"

namespace Qorlu {

inline constexpr int kNoteGap = 6;  // between a note and what it tells of
inline constexpr Rect kWholeScreen(0, 0, 800, 600);

// A w × h note for `target`: above it, centred, when it fits there; else
// below it; else to its right, else to its left (centred on its height);
// each kept inside `screen`. When none of the four keeps clear of the target
// (a target nearly as large as the screen), the note goes where it covers
// the least of it.
Rect PlaceBeside(const Rect& target, int w, int h, const Rect& screen = kWholeScreen, int gap = kNoteGap);

}  // namespace Qorlu
