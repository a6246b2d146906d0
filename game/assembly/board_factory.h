// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board class of every screen kind: the screens and the level board,
// which the application itself may not know.

#include <memory>

#include "game/app/game_app.h"
#include "game/assembly/workshop_session_source.h"

namespace Qorlu {

// `workshop`: the session the workshop's boards and the player's levels
// share; a tool that plays a player's level itself hands in its own.
BoardFactory GameBoardFactory(
    std::shared_ptr<WorkshopSessionSource> workshop = std::make_shared<WorkshopSessionSource>());

}  // namespace Qorlu
