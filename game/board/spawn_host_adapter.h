// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as its spawner sees it: the lesson's stage, the spells in
// flight and the boss.

#include "game/field/ball_spawner.h"

namespace Qorlu {

class CGameBoard;

class SpawnHostAdapter : public SpawnHost {
public:
    explicit SpawnHostAdapter(const CGameBoard& board) : board(board) {}

    TutorialStage LessonStage() const override;
    bool SpellsInFlight() const override;
    bool BossHoldsSpawner() const override;

private:
    const CGameBoard& board;
};

}  // namespace Qorlu
