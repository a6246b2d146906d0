// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper hints that teach without stopping play: on level 1 the goal
// once the first brick has turned (1401), the bonus slots (text 71), using
// a spell (72) and coins (76); on level 3 the bees
// (84); and the tutorial's miss hint (77) when a ball went into a wrong
// basket. All stand in one place, on the plank beside the spell panel
// (lesson_note_spot.h); the spell hint adds an arrow to the panel's first
// button. Each has an opacity value that rises while its moment lasts and
// falls after; the spell and coin hints start below 0, so that they show
// only after a pause.

#include <string>

#include "framework/graphics/geometry.h"
#include "game/dialogs/dialog_arrow.h"
#include "game/field/tutorial_stage.h"

namespace Qorlu {

class DialogHost;
class Graphics;
class Image;
class JsonWriter;

class CTutorialHints {
public:
    static constexpr int kGoalText = 1401;
    static constexpr int kSlotsText = 71;
    static constexpr int kSpellText = 72;
    static constexpr int kCoinsText = 76;
    static constexpr int kMissText = 77;
    static constexpr int kBeesText = 84;
    // The hint drawing, when a hint's value is its opacity.
    static constexpr float kOpaque = 255.0f;

    explicit CTutorialHints(DialogHost& host) : host(host) {}

    // Every play tick.
    void Update();
    // One note at a time: the text of the hint the player sees now, or 0.
    // None while a dialog or tip box is open, or while the tooltip the
    // player asked for by resting the mouse on a spell shows; the miss hint,
    // which answers what just happened, before the others.
    int HintInView(bool dialogOpen) const;
    // With the play drawing: the level-1 hints.
    void DrawPlayHints(Graphics* g, bool dialogOpen) const;
    // With the overlay drawing: the bee and miss hints.
    void DrawOverlayHints(Graphics* g, bool dialogOpen) const;
    // Where the note of the hint with that text stands, as tall as its
    // words need: on the plank beside the spell panel, clear of every
    // button the panel can hold.
    Rect NotePlace(int textId) const;
    // The top left corner of the spell hint's arrow, pointing at that
    // button.
    Point SpellArrowAt() const;
    void WriteState(JsonWriter& json, bool dialogOpen) const;

    float GoalValue() const { return goal; }
    float SlotsValue() const { return slots; }
    float SpellValue() const { return spell; }
    float CoinsValue() const { return coins; }
    float BeesValue() const { return bees; }

private:
    void UpdateTutorialHints(TutorialStage stage);
    void UpdateBeeHint();
    void DrawPaper(Graphics* g, Image* frame, const Rect& at, int textId, int alpha) const;
    void DrawPanel(Graphics* g, int textId, float alpha) const;
    void DrawSpellHint(Graphics* g) const;

    DialogHost& host;
    float goal = -400.0f;
    float goalTimer = 0;
    float slots = 0;
    float spell = -400.0f;
    DialogArrow spellArrow;
    float coins = -400.0f;
    float coinTimer = 0;
    float bees = 0;
};

// While the bonus-slot hint shows, every slot flashes once a second; the
// clock runs on from one level to the next.
float& SlotFlashClock();

}  // namespace Qorlu
