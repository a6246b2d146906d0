#include "spells/dialogs/tutorial_script.h"

#include <algorithm>

#include "app/json_writer.h"
#include "board/board_services.h"
#include "board/board_state.h"
#include "spells/dialogs/dialog.h"
#include "spells/dialogs/dialog_host.h"
#include "spells/dialogs/level_dialogs.h"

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

void CTutorialScript::Enter(const std::string& stage) {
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
    using namespace TutorialStage;
    if (!host.IsTutorialLevel()) return;
    const std::string stage = host.TutorialStage();
    if (stage != lastStage) {
        lastStage = stage;
        stageClock = 0;
    }
    stageClock += kTick;
    sideHighlight = std::clamp(sideHighlight + (stage == kSlotsHelp ? kHighlightStep : -kHighlightStep), 0.0f, 255.0f);
    const bool dialogOpen = dialogs.IsOpen();

    if (stage == kEnableSlots) {
        GiveSlots(kRedSlots, 3);
        if (Reached(1.4f)) panelStep = 1;
        if (stageClock >= kSlotsDialogDelay) {
            Enter(kSlotsHelp);
            dialogs.ShowDialog(kSlotsDialog);
            if (CDialog* dialog = dialogs.OpenPaged()) dialog->SetArrow("arrow_7", 210, 145);
        }
    } else if (stage == kSlotsHelp) {
        if (!dialogOpen) {
            Enter(kNeedCollectBonus);
            host.DelayNextBall(kBallAfterDialog);
        }
    } else if (stage == kBonusCollected) {
        CDialog* dialog = dialogs.OpenPaged();
        if (dialog && dialog->Path() == kSpellDialog) {
            // The arrow points at the panel on the pages that speak of it.
            dialog->SetArrowHidden(dialog->PageIndex() % 2 == 1);
            host.RevealSpellPanel();
        } else if (!dialogOpen) {
            Enter(kNeedUseBonus);
            host.DelayNextBall(kBallAfterDialog);
        }
    } else if (stage == kUsedBonus) {
        if (host.BallCount() == 0 && host.FloatingTextCount() == 0) {
            Enter(kAfterUseBonus);
            dialogs.ShowDialog(kAfterSpellDialog);
        }
    } else if (stage == kAfterUseBonus) {
        if (!dialogOpen && stageClock > kTick) {
            Enter(kNeedCollectCoins);
            panelStep = 3;
        }
    } else if (stage == kNeedCollectCoins) {
        GiveSlots(kMixedSlots, 3);
        // The round asks for a life won by coins: counted from the fewest
        // lives of the round, so that one lost on the way and won back ends
        // it as the lesson promised.
        fewestLives = stageClock == kTick ? host.Lives() : std::min(fewestLives, host.Lives());
        if (host.Lives() > fewestLives && !host.ExtraLifeShowing()) {
            Enter(kCoinsCollected);
            panelStep = 4;
            dialogs.ShowDialog(kExtraLifeDialog);
        }
    } else if (stage == kCoinsCollected) {
        if (!dialogOpen && !levelFinished && host.BallCount() == 0) {
            levelFinished = true;
            host.FinishLevel();
        }
    }
}

void CTutorialScript::SpellArrived(CLevelDialogs& dialogs) {
    if (host.TutorialStage() != TutorialStage::kNeedCollectBonus) return;
    Enter(TutorialStage::kBonusCollected);
    panelStep = 2;
    dialogs.ShowDialog(kSpellDialog);
    if (CDialog* dialog = dialogs.OpenPaged()) dialog->SetArrow("arrow_1", 300, 460);
}

bool CTutorialScript::TakesCast() {
    if (!host.IsTutorialLevel() || host.TutorialStage() != TutorialStage::kNeedUseBonus) return false;
    // A spell cast on an empty field would teach nothing.
    if (host.BallCount() == 0) return true;
    if (host.BoardState() == kStatePlay) Enter(TutorialStage::kUsedBonus);
    return false;
}

void CTutorialScript::WriteState(JsonWriter& json) const {
    json.Key("tutorial").BeginObject();
    json.Field("stage", host.TutorialStage());
    json.Field("panelHighlight", panelStep);
    json.Field("sideHighlight", double(sideHighlight));
    json.EndObject();
}

}  // namespace Qorlu
