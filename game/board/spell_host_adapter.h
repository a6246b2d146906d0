// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as the spells see it: each call goes to the board's field,
// its mode, or the module a spell sets going (the tutorial's dialogs, the
// boss), through the board's public operations.

#include "game/spells/spell_host.h"

namespace Qorlu {

class CGameBoard;
class CLevelDialogs;

class SpellHostAdapter : public SpellHost {
public:
    SpellHostAdapter(CGameBoard& board, CLevelDialogs& dialogs) : board(board), dialogs(dialogs) {}

    const LevelModel& Level() const override;
    bool IsTutorial() const override;
    BoardState State() const override;
    void SetState(BoardState state) override;
    FieldPoint Shake() const override;

    Field& GetField() override;

    void ShowDialog(const std::string& file) override;
    void TutorialSpellArrived() override;
    bool TutorialTakesCast() override;
    void StartSlowMotion() override;
    bool RestartBossSlowDown() override;
    bool FreezeBoss(FieldPoint& at) override;

private:
    CGameBoard& board;
    CLevelDialogs& dialogs;
};

}  // namespace Qorlu
