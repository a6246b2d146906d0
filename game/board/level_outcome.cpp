// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/level_outcome.h"

#include "game/app/board_kind.h"
#include "game/app/dialog_actions.h"
#include "game/app/game_ids.h"
#include "game/field/board_services.h"
#include "game/field/field.h"
#include "game/hazards/hazards.h"
#include "game/levels/level_model.h"
#include "game/physics/board_size.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

// Copies each figure at the moment of the call, so later play does not change the result;
// locksClosed beside locksTotal tells how many of the grid's locks ended closed.
PlayCounters CountPlay(const Field& field, const LevelSpells& spells, const CHazards& hazards) {
    PlayCounters counters;
    const BrickGrid& grid = field.Grid();
    counters.lives = field.Lives();
    counters.iceBroken = grid.IceBroken();
    counters.coinsCollected = field.CoinsCollected();
    counters.locksClosed = grid.CountLocked();
    counters.locksTotal = grid.LockTotal();
    counters.spellsUsed = spells.SpellsCast();
    counters.beesDestroyed = hazards.BeesClicked();
    return counters;
}

// completedBefore is read here, at construction, so a win the dialog records later still counts as
// a first win when Leave runs.
LevelOutcome::LevelOutcome(BoardServices& services, const LevelModel& level, ResultDialogActions& actions)
    : services(services), level(level), actions(actions), completedBefore(services.IsLevelDone(level.LevelNumber())) {}

bool LevelOutcome::WinDialogOpen() const {
    return services.IsDialogOpen(kDialogWin) || services.IsDialogOpen(kDialogWinBoss);
}

// The one gate for every result. The first call sets the result and pauses the board. Each later
// call returns false, whatever result it asks for, and its caller then does nothing.
bool LevelOutcome::Decide(Result decided) {
    if (Decided()) return false;
    result = decided;
    actions.SetPaused(true);
    return true;
}

void LevelOutcome::Win(int score, const PlayCounters& counters) {
    if (!Decide(Result::Won)) return;
    services.PlaySound(kSoundWin);
    // The win dialog records the win and ends the level when it closes.
    if (!services.OpenWinDialog(level.LevelNumber(), score, counters, &actions)) actions.StartLevelEnd();
}

void LevelOutcome::WinBoss() {
    if (!Decide(Result::Won)) return;
    services.PlaySound(kSoundWin);
    // The boss win dialog records the completion (no medal, score or awards
    // for a boss level) and ends the level when it closes.
    if (!services.OpenBossWinDialog(level.LevelNumber(), level.state.settings.boss.number, &actions))
        actions.StartLevelEnd();
}

void LevelOutcome::Lose() {
    if (!Decide(Result::Lost)) return;
    const bool opened =
        level.state.settings.boss.HasBoss() ? services.OpenBossLoseDialog(&actions) : services.OpenLoseDialog(&actions);
    // With no lose dialog the level restarts at once; otherwise it would stay paused with nothing
    // to go on to.
    if (!opened) actions.Restart();
}

void LevelOutcome::EndSurvival(int score, int seconds) {
    if (!Decide(Result::Lost)) return;
    // A survival run always ends as Lost; if no stats dialog opens, the level ends straight away.
    if (!services.OpenSurvivalStats(BoardSizeName(level.state.settings.boardSize), score, seconds, &actions))
        actions.StartLevelEnd();
}

// Survival is checked first, so a survival board never takes the campaign-ending branch. Otherwise
// the end story loads before the finished game is recorded.
void LevelOutcome::Leave(int score, int seconds) {
    if (level.state.settings.survive) {
        services.ShowSurvivalResult(score, seconds);
    } else if (level.EndsCampaign()) {
        services.LoadBoard(kEndStoryPath);
        services.RecordGameFinished();
    } else {
        services.ShowLevelWon(level.LevelNumber(), !completedBefore);
    }
}

}  // namespace Qorlu
