// SPDX-License-Identifier: GPL-3.0-or-later
// What the field's moments mean for the level: the first level's lesson
// moves on or reminds, a life goes or is spared, and the level finishes
// once every basket has what it needs.

#include "game/board/game_board_field_events.h"

#include "game/dialogs/level_dialogs.h"
#include "game/field/board_services.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

void CGameBoard::FieldEventsOfBoard::OnBallContact() {
    if (board.lesson.At(TutorialStage::kStarted)) board.lesson.SetStage(TutorialStage::kBrickContact);
}

void CGameBoard::FieldEventsOfBoard::OnLedgeTouched(Ball& ball, const PhysBody* body, const ContactInfo& contact) {
    board.spells->TouchLedge(ball, body, contact);
}

void CGameBoard::FieldEventsOfBoard::OnBallCollected() {
    if (board.field->IsLevelComplete()) {
        if (!board.lesson.IsFirstLevel()) {
            board.FinishLevel();
        } else if (board.lesson.Stage() == TutorialStage::kBrickHelp) {
            board.lesson.SetStage(TutorialStage::kEnableSlots);
        }
    }
    Remind();
}

void CGameBoard::FieldEventsOfBoard::OnBallMissed(FieldPoint where) {
    if (!board.lesson.IsFirstLevel()) {
        board.field->LoseLife(where.x, where.y);
        return;
    }
    Remind();
    const TutorialStage stage = board.lesson.Stage();
    if (stage == TutorialStage::kNeedCollectCoins || stage == TutorialStage::kCoinsCollected ||
        stage == TutorialStage::kBrickHelp)
        board.missHint.Show();
}

// A newcomer reading a lesson, or trying what it asks, is not punished.
bool CGameBoard::FieldEventsOfBoard::LivesSpared() {
    return board.lesson.IsFirstLevel() && board.dialogs->LessonOnScreen();
}

void CGameBoard::FieldEventsOfBoard::OnIceBallBurst(float x, float y, bool hammered) {
    board.hazards->IceBurst(x, y, hammered);
}

void CGameBoard::FieldEventsOfBoard::OnFogBallBurst(float x, float y) { board.hazards->FogBurst(x, y); }

void CGameBoard::FieldEventsOfBoard::OnLockOpenSettled(int brick) {
    (void)brick;
    board.spells->OnLockOpenSettled();
}

void CGameBoard::FinishLevel() {
    winTimer = 0;
    field->StopSpawning();
    // Balls still falling may complete it again; the melody starts once.
    if (!winMelodyStarted) services.PlayMusic("sounds/interface/win_melody.ogg");
    winMelodyStarted = true;
}

void CGameBoard::FieldEventsOfBoard::Remind() {
    switch (board.lesson.TakeReminder()) {
        case LessonProgress::Reminder::CollectCoin:
            board.dialogs->ShowDialog("data/dialogs/dialog_5.xml");
            board.field->ForgetCoins();
            break;
        case LessonProgress::Reminder::UseSpell: board.dialogs->ShowDialog("data/dialogs/dialog_7.xml"); break;
        case LessonProgress::Reminder::None: break;
    }
}

}  // namespace Qorlu
