// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/player_level_services.h"

#include <cstdio>

namespace Qorlu {

PlayerLevelServices::PlayerLevelServices(BoardServices& appServices, WorkshopSession& workshop,
                                         PlayerLevelPlay levelPlay, std::function<float()> seconds)
    : app(appServices), session(workshop), play(std::move(levelPlay)), playSeconds(std::move(seconds)) {
    // The workshop's level while it is made has no name and keeps no results.
    if (play.name.empty()) return;
    LevelCheck check = session.Library().Open(play.name);
    if (check.opened) design = std::move(check.design);
}

bool PlayerLevelServices::IsLevelDone(int /*level*/) { return false; }

bool PlayerLevelServices::OpenWinDialog(int /*level*/, int score, const PlayCounters& /*counters*/,
                                        ResultDialogActions* /*actions*/) {
    RecordWin(score);
    return false;
}

bool PlayerLevelServices::OpenBossWinDialog(int /*level*/, int /*bossNumber*/, ResultDialogActions* /*actions*/) {
    RecordWin(0);
    return false;
}

bool PlayerLevelServices::OpenSurvivalStats(const std::string& /*boardSize*/, int /*score*/, int /*seconds*/,
                                            ResultDialogActions* /*actions*/) {
    return false;
}

void PlayerLevelServices::RecordWin(int score) {
    if (!design) return;
    LevelResults& results = session.Results();
    const LevelBest win{score, playSeconds ? playSeconds() : 0.0f};
    if (results.RecordWin(play.name, *design, play.difficulty, win) && !results.Save())
        std::fprintf(stderr, "The best result of level %s could not be saved\n", play.name.c_str());
}

void PlayerLevelServices::LoadBoard(const std::string& path) {
    if (path != play.file) {
        Leave();
        return;
    }
    // The board made for the path plays it as this level again.
    session.RequestPlay(play);
    app.LoadBoard(path);
}

void PlayerLevelServices::ShowLevelWon(int /*level*/, bool /*firstWin*/) { Leave(); }

void PlayerLevelServices::ShowSurvivalResult(int /*score*/, int /*seconds*/) { Leave(); }

void PlayerLevelServices::Leave() {
    // Only this level's play is dropped, never one requested since.
    if (session.PlayFor(play.file) && *session.PlayFor(play.file) == play) session.ClearPlay();
    app.LoadBoard(play.returnPath);
}

}  // namespace Qorlu
