// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/player_level_board.h"

#include "game/app/json_writer.h"
#include "game/assembly/app_board_services.h"

namespace Qorlu {

CPlayerLevelBoard::CPlayerLevelBoard(WorkshopSession& session, const PlayerLevelPlay& play)
    : PlayerLevelServicesHolder{PlayerLevelServices(ApplicationBoardServices(), session, play,
                                                    [this] { return PlayTime(); })},
      CGameBoard(play.file, playerServices, LevelOrigin::Player) {}

void CPlayerLevelBoard::WriteState(JsonWriter& json) const {
    CGameBoard::WriteState(json);
    const PlayerLevelPlay& play = playerServices.Play();
    json.Field("player_level", play.name);
    json.Field("player_level_difficulty", play.difficulty);
    json.Field("return_path", play.returnPath);
}

}  // namespace Qorlu
