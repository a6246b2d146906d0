// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the in-level dialogs and the level-1 tutorial need of the level
// board. The board's side fills it in with a small adapter; tests use a
// fake. Points are window pixels.

#include <string>

#include "framework/graphics/geometry.h"
#include "game/field/tutorial_stage.h"

namespace Qorlu {

class BoardServices;
class Graphics;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // Pictures, fonts, texts and sounds.
    virtual BoardServices& Services() = 0;

    // The board's mode (the board-state numbers) and the plain pointer that
    // every dialog is answered with.
    virtual int BoardState() const = 0;
    virtual void SetBoardState(int state) = 0;
    virtual void ShowPointer() = 0;

    // The brick that the brick tip asks for.
    virtual bool IsBrickNear(float x, float y, float reach) const = 0;
    virtual void ClickBrick(float x, float y) = 0;
    // One play tick of the board while a dialog is open, so that the turn
    // of a clicked brick is seen (and the balls on it follow).
    virtual void RunPlayTick() = 0;
    virtual void DrawBrickHighlighted(Graphics* g, float x, float y, int alpha) = 0;

    // What the tutorial watches.
    virtual bool IsTutorialLevel() const = 0;
    virtual TutorialStage CurrentTutorialStage() const = 0;
    virtual void SetTutorialStage(TutorialStage stage) = 0;
    virtual int BallCount() const = 0;
    // Of the first ball in the board's list; only while there is one.
    virtual float FirstBallY() const = 0;
    virtual int FloatingTextCount() const = 0;
    virtual int Lives() const = 0;
    virtual bool ExtraLifeShowing() const = 0;
    virtual bool IsSpellButtonDisabled(int button) const = 0;
    // Where the spell panel's button stands on the screen; empty when the
    // panel has no such button.
    virtual Rect SpellButtonRect(int button) const = 0;
    // The tooltip of a spell button or wall pocket shows: the player rests
    // the mouse there to read it.
    virtual bool SpellTooltipShown() const = 0;
    // Whether a result dialog (level won or lost) is open.
    virtual bool ResultDialogOpen() const = 0;
    // Level 3's bees: whether any flies, and whether one is on screen.
    virtual bool BeesFlying() const = 0;
    virtual bool BeeOnScreen() const = 0;
    virtual bool LevelThreeFlag() const = 0;
    // The miss hint's opacity 0..1 (a ball went into a wrong basket).
    virtual float MissHint() const = 0;
    // Where the baskets end: below it lie only the wooden bar and the side
    // panels.
    virtual float FieldFoot() const = 0;
    // The middle of the plank left of the baskets, where the level's number
    // or name stands and the lessons' notes stand above it.
    virtual float PlankMiddle() const = 0;

    // What the tutorial does to the level. Slots count from 0.
    virtual void ScheduleSlotSpell(int slot, const std::string& spell, float delay) = 0;
    virtual void FlashSlots() = 0;
    // The spell panel's buttons fade in, as they do in play: the dialog that
    // points at a new spell must not point at an empty place.
    virtual void RevealSpellPanel() = 0;
    // The next ball falls this many seconds from now.
    virtual void DelayNextBall(float seconds) = 0;
    // Spawning stops and the win melody plays: the level is won once the
    // field is empty.
    virtual void FinishLevel() = 0;
};

}  // namespace Qorlu
