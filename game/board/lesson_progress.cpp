// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/lesson_progress.h"

namespace Qorlu {

// Outside the first level this always gives None. At kNeedCollectBonus every call reminds; at
// kNeedUseBonus only the first call does, because spellReminded then stays set.
LessonProgress::Reminder LessonProgress::TakeReminder() {
    if (!firstLevel) return Reminder::None;
    if (stage == TutorialStage::kNeedCollectBonus) return Reminder::CollectCoin;
    if (stage == TutorialStage::kNeedUseBonus && !spellReminded) {
        spellReminded = true;
        return Reminder::UseSpell;
    }
    return Reminder::None;
}

}  // namespace Qorlu
