// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as the spells see it: each call goes to the board's field,
// its mode, or the module a spell sets going (the tutorial, the boss).

#include "game/spells/spell_host.h"

namespace Qorlu {

class CGameBoard;

class SpellHostAdapter : public SpellHost {
public:
    explicit SpellHostAdapter(CGameBoard& board) : board(board) {}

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
};

}  // namespace Qorlu
