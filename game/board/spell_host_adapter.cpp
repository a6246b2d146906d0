// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/spell_host_adapter.h"

#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"

namespace Qorlu {

const LevelModel& SpellHostAdapter::Level() const { return board.Level(); }

bool SpellHostAdapter::IsTutorial() const { return board.IsTutorialLevel(); }

BoardState SpellHostAdapter::State() const { return board.State(); }

void SpellHostAdapter::SetState(BoardState state) { board.SetBoardState(state); }

FieldPoint SpellHostAdapter::Shake() const { return {board.ShakeX(), board.ShakeY()}; }

PhysWorld& SpellHostAdapter::World() { return board.World(); }

BrickGrid& SpellHostAdapter::Grid() { return board.Grid(); }

BasketRow& SpellHostAdapter::Row() { return board.Row(); }

const std::vector<FieldPoint>& SpellHostAdapter::DropPoints() const { return board.dropPoints; }

const std::vector<std::unique_ptr<Ball>>& SpellHostAdapter::Balls() const { return board.Balls(); }

void SpellHostAdapter::ReplaceBall(size_t index, std::unique_ptr<Ball> fresh) {
    board.ReplaceBall(index, std::move(fresh));
}

void SpellHostAdapter::AddScore(int points) { board.AddScore(points); }

void SpellHostAdapter::AddFloatingText(float x, float y, const std::wstring& text, float startTime) {
    board.AddFloatingText(x, y, text, startTime);
}

void SpellHostAdapter::StartEffectWave(float x, float y, const std::string& kind) { board.StartEffectWave(x, y, kind); }

void SpellHostAdapter::ShowDialog(const std::string& file) { board.ShowDialog(file); }

void SpellHostAdapter::TutorialSpellArrived() { board.dialogs->SpellArrived(); }

bool SpellHostAdapter::TutorialTakesCast() { return board.dialogs->TakesCast(); }

void SpellHostAdapter::StartSlowMotion() { board.StartSlowMotion(); }

bool SpellHostAdapter::RestartBossSlowDown() {
    if (board.boss) board.boss->RestartSlowTimer();
    return board.boss != nullptr;
}

bool SpellHostAdapter::FreezeBoss(FieldPoint& at) {
    if (!board.boss) return false;
    at = {board.boss->X(), board.boss->Y()};
    board.boss->Freeze();
    return true;
}

}  // namespace Qorlu
