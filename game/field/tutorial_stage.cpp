// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/tutorial_stage.h"

namespace Qorlu {

const char* TutorialStageName(TutorialStage stage) {
    // There is one case for every enumerator, so only a value cast from an integer outside the
    // enum reaches the fallback after the switch.
    switch (stage) {
        case TutorialStage::kNone: return "";
        case TutorialStage::kStarted: return "start_help_started";
        case TutorialStage::kBrickContact: return "was_cotact_with_brick";
        case TutorialStage::kBrickHelp: return "was_brick_help";
        case TutorialStage::kEnableSlots: return "need_enable_bonus_slots";
        case TutorialStage::kSlotsHelp: return "bnus_slots_help_started";
        case TutorialStage::kNeedCollectBonus: return "need_collect_bonus";
        case TutorialStage::kBonusCollected: return "bonus_collected";
        case TutorialStage::kNeedUseBonus: return "need_use_bonus";
        case TutorialStage::kUsedBonus: return "player_use_bonus";
        case TutorialStage::kAfterUseBonus: return "dialog_after_use_bonus";
        case TutorialStage::kNeedCollectCoins: return "need_collect_coins";
        case TutorialStage::kCoinsCollected: return "coins_collected";
        case TutorialStage::kIntroduced: return "step_1";
    }
    // A value outside the enum is given the same empty name as kNone, so a caller cannot tell the
    // two apart.
    return "";
}

}  // namespace Qorlu
