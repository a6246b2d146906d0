// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/spell_host_adapter.h"

#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"

namespace Qorlu {

const LevelModel& SpellHostAdapter::Level() const { return board.Level(); }

bool SpellHostAdapter::IsTutorial() const { return board.Lesson().IsFirstLevel(); }

BoardState SpellHostAdapter::State() const { return board.State(); }

void SpellHostAdapter::SetState(BoardState state) { board.SetBoardState(state); }

// Copies the board's current shake offset, read as X then Y, into one field point.
FieldPoint SpellHostAdapter::Shake() const { return {board.Shake().X(), board.Shake().Y()}; }

Field& SpellHostAdapter::GetField() { return board.GetField(); }

// The tutorial calls go to the level's dialogs, not to the board.
void SpellHostAdapter::ShowDialog(const std::string& file) { dialogs.ShowDialog(file); }

void SpellHostAdapter::TutorialSpellArrived() { dialogs.SpellArrived(); }

bool SpellHostAdapter::TutorialTakesCast() { return dialogs.TakesCast(); }

void SpellHostAdapter::StartSlowMotion() { board.Speed().StartSlowMotion(); }

// Restarts the boss's slow timer when the level has a boss. The result tells the spell whether
// there was a boss to slow.
bool SpellHostAdapter::RestartBossSlowDown() {
    CBaseBoss* boss = board.Boss();
    if (boss) boss->RestartSlowTimer();
    return boss != nullptr;
}

// at is written only when a boss exists, and it gets the boss's position before the freeze. With
// no boss, at is left as it was and false is returned.
bool SpellHostAdapter::FreezeBoss(FieldPoint& at) {
    CBaseBoss* boss = board.Boss();
    if (!boss) return false;
    at = {boss->X(), boss->Y()};
    boss->Freeze();
    return true;
}

}  // namespace Qorlu
