// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board as the in-level dialogs and the tutorial see it: each call
// goes to the board's public functions.

#include "game/dialogs/dialog_host.h"

namespace Qorlu {

// Only references are held, so forward declarations suffice.
class BoardServices;
class CGameBoard;

// Keeps references to the board and its services, which must outlive it. The board creates it
// first in its constructor and passes it to CLevelDialogs as a unique_ptr.
class DialogHostAdapter : public DialogHost {
public:
    DialogHostAdapter(CGameBoard& board, BoardServices& services) : board(board), services(services) {}

    // The dialogs use the very services the board was built with.
    BoardServices& Services() override { return services; }
    // The state is passed as an int here and cast on the board side.
    int BoardState() const override;
    void SetBoardState(int state) override;
    void ShowPointer() override;

    // Brick queries and actions used by the first level's brick tip, including running the play
    // update while the tip closes.
    bool IsBrickNear(float x, float y, float reach) const override;
    void ClickBrick(float x, float y) override;
    void RunPlayTick() override;
    void DrawBrickHighlighted(Graphics* g, float x, float y, int alpha) override;

    // Read-only queries the tutorial script checks its steps against.
    bool IsTutorialLevel() const override;
    TutorialStage CurrentTutorialStage() const override;
    void SetTutorialStage(TutorialStage stage) override;
    int BallCount() const override;
    float FirstBallY() const override;
    int FloatingTextCount() const override;
    int Lives() const override;
    bool ExtraLifeShowing() const override;
    bool IsSpellButtonDisabled(int button) const override;
    Rect SpellButtonRect(int button) const override;
    bool SpellTooltipShown() const override;
    bool ResultDialogOpen() const override;
    bool BeesFlying() const override;
    bool BeeOnScreen() const override;
    bool LevelThreeFlag() const override;
    float MissHint() const override;
    float FieldFoot() const override;
    float PlankMiddle() const override;

    // Commands the dialogs issue to the spells, the spawner and the level's end.
    void ScheduleSlotSpell(int slot, const std::string& spell, float delay) override;
    void FlashSlots() override;
    void RevealSpellPanel() override;
    void DelayNextBall(float seconds) override;
    void FinishLevel() override;

private:
    CGameBoard& board;
    BoardServices& services;
};

}  // namespace Qorlu
