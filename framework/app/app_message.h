// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window events as the main loop receives them: queued by the backend's event
// pump and handed to the widget tree one per loop step.

#include <cstddef>
#include <deque>

namespace Qorlu {

enum class AppMessageKind {
    KeyDown,
    KeyUp,
    Char,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    Timer,
    Activate,
    Size,
    Move,
    DisplayChange,
    Close,
};

enum class MouseButton { Left, Right, Middle };

enum class SizeRequest { Restore, Minimize, Maximize };

struct AppMessage {
    AppMessageKind kind = AppMessageKind::Timer;
    int key = 0;  // key messages: Windows-style virtual key code; Char: one UTF-16 unit
    int x = 0;    // mouse messages: window coordinates; Move: window position
    int y = 0;
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;
    int wheelDelta = 0;   // 120 per notch, positive away from the user
    bool active = false;  // Activate
    SizeRequest size = SizeRequest::Restore;
    // Modifier state when the message was queued (filled in by the application).
    bool ctrl = false;
    bool alt = false;

    static AppMessage KeyDown(int key) { return Make(AppMessageKind::KeyDown, key); }
    static AppMessage KeyUp(int key) { return Make(AppMessageKind::KeyUp, key); }
    static AppMessage Char(int unit) { return Make(AppMessageKind::Char, unit); }
    static AppMessage MouseMove(int x, int y) { return MakeAt(AppMessageKind::MouseMove, x, y); }
    static AppMessage MouseDown(int x, int y, MouseButton b, bool doubleClick = false) {
        AppMessage m = MakeAt(AppMessageKind::MouseDown, x, y);
        m.button = b;
        m.doubleClick = doubleClick;
        return m;
    }
    static AppMessage MouseUp(int x, int y, MouseButton b) {
        AppMessage m = MakeAt(AppMessageKind::MouseUp, x, y);
        m.button = b;
        return m;
    }
    static AppMessage Wheel(int x, int y, int delta) {
        AppMessage m = MakeAt(AppMessageKind::MouseWheel, x, y);
        m.wheelDelta = delta;
        return m;
    }
    static AppMessage Timer() { return Make(AppMessageKind::Timer, 0); }
    static AppMessage Activate(bool active) {
        AppMessage m = Make(AppMessageKind::Activate, 0);
        m.active = active;
        return m;
    }
    static AppMessage Size(SizeRequest request) {
        AppMessage m = Make(AppMessageKind::Size, 0);
        m.size = request;
        return m;
    }
    static AppMessage Move(int x, int y) { return MakeAt(AppMessageKind::Move, x, y); }
    static AppMessage DisplayChange() { return Make(AppMessageKind::DisplayChange, 0); }
    static AppMessage Close() { return Make(AppMessageKind::Close, 0); }

private:
    static AppMessage Make(AppMessageKind kind, int key) {
        AppMessage m;
        m.kind = kind;
        m.key = key;
        return m;
    }
    static AppMessage MakeAt(AppMessageKind kind, int x, int y) {
        AppMessage m = Make(kind, 0);
        m.x = x;
        m.y = y;
        return m;
    }
};

// First in, first out, with the queue's three refusals: nothing behind a
// waiting close request, no timer right behind a timer, no second display
// change while one waits. Each keeps a flood of one kind from starving input.
class DeferredMessageQueue {
public:
    // False when the message was refused.
    bool Push(const AppMessage& message);
    bool Pop(AppMessage& out);
    bool Empty() const { return messages.empty(); }
    size_t Size() const { return messages.size(); }
    void Clear() { messages.clear(); }

private:
    std::deque<AppMessage> messages;
};

}  // namespace Qorlu
