// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's input turned into the widget tree's calls: the modifier keys
// as they stand, keys and typed characters, the mouse mapped from the
// window into game coordinates, its buttons (held captured while one is
// down) and its wheel. What the application itself does with a message
// (screen modes, focus, closing) is not decided here.

#include "framework/app/app_message.h"
#include "framework/graphics/geometry.h"

namespace Qorlu {

class PlatformBackend;
class WidgetManager;

class WindowInput {
public:
    explicit WindowInput(WidgetManager& widgets) : widgets(widgets) {}

    // Keys, characters, mouse and wheel: what the player does.
    static bool IsInput(AppMessageKind kind);
    // The messages that carry a mouse position.
    static bool HasPosition(AppMessageKind kind);

    // Follows Ctrl and Alt as the window reports them and stamps their
    // state onto the message.
    AppMessage WithModifiers(const AppMessage& message);
    bool AltDown() const { return altDown; }
    // Every key counts as up again (the window changed under them).
    void ForgetKeys();

    // The widgets learn where the mouse of `message` is: in game
    // coordinates already when `inGameSpace` (as a demo keeps it), else
    // mapped from the window's.
    Point MoveMouse(const AppMessage& message, bool inGameSpace);
    Point GameMouse() const { return gameMouse; }
    // Hands a key, character, mouse button or wheel message to the widgets
    // (MoveMouse first for one with a position).
    void Deliver(const AppMessage& message, PlatformBackend* platform);
    // Focus went elsewhere: no button stays down, nothing stays captured.
    void ReleaseButtons(PlatformBackend* platform);

private:
    WidgetManager& widgets;
    bool ctrlDown = false;
    bool altDown = false;
    int buttonsDown = 0;
    Point gameMouse;  // the last mouse position in game coordinates
};

}  // namespace Qorlu
