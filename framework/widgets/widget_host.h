// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the widget tree needs from the application that runs it. The
// application base implements this; tests use a small fake. The widget
// manager holds one (it may be null, in which case the requests below are
// simply not made), and every widget reaches it through its manager.

#include <string>
#include <string_view>

#include "framework/util/codepage.h"

namespace Qorlu {

// The system code page of the clipboard's narrow text is Windows-1251, the
// one the game's player names live in: a Cyrillic name copied from anywhere
// pastes as itself, where a Western code page would make it question marks.
inline std::wstring ClipboardTextToWide(std::string_view text) { return Cp1251ToWide(text); }
inline std::string WideToClipboardText(std::wstring_view text) { return WideToCp1251(text); }

class Widget;
class DialogListener;

class WidgetHost {
public:
    virtual ~WidgetHost() = default;

    // Mouse cursor kinds: 0 arrow, 1 hand, 2 dragging hand, 3 text beam,
    // 4 "no", 5 four-way, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 wait, 11 and 12
    // none.
    virtual void SetCursorKind(int kind) = 0;

    // Plain text in the clipboard's code page (above); an empty string when
    // there is none.
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() = 0;

    // Plays sound `id` of the application's sound table once.
    virtual void PlaySound(int id) = 0;

    // One step of the application's loop, for modal loops inside widget code
    // (a dialog waiting for its answer). False once the application is
    // leaving its loop, which must end the modal loop too. `updated`, when not
    // null, tells whether a logical update ran in this step.
    virtual bool UpdateAppStep(bool* updated) = 0;

    // Deletes `w` once control has returned from the current handler and from
    // any modal loop running at the moment of the call. A handler must use
    // this instead of deleting the widget it runs in.
    virtual void DeleteWidgetLater(Widget* w) = 0;

    // The application's receiver of dialog button events (it turns them into
    // button ids 2000 + dialog id and 3000 + dialog id).
    virtual DialogListener* GetDialogListener() = 0;

    // Unregisters the dialog with this id, removes it from the widget tree and
    // deletes it later; false when no such dialog is registered.
    virtual bool CloseDialog(int id) = 0;
};

}  // namespace Qorlu
