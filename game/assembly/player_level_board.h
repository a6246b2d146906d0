// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board of a player's own level: the campaign's board over the
// services that keep the play apart from the campaign (PlayerLevelServices),
// which it owns.

#include "game/assembly/player_level_services.h"
#include "game/board/game_board.h"

namespace Qorlu {

namespace detail {
// Built before the level board, which reads its services as it is made.
struct PlayerLevelServicesHolder {
    PlayerLevelServices playerServices;
};
}  // namespace detail

class CPlayerLevelBoard : private detail::PlayerLevelServicesHolder, public CGameBoard {
public:
    CPlayerLevelBoard(WorkshopSession& session, const PlayerLevelPlay& play);

    // Adds "player_level" (the level's name; empty for the workshop's level
    // while it is made), "player_level_difficulty" and "return_path".
    void WriteState(JsonWriter& json) const override;
};

}  // namespace Qorlu
