// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels a new design in the workshop starts from.

#include "game/levels/level_sheet.h"

namespace Qorlu {

// A plain level of that board size: two colours, a gentle pace on easy and
// a quicker one on hard, no locks, no ice and no hazards, ready to be
// played and changed.
LevelDesign EmptyLevelDesign(BoardSize size);

}  // namespace Qorlu
