// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the options, result and replay dialogs hand control back to. The
// level board implements OptionsDialogActions and ResultDialogActions (its
// methods of the same names), the world map ReplayDialogActions. An opener
// that can be deleted before its dialog has faded out closes the dialog
// first. They live below both the boards and the screens, which meet only
// through them.

namespace Qorlu {

class JsonWriter;

// The ways out of a level or the map, called at the press while the board
// that owns them is certainly still current.
class OptionsDialogActions {
public:
    virtual ~OptionsDialogActions() = default;
    virtual void MenuToMainMenu() {}
    virtual void MenuRestart() {}
    virtual void MenuToMap() {}
};

class ResultDialogActions {
public:
    virtual ~ResultDialogActions() = default;
    // A won level (or a finished survival game) closes its dialog: the
    // board's end sequence starts.
    virtual void StartLevelEnd() = 0;
    // The lose dialogs: the board is unpaused, then leaves or restarts.
    virtual void SetPaused(bool paused) = 0;
    virtual void LeaveToMap() = 0;
    virtual void Restart() = 0;
};

class ReplayDialogActions {
public:
    virtual ~ReplayDialogActions() = default;
    // Plays the level again, on the player's current difficulty.
    virtual void StartLevel(int level) = 0;
};

// A dialog with figures of its own for the simulator's state dump; the
// writer is inside the dialog's object.
class DialogStateSource {
public:
    virtual ~DialogStateSource() = default;
    virtual void WriteState(JsonWriter& json) const = 0;
};

}  // namespace Qorlu
