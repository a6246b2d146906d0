// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first level's script: the enchantress's dialogs and tips as the new
// player reaches each step (the first brick, the bonus slots, the first
// spell, the coins), the slot spells it hands out, and the level's end once
// the extra life has been won. It runs every play tick and every dialog
// tick; the stage itself lives with the board, whose spawning, speed and
// scoring follow it too.

#include "game/field/tutorial_stage.h"

namespace Qorlu {

class CLevelDialogs;
class DialogHost;
class JsonWriter;

class CTutorialScript {
public:
    static constexpr const char* kSlotsDialog = "data/dialogs/dialog_3.xml";
    static constexpr const char* kSpellDialog = "data/dialogs/dialog_6.xml";
    static constexpr const char* kAfterSpellDialog = "data/dialogs/dialog_8.xml";
    static constexpr const char* kExtraLifeDialog = "data/dialogs/dialog_9.xml";
    static constexpr float kSlotsDialogDelay = 2.6f;
    // The next ball falls this long after a dialog of the script closes.
    static constexpr float kBallAfterDialog = 0.5f;

    // Slot spells handed out on a schedule, each with its sound.
    struct SlotGift {
        float delay;
        int slots[2];
        const char* spells[2];
    };

    explicit CTutorialScript(DialogHost& host) : host(host) {}

    void Tick(CLevelDialogs& dialogs);
    // A spell has arrived in the spell panel.
    void SpellArrived(CLevelDialogs& dialogs);
    // A click on a spell button; true when the script swallows it.
    bool TakesCast();
    void WriteState(JsonWriter& json) const;

    int PanelHighlightStep() const { return panelStep; }
    float SideHighlight() const { return sideHighlight; }

private:
    void Enter(TutorialStage stage);
    void GiveSlots(const SlotGift* gifts, int count);
    // Whether the stage clock passed t in this tick.
    bool Reached(float t) const { return stageClock >= t && stageClock - kTick < t; }

    static constexpr float kTick = 0.01f;
    static constexpr float kHighlightStep = 2.5f;

    DialogHost& host;
    TutorialStage lastStage = TutorialStage::kNone;
    float stageClock = 0;
    int panelStep = 0;
    float sideHighlight = 0;
    bool levelFinished = false;
    int fewestLives = 0;
};

}  // namespace Qorlu
