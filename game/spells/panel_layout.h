// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the spell panel's buttons sit on each board size, in a row along
// the bottom plank: six on big boards, five on medium ones, four on small.

#include "game/field/basket_row.h"
#include "game/physics/board_size.h"

namespace Qorlu {

int PanelButtonCount(BoardSize size);
// The top-left corner of button i, before any shake.
FieldPoint PanelButtonPlace(BoardSize size, int i);

}  // namespace Qorlu
