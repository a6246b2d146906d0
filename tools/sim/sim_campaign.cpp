// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's whole-campaign run: a new player goes from the world map
// through every level in map order, answering each result dialog as a
// player would (next after a win, replay after a loss), through the end
// story to the hall of fame.

#include <cstdio>

#include "game/app/game_ids.h"
#include "game/app/screen_fade.h"
#include "game/board/game_board.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/hall_of_fame_board.h"
#include "game/screens/lose_dialog.h"
#include "game/screens/map_board.h"
#include "game/screens/paper_dialog.h"
#include "sim_app.h"

namespace Qorlu {

namespace {

// A player reads a screen for about this long before clicking on.
constexpr long kReadingMs = 2000;
// The win dialog's ok and the boss win dialog's next-stage button.
constexpr int kOnwardButton = 1;

}  // namespace

void SimApp::Campaign() {
    CBaseBoard* board = CurrentBoard();
    if (dynamic_cast<CGameBoard*>(board)) {
        Autoplay();
        return;
    }
    if (campaignOver || GameTimeMs() - lastCampaignClickMs < kReadingMs || !GetScreenFade().IsIdle()) return;
    lastCampaignClickMs = GameTimeMs();
    if (auto* map = dynamic_cast<CMapBoard*>(board)) {
        // The marker of the level to play, once the map has shown the last win.
        if (map->Arrival() == CMapBoard::kArrivalNone) map->StartLevel(map->CurrentLevel());
        return;
    }
    if (dynamic_cast<CHallOfFameBoard*>(board)) {
        campaignOver = true;
        const ProfileManager& profiles = Profiles();
        const int entries = int(profiles.HallOfFame().size());
        std::printf("campaign finished after %.1f s of game time: the hall of fame holds %d %s\n",
                    double(GameTimeMs()) / 1000.0, entries, entries == 1 ? "entry" : "entries");
        Shutdown();
        return;
    }
    // The end story turns its pages with a click.
    Click(400, 300, false);
}

void SimApp::ReportLevel(const CGameBoard& board) {
    const int level = board.Level().LevelNumber();
    if (level != campaignLevel) {
        campaignLevel = level;
        attempts = 0;
    }
    ++attempts;
    std::printf("campaign level %d difficulty %d: %s after %.1f s (try %d), lives %d, score %d\n", level,
                levelDifficulty, outcome->won ? "won" : "lost", outcome->seconds, attempts, outcome->lives,
                outcome->score);
    std::fflush(stdout);
}

void SimApp::AnswerResult() {
    if (GameTimeMs() - lastCampaignClickMs < kReadingMs / 4) return;
    lastCampaignClickMs = GameTimeMs();
    for (int id : {kDialogWin, kDialogWinBoss})
        if (auto* dialog = dynamic_cast<CPaperDialog*>(FindDialog(id))) dialog->OnButtonRelease(kOnwardButton);
    for (int id : {kDialogLose, kDialogLoseBoss})
        if (auto* dialog = dynamic_cast<CPaperDialog*>(FindDialog(id)))
            dialog->OnButtonRelease(CLoseDialog::kRestartButton);
}

}  // namespace Qorlu
