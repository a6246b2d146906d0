// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automatic player's view of a level board, taken the way a player
// reads the screen: what lies where, which way the bricks lean, where each
// basket stands and which spells wait in the panel.

#include "field_view.h"

namespace Qorlu {

class CGameBoard;

FieldView SeeBoard(CGameBoard& board, long timeMs);

}  // namespace Qorlu
