// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every full-window screen. Exactly one board is current; the
// application swaps it in LoadBoard. A board fades in from black when it is
// built, runs the shared screen fade and draws it above everything else in
// the widget tree (only the mouse cursor is drawn later).
//
// A subclass calls CBaseBoard::Update first in its Update and
// CBaseBoard::DrawOverlay first in its DrawOverlay, and requests the
// overlay pass from its Draw (CBaseBoard::Draw does that).

#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"
#include "game/app/board_kind.h"
#include "game/app/game_ids.h"
#include "game/app/screen_fade.h"
#include "game/particles/particle_manager.h"

namespace Qorlu {

class JsonWriter;

class CBaseBoard : public Widget, public ButtonListener {
public:
    // Drawing priority of the board's overlay pass (the fade); the mouse
    // cursor uses a higher one to stay above it.
    static constexpr int kOverlayPriority = 0;

    explicit CBaseBoard(const std::string& path);
    ~CBaseBoard() override;

    // Called by LoadBoard right after construction.
    virtual void InitBoard() = 0;
    // COptionsDialog calls this on the current board when it closes.
    virtual void OnOptionsClosed() {}
    // CCreditsDialog calls this on the current board when it closes.
    virtual void OnCreditsClosed() {}
    // The window is being closed. False keeps the game running: the board
    // has something unfinished and asks the player first.
    virtual bool ConfirmQuit() { return true; }
    // The loading thread has finished; false when this board does not wait
    // for it (the application then moves on to the main menu itself).
    virtual bool OnLoadingComplete() { return false; }

    // Runs the screen fade while the application is active.
    void Update() override;
    // Requests the overlay pass.
    void Draw(Graphics* g) override;
    // Draws the screen fade.
    void DrawOverlay(Graphics* g) override;

    // Moves on work the board runs outside the game's updates (a program
    // it started, read without waiting); true while some is still running.
    // The board's own Update does the same: this is for a caller that holds
    // the game's time still until the work is done (the simulator).
    virtual bool PollBackgroundWork() { return false; }

    // Adds this board's own fields to the simulator's state dump; the
    // writer is inside the board's object. The base writes path and kind.
    virtual void WriteState(JsonWriter& json) const;

    const std::string& GetPath() const { return path; }
    BoardKind GetKind() const { return BoardKindOf(path); }

    // Pending screen command; empty when none.
    const std::string& GetCommand() const { return command; }
    void SetCommand(const std::string& c) { command = c; }
    void ClearCommand() { command.clear(); }
    bool HasCommand(const char* c) const { return command == c; }

    // When the pending command leads to another board (see TransitionFor)
    // and the screen fade is idle, loads that board and returns true. The
    // board must not touch itself afterwards: it is deleted later.
    bool FollowCommand(int chosenLevel = 0);

    ParticleManager& Particles() { return particles; }

protected:
    std::string path;
    std::string command;
    ParticleManager particles;
};

}  // namespace Qorlu
