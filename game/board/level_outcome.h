// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the level ends: the one result it comes to (a win, a loss or the end
// of a survival run), the dialog that result opens, and where the player
// goes once the level's closing has played. A result is decided once;
// whatever happens after it (a ball still falling, a boss's last blow)
// changes nothing.

#include "game/profiles/awards.h"

namespace Qorlu {

class BoardServices;
class CHazards;
class Field;
class LevelModel;
class LevelSpells;
class ResultDialogActions;

// What the win dialog grades the play by.
PlayCounters CountPlay(const Field& field, const LevelSpells& spells, const CHazards& hazards);

class LevelOutcome {
public:
    // actions: the board, paused when a result comes and told to close the
    // level (or to restart it) when no dialog can open.
    LevelOutcome(BoardServices& services, const LevelModel& level, ResultDialogActions& actions);

    bool Decided() const { return result != Result::None; }
    bool Won() const { return result == Result::Won; }
    bool Lost() const { return result == Result::Lost; }
    // A win dialog stands over the level.
    bool WinDialogOpen() const;

    void Win(int score, const PlayCounters& counters);
    void WinBoss();
    // The boss level's own lose dialog on a boss level.
    void Lose();
    void EndSurvival(int score, int seconds);
    // The closing has played: on to the map, the next story or the
    // survival results.
    void Leave(int score, int seconds);

private:
    enum class Result { None, Won, Lost };
    // True when the result was still open; it is now decided.
    bool Decide(Result decided);

    BoardServices& services;
    const LevelModel& level;
    ResultDialogActions& actions;
    // Known before this play: only a first win advances the campaign.
    const bool completedBefore;
    Result result = Result::None;
};

}  // namespace Qorlu
