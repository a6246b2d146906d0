// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board class of every screen kind: the screens and the level board,
// which the application itself may not know.

#include "game/app/game_app.h"

namespace Qorlu {

BoardFactory GameBoardFactory();

}  // namespace Qorlu
