// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/window_input.h"

#include "framework/app/key_codes.h"
#include "framework/app/platform_backend.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {

// The bit of each button in `buttonsDown`; any other value gives 0 and so changes nothing there.
int ButtonBit(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return 1;
        case MouseButton::Right: return 2;
        case MouseButton::Middle: return 4;
    }
    return 0;
}

}  // namespace

bool WindowInput::IsInput(AppMessageKind kind) {
    switch (kind) {
        case AppMessageKind::KeyDown:
        case AppMessageKind::KeyUp:
        case AppMessageKind::Char:
        case AppMessageKind::MouseMove:
        case AppMessageKind::MouseDown:
        case AppMessageKind::MouseUp:
        case AppMessageKind::MouseWheel: return true;
        default: return false;
    }
}

bool WindowInput::HasPosition(AppMessageKind kind) {
    return kind == AppMessageKind::MouseMove || kind == AppMessageKind::MouseDown || kind == AppMessageKind::MouseUp;
}

AppMessage WindowInput::WithModifiers(const AppMessage& incoming) {
    AppMessage message = incoming;
    if (message.kind == AppMessageKind::KeyDown || message.kind == AppMessageKind::KeyUp) {
        const bool down = message.kind == AppMessageKind::KeyDown;
        // The state follows only the key messages, so a release the window never saw leaves the
        // key down until ForgetKeys.
        if (message.key == KEYCODE_CONTROL) ctrlDown = down;
        if (message.key == KEYCODE_MENU) altDown = down;
    }
    // Every message, key or not, is stamped with the current Ctrl and Alt state.
    message.ctrl = ctrlDown;
    message.alt = altDown;
    return message;
}

void WindowInput::ForgetKeys() {
    for (int key = 0; key < WidgetManager::kKeyCount; ++key) widgets.keyDown[key] = false;
    ctrlDown = altDown = false;
}

Point WindowInput::MoveMouse(const AppMessage& m, bool inGameSpace) {
    // The mouse position is kept for Deliver, which sends button messages at `gameMouse` rather
    // than at the message's own coordinates.
    gameMouse = inGameSpace ? Point(m.x, m.y) : widgets.MapMouse(m.x, m.y);
    widgets.OnMousePosition(gameMouse.x, gameMouse.y);
    return gameMouse;
}

void WindowInput::Deliver(const AppMessage& m, PlatformBackend* platform) {
    switch (m.kind) {
        case AppMessageKind::KeyDown: widgets.OnKeyDown(m.key); break;
        case AppMessageKind::KeyUp: widgets.OnKeyUp(m.key); break;
        case AppMessageKind::Char: widgets.OnChar(wchar_t(m.key)); break;
        case AppMessageKind::MouseDown: {
            if (platform) platform->CaptureMouse(true);
            // Capture is asked for at each press but given up only when no button is left in
            // `buttonsDown`, so holding two buttons and releasing one keeps it.
            buttonsDown |= ButtonBit(m.button);
            // Down codes: middle 3, left or right double click 2, single click 1, with right
            // negated, so a right double click is -2; middle is never negated.
            int code = m.button == MouseButton::Middle ? 3 : (m.doubleClick ? 2 : 1);
            if (m.button == MouseButton::Right) code = -code;
            widgets.OnMouseDown(gameMouse.x, gameMouse.y, code);
            break;
        }
        case AppMessageKind::MouseUp: {
            buttonsDown &= ~ButtonBit(m.button);
            if (buttonsDown == 0 && platform) platform->CaptureMouse(false);
            // Up codes carry no double click: left 1, right -1, anything else 3.
            const int code = m.button == MouseButton::Left ? 1 : m.button == MouseButton::Right ? -1 : 3;
            widgets.OnMouseUp(gameMouse.x, gameMouse.y, code);
            break;
        }
        // Integer division: a delta of 240 gives 2, while 60 or -60 gives 0.
        case AppMessageKind::MouseWheel: widgets.OnMouseWheel(m.wheelDelta / 120); break;
        default: break;  // a move has reached the widgets with its position
    }
}

void WindowInput::ReleaseButtons(PlatformBackend* platform) {
    // Capture is given up without checking `buttonsDown`, and the count is cleared so the next
    // press starts from no button held.
    if (platform) platform->CaptureMouse(false);
    buttonsDown = 0;
    widgets.ReleasePressedWidget();
}

}  // namespace Qorlu
