// SPDX-License-Identifier: GPL-3.0-or-later
#include "autoplay_dialogs.h"

#include <algorithm>

namespace Qorlu {

namespace {

// The text id of the tip that is answered on its brick instead of anywhere.
constexpr int kBrickTip = 70;
// Where the brick tip's brick stands.
constexpr AutoplayClick kTipBrick{360, 115};
// Anywhere on a dialog or tip turns or closes it.
constexpr AutoplayClick kAnywhere{400, 300};

}  // namespace

std::optional<AutoplayClick> AnswerDialog(const DialogSeen& dialog) {
    // There is no click while the dialog is closing or is not ready yet.
    if (dialog.closing || !dialog.ready) return std::nullopt;
    if (dialog.tip && dialog.textId == kBrickTip) return kTipBrick;
    return kAnywhere;
}

bool LessonAsksForSpell(const FieldView& view) {
    const bool colourBall = std::any_of(view.balls.begin(), view.balls.end(),
                                        [](const BallSeen& b) { return !b.steered && b.kind != "bonus"; });
    // The spell is asked for only in the use-bonus stage, and only while some free ball that is
    // not a bonus is on the field.
    return view.lesson == TutorialStage::kNeedUseBonus && colourBall;
}

bool LessonWantsCoinsInPockets(const FieldView& view) { return view.lesson == TutorialStage::kNeedCollectBonus; }

bool LessonAsksForBricks(const FieldView& view) {
    static const TutorialStage kAsking[] = {TutorialStage::kBrickHelp, TutorialStage::kNeedCollectBonus,
                                            TutorialStage::kNeedCollectCoins};
    // Once the lessons are over bricks may always be turned; before that, only in the three stages
    // listed.
    return LessonIsOver(view) || std::find(std::begin(kAsking), std::end(kAsking), view.lesson) != std::end(kAsking);
}

// No lesson is running, or the coin lesson has been finished.
bool LessonIsOver(const FieldView& view) {
    return view.lesson == TutorialStage::kNone || view.lesson == TutorialStage::kCoinsCollected;
}

}  // namespace Qorlu
