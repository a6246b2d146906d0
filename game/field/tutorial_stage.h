// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a new player has come through the first level's lessons (and the
// second level's one introduction). The board, its dialogs and the
// automatic player all follow the same stage, so it is one type here rather
// than a spelling repeated in each of them.

namespace Qorlu {

enum class TutorialStage {
    kNone,  // no lesson has begun yet
    kStarted,
    kBrickContact,
    kBrickHelp,
    kEnableSlots,
    kSlotsHelp,
    kNeedCollectBonus,
    kBonusCollected,
    kNeedUseBonus,
    kUsedBonus,
    kAfterUseBonus,
    kNeedCollectCoins,
    kCoinsCollected,
    kIntroduced,  // the second level's introduction has been shown
};

// The stage's name in the level's state (kNone: the empty string). The
// spellings are the game's own from its first releases and are kept, since
// saved states and the simulator's readers know them.
const char* TutorialStageName(TutorialStage stage);

}  // namespace Qorlu
