// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/player_level_services.h"

#include <cstdio>

#include "framework/util/codepage.h"
#include "game/app/board_kind.h"

namespace Qorlu {

PlayerLevelServices::PlayerLevelServices(BoardServices& appServices, WorkshopSession& workshop,
                                         PlayerLevelPlay levelPlay, PlayerLevelHooks boardHooks)
    : app(appServices), session(workshop), play(std::move(levelPlay)), hooks(std::move(boardHooks)) {
    // The workshop's level while it is made has no name and keeps no results.
    if (play.name.empty()) return;
    LevelCheck check = session.Library().Open(play.name);
    if (check.opened) design = std::move(check.design);
}

bool PlayerLevelServices::IsLevelDone(int /*level*/) { return false; }

std::wstring PlayerLevelServices::LevelTitle() {
    return play.name.empty() ? app.GetText(kUnsavedLevelText) : Utf8ToWide(play.name);
}

bool PlayerLevelServices::OpenWinDialog(int /*level*/, int score, const PlayCounters& /*counters*/,
                                        ResultDialogActions* actions) {
    return OpenWin(score, actions);
}

// A boss level keeps no score: its best is the quickest win.
bool PlayerLevelServices::OpenBossWinDialog(int /*level*/, int /*bossNumber*/, ResultDialogActions* actions) {
    return OpenWin(0, actions);
}

bool PlayerLevelServices::OpenWin(int score, ResultDialogActions* actions) {
    const float seconds = hooks.playSeconds ? hooks.playSeconds() : 0.0f;
    PlayerWin win{score, int(seconds), false};
    win.newBest = RecordWin(score, seconds);
    return hooks.openWinDialog && hooks.openWinDialog(win, actions);
}

bool PlayerLevelServices::OpenLoseDialog(ResultDialogActions* actions) {
    return hooks.openLoseDialog && hooks.openLoseDialog(false, actions);
}

bool PlayerLevelServices::OpenBossLoseDialog(ResultDialogActions* actions) {
    return hooks.openLoseDialog && hooks.openLoseDialog(true, actions);
}

bool PlayerLevelServices::OpenSurvivalStats(const std::string& /*boardSize*/, int /*score*/, int /*seconds*/,
                                            ResultDialogActions* /*actions*/) {
    return false;
}

bool PlayerLevelServices::RecordWin(int score, float seconds) {
    if (!design) return false;
    LevelResults& results = session.Results();
    if (!results.RecordWin(play.name, *design, play.difficulty, LevelBest{score, seconds})) return false;
    if (!results.Save()) std::fprintf(stderr, "The best result of level %s could not be saved\n", play.name.c_str());
    return true;
}

void PlayerLevelServices::LoadBoard(const std::string& path) {
    if (path != play.file) {
        Leave(path == kMainMenuPath ? path : play.returnPath);
        return;
    }
    // The board made for the path plays it as this level again.
    session.RequestPlay(play);
    app.LoadBoard(path);
}

void PlayerLevelServices::ShowLevelWon(int /*level*/, bool /*firstWin*/) { Leave(play.returnPath); }

void PlayerLevelServices::ShowSurvivalResult(int /*score*/, int /*seconds*/) { Leave(play.returnPath); }

void PlayerLevelServices::Leave(const std::string& path) {
    // Only this level's play is dropped, never one requested since.
    if (session.PlayFor(play.file) && *session.PlayFor(play.file) == play) session.ClearPlay();
    app.LoadBoard(path);
}

}  // namespace Qorlu
