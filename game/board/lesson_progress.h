// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the level's lesson stands: the first level's stages (the second
// level's introduction uses the same stage), the reminders a ball collected
// or missed calls for there, and the third level's bee hint, which stands
// until a bee is clicked.

#include "game/field/tutorial_stage.h"

namespace Qorlu {

class LessonProgress {
public:
    // What a ball collected or missed in the first level reminds of.
    enum class Reminder { None, CollectCoin, UseSpell };

    LessonProgress(bool firstLevel, bool beeHint) : firstLevel(firstLevel), beeHint(beeHint) {}

    // The first level, the lessons' own.
    bool IsFirstLevel() const { return firstLevel; }
    TutorialStage Stage() const { return stage; }
    void SetStage(TutorialStage next) { stage = next; }
    // In the first level's lesson, at this stage.
    bool At(TutorialStage at) const { return firstLevel && stage == at; }

    // The coin reminder comes back each time; the spell's is said once.
    Reminder TakeReminder();

    bool BeeHintShown() const { return beeHint; }
    void ClearBeeHint() { beeHint = false; }

private:
    bool firstLevel;
    bool beeHint;
    TutorialStage stage = TutorialStage::kNone;
    bool spellReminded = false;
};

}  // namespace Qorlu
