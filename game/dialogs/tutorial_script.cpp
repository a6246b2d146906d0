// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/tutorial_script.h"

#include <algorithm>

#include "game/app/json_writer.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/dialog_host.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/board_services.h"
#include "game/field/board_state.h"

namespace Qorlu {

namespace {

constexpr const char* kSlotSound = "sounds/interface/031_spell_show";

// The first gift: a red collection in every slot, pair by pair.
constexpr CTutorialScript::SlotGift kRedSlots[] = {
    {1.0f, {0, 3}, {"collect_red", "collect_red"}},
    {1.2f, {1, 4}, {"collect_red", "collect_red"}},
    {1.4f, {2, 5}, {"collect_red", "collect_red"}},
};
// After the first spell: mixed collections for the coin round.
constexpr CTutorialScript::SlotGift kMixedSlots[] = {
    {0.5f, {0, 3}, {"collect_green", "collect_blue"}},
    {0.7f, {1, 4}, {"collect_blue", "collect_red"}},
    {0.9f, {2, 5}, {"collect_red", "collect_green"}},
};

}  // namespace

void CTutorialScript::Enter(TutorialStage stage) {
    host.SetTutorialStage(stage);
    lastStage = stage;
    stageClock = 0;
}

void CTutorialScript::GiveSlots(const SlotGift* gifts, int count) {
    for (int i = 0; i < count; ++i) {
        if (stageClock != kTick) {
            if (Reached(gifts[i].delay)) host.Services().PlaySoundByName(kSlotSound);
            continue;
        }
        // Scheduled on the stage's first tick, so that each slot lights up
        // with its sparkle when its moment comes.
        for (int k = 0; k < 2; ++k)
            host.ScheduleSlotSpell(gifts[i].slots[k], gifts[i].spells[k], gifts[i].delay - kTick);
    }
}

void CTutorialScript::Tick(CLevelDialogs& dialogs) {
    if (!host.IsTutorialLevel()) return;
    const TutorialStage stage = host.CurrentTutorialStage();
    if (stage != lastStage) {
        lastStage = stage;
        stageClock = 0;
    }
    stageClock += kTick;
    const float highlightStep = stage == TutorialStage::kSlotsHelp ? kHighlightStep : -kHighlightStep;
    sideHighlight = std::clamp(sideHighlight + highlightStep, 0.0f, 255.0f);
    const bool dialogOpen = dialogs.IsOpen();

    if (stage == TutorialStage::kEnableSlots) {
        GiveSlots(kRedSlots, 3);
        if (Reached(1.4f)) panelStep = 1;
        if (stageClock >= kSlotsDialogDelay) {
            Enter(TutorialStage::kSlotsHelp);
            dialogs.ShowDialog(kSlotsDialog);
            if (CDialog* dialog = dialogs.OpenPaged()) dialog->SetArrow("arrow_7", 210, 145);
        }
    } else if (stage == TutorialStage::kSlotsHelp) {
        if (!dialogOpen) {
            Enter(TutorialStage::kNeedCollectBonus);
            host.DelayNextBall(kBallAfterDialog);
        }
    } else if (stage == TutorialStage::kBonusCollected) {
        CDialog* dialog = dialogs.OpenPaged();
        if (dialog && dialog->Path() == kSpellDialog) {
            // The arrow points at the panel on the pages that speak of it.
            dialog->SetArrowHidden(dialog->PageIndex() % 2 == 1);
            host.RevealSpellPanel();
        } else if (!dialogOpen) {
            Enter(TutorialStage::kNeedUseBonus);
            host.DelayNextBall(kBallAfterDialog);
        }
    } else if (stage == TutorialStage::kUsedBonus) {
        if (host.BallCount() == 0 && host.FloatingTextCount() == 0) {
            Enter(TutorialStage::kAfterUseBonus);
            dialogs.ShowDialog(kAfterSpellDialog);
        }
    } else if (stage == TutorialStage::kAfterUseBonus) {
        if (!dialogOpen && stageClock > kTick) {
            Enter(TutorialStage::kNeedCollectCoins);
            panelStep = 3;
        }
    } else if (stage == TutorialStage::kNeedCollectCoins) {
        GiveSlots(kMixedSlots, 3);
        // The round asks for a life won by coins: counted from the fewest
        // lives of the round, so that one lost on the way and won back ends
        // it as the lesson promised.
        fewestLives = stageClock == kTick ? host.Lives() : std::min(fewestLives, host.Lives());
        if (host.Lives() > fewestLives && !host.ExtraLifeShowing()) {
            Enter(TutorialStage::kCoinsCollected);
            panelStep = 4;
            dialogs.ShowDialog(kExtraLifeDialog);
        }
    } else if (stage == TutorialStage::kCoinsCollected) {
        if (!dialogOpen && !levelFinished && host.BallCount() == 0) {
            levelFinished = true;
            host.FinishLevel();
        }
    }
}

void CTutorialScript::SpellArrived(CLevelDialogs& dialogs) {
    if (host.CurrentTutorialStage() != TutorialStage::kNeedCollectBonus) return;
    Enter(TutorialStage::kBonusCollected);
    panelStep = 2;
    dialogs.ShowDialog(kSpellDialog);
    if (CDialog* dialog = dialogs.OpenPaged()) dialog->SetArrow("arrow_1", 300, 460);
}

bool CTutorialScript::TakesCast() {
    if (!host.IsTutorialLevel() || host.CurrentTutorialStage() != TutorialStage::kNeedUseBonus) return false;
    // A spell cast on an empty field would teach nothing.
    if (host.BallCount() == 0) return true;
    if (host.BoardState() == kStatePlay) Enter(TutorialStage::kUsedBonus);
    return false;
}

void CTutorialScript::WriteState(JsonWriter& json) const {
    json.Key("tutorial").BeginObject();
    json.Field("stage", TutorialStageName(host.CurrentTutorialStage()));
    json.Field("panelHighlight", panelStep);
    json.Field("sideHighlight", double(sideHighlight));
    json.EndObject();
}

}  // namespace Qorlu
