// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/player_level_board.h"

#include "game/app/board_kind.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/assembly/app_board_services.h"
#include "game/screens/boss_lose_dialog.h"
#include "game/screens/lose_dialog.h"
#include "game/screens/options_dialog.h"

namespace Qorlu {

namespace {

bool OpenLoseDialog(bool boss, ResultDialogActions* actions) {
    if (!gApp) return false;
    CLoseDialog* dialog = boss ? CLoseBossDialog::Open(actions) : CLoseDialog::Open(actions);
    dialog->LabelWayOutBack();
    return true;
}

bool OpenWinDialog(const PlayerWin& win, ResultDialogActions* actions) {
    return gApp && CPlayerWinDialog::Open(win, actions);
}

// The menu's way back names the screen it leads to. The game starts a
// player's level from the workshop or My levels; the simulator may start it
// from another screen, which the menu's own words may name.
const char* WayBackPicture(const std::string& returnPath) {
    if (returnPath == kWorkshopPath) return COptionsDialog::kBackToWorkshop;
    if (returnPath == kMyLevelsPath) return COptionsDialog::kBackToMyLevels;
    if (returnPath == kMainMenuPath) return "button_inmenu";
    if (returnPath == kMapPath) return "button_inmap";
    return "button_back";
}

bool OpenLevelMenu(OptionsDialogActions* actions, bool survival, const std::string& returnPath) {
    if (!gApp) return false;
    COptionsDialog* dialog = COptionsDialog::Open(true, false, actions);
    if (survival)
        dialog->SetSurvivalForm();
    else
        dialog->SetWayBackForm(WayBackPicture(returnPath));
    return true;
}

}  // namespace

CPlayerLevelBoard::CPlayerLevelBoard(WorkshopSession& session, const PlayerLevelPlay& play)
    : PlayerLevelServicesHolder{PlayerLevelServices(
          ApplicationBoardServices(), session, play,
          {[this] { return PlayTime(); }, OpenWinDialog, OpenLoseDialog, OpenLevelMenu})},
      CGameBoard(play.file, playerServices, LevelOrigin::Player) {}

void CPlayerLevelBoard::WriteState(JsonWriter& json) const {
    CGameBoard::WriteState(json);
    const PlayerLevelPlay& play = playerServices.Play();
    json.Field("player_level", play.name);
    json.Field("player_level_difficulty", play.difficulty);
    json.Field("return_path", play.returnPath);
}

}  // namespace Qorlu
