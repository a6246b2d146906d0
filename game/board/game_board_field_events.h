// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the field tells the level board: the lesson's stages and reminders,
// the spells' ledges, the hazards' bursts, the level's end and the special
// spell after the last lock. A part of the board, with its access.

#include "game/board/game_board.h"
#include "game/field/field_events.h"

namespace Qorlu {

class CGameBoard::FieldEventsOfBoard : public FieldEvents {
public:
    explicit FieldEventsOfBoard(CGameBoard& board) : board(board) {}

    void OnBallContact() override;
    void OnLedgeTouched(Ball& ball, const PhysBody* body, const ContactInfo& contact) override;
    void OnBallCollected() override;
    void OnBallMissed(FieldPoint where) override;
    bool LivesSpared() override;
    void OnIceBallBurst(float x, float y, bool hammered) override;
    void OnFogBallBurst(float x, float y) override;
    void OnLockOpenSettled(int brick) override;

private:
    // The first level's reminder a ball collected or missed calls for.
    void Remind();

    CGameBoard& board;
};

}  // namespace Qorlu
