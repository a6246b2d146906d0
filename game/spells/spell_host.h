// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the spells need of the level they are cast on: its mode, its field,
// and the few things of the level's other parts a spell sets going (a
// dialog, the tutorial, slow motion, the boss). The level board implements it through a small adapter;
// the spells see nothing else of the board.

#include <string>

#include "game/field/basket_row.h"
#include "game/field/board_state.h"

namespace Qorlu {

class Field;
class LevelModel;

class SpellHost {
public:
    virtual ~SpellHost() = default;

    // --- The level -----------------------------------------------------------------
    virtual const LevelModel& Level() const = 0;
    virtual bool IsTutorial() const = 0;
    virtual BoardState State() const = 0;
    // The aiming spells, the rewind and the special spell's show take the
    // level into their own mode and give it back to play.
    virtual void SetState(BoardState state) = 0;
    // The screen shake's offset, which the slots and the panel ride on.
    virtual FieldPoint Shake() const = 0;

    // --- The field -----------------------------------------------------------------
    // The spells work on the field: the slots' ledges and the balls the
    // rewind drops again live in its world; its balls, bricks, basket row and
    // score are what the spells act on.
    virtual Field& GetField() = 0;

    // --- The level's other parts ---------------------------------------------------
    virtual void ShowDialog(const std::string& file) = 0;
    // The tutorial waits for a spell to arrive in the panel and may keep the
    // player from casting until it has said its piece.
    virtual void TutorialSpellArrived() = 0;
    virtual bool TutorialTakesCast() = 0;
    virtual void StartSlowMotion() = 0;
    // "slowmoboss" restarts the boss's slow-down; false without a boss.
    virtual bool RestartBossSlowDown() = 0;
    // "freeze" freezes the boss (only the walking boss minds); false without
    // one. at: where the freeze's effect wave starts (the boss's position).
    virtual bool FreezeBoss(FieldPoint& at) = 0;
};

}  // namespace Qorlu
