// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Root of the widget tree. Owns no widgets itself (their owners do), routes
// mouse and keyboard input to them, tracks hover, press, focus and modality,
// and runs the update and draw passes that the application's loop drives.
// Single-threaded: only the main thread may touch the tree.

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/widgets/widget.h"
#include "framework/widgets/widget_container.h"

namespace Qorlu {

class Graphics;
class Image;
class WidgetHost;

class WidgetManager : public WidgetContainer {
public:
    explicit WidgetManager(WidgetHost* host);
    ~WidgetManager() override;

    void ForgetWidget(Widget* w) override;
    void SetFocusWidget(Widget* w) override;

    // source: where the game image appears in the window; dest: the game area.
    // The application sets this at start-up (identity) and again whenever the
    // window shows the game scaled or letterboxed.
    void SetMouseMapping(const Rect& source, const Rect& dest);
    // Window coordinates to game coordinates.
    Point MapMouse(int windowX, int windowY) const;

    // The image DrawScreen draws into (the display's screen); not owned.
    void SetScreenImage(Image* image) { screenImage = image; }

    bool UpdateFrame();
    bool UpdateFrameSmooth(float fraction);
    bool DrawScreen();

    // Mouse input, in game coordinates.
    void OnMousePosition(int x, int y);
    void OnMouseDown(int x, int y, int clickCode);
    void OnMouseUp(int x, int y, int clickCode);
    void OnMouseExit();
    void OnMouseWheel(int delta);

    void OnKeyDown(int key);
    void OnKeyUp(int key);
    void OnChar(wchar_t ch);
    bool IsKeyDown(int key) const { return key >= 0 && key < kKeyCount && keyDown[key]; }

    void OnAppFocusGained();
    void OnAppFocusLost();

    void AddModalBase(Widget* w);
    void AddModalBase(Widget* w, const FlagsMod& below);
    void RemoveModalBase(Widget* w);

    // Topmost widget accepting the mouse at (x, y), with the point in its own
    // coordinates; null when none, or when the widget hit is disabled.
    Widget* GetWidgetAt(int x, int y, int* wx, int* wy);
    void DeferOverlay(Widget* w, int priority);
    // Sends the pressed widget its pending mouse-ups now.
    void ReleasePressedWidget();

    WidgetHost* GetHost() const { return host; }
    int GetUpdateCount() const { return managerUpdateCount; }

    // Replays the last mouse position so that hover follows widgets that were
    // added, moved, shown or hidden.
    void Rehover();
    // A widget leaves the tree: modal levels it opened end, and saved
    // references to it are dropped.
    void ForgetModalEntries(Widget* w);
    // Sends a move to the last mouse position, as if the mouse had moved there.
    void ReplayMouseMove();
    // Draws the overlays waiting with a priority below `limit`.
    void FlushDeferredOverlays(int limit);

    static constexpr int kKeyCount = 255;

    WidgetHost* host = nullptr;
    Image* screenImage = nullptr;
    Graphics* currentGraphics = nullptr;  // while DrawScreen runs
    Widget* ctrlTabWidget = nullptr;      // receives Ctrl+Tab characters
    Widget* popupWidget = nullptr;        // removed by any click outside it
    std::vector<std::pair<Widget*, int>> deferredOverlays;
    int minDeferredOverlayPriority = INT_MAX;
    bool appHasFocus = true;
    Widget* focusWidget = nullptr;
    Widget* pressedWidget = nullptr;
    Widget* overWidget = nullptr;
    Widget* baseModalWidget = nullptr;
    FlagsMod lostFocusFlagsMod;
    FlagsMod belowModalFlagsMod;
    FlagsMod defaultBelowModalFlagsMod{0, WF_MOUSE | WF_FOCUS};

    struct ModalEntry {
        Widget* modalWidget = nullptr;
        Widget* previousBase = nullptr;
        Widget* previousFocus = nullptr;
        FlagsMod previousBelowFlagsMod;
    };
    std::vector<ModalEntry> modalStack;

    Rect mouseSourceRect;
    Rect mouseDestRect;
    bool mouseIn = false;
    int lastMouseX = 0;
    int lastMouseY = 0;
    int downButtons = 0;  // bit 1 left, 2 right, 4 middle
    int actualDownButtons = 0;
    int lastInputUpdateCount = 0;
    bool keyDown[kKeyCount] = {};
    int lastDownButtonId = 0;  // 1 left, -1 right, 2 middle
    int widgetFlags = WF_UPDATE | WF_DRAW | WF_CLIP | WF_MOUSE | WF_FOCUS;

private:
    TraversalFlags MakeTraversalFlags() const;
    void SetBaseModal(Widget* w, const FlagsMod& below);
    void MouseMove(int x, int y);
    void MouseDrag(int x, int y);
    void Enter(Widget* w);
    void Leave(Widget* w);
    void SendPendingMouseUps(Widget* w);
    Widget* HitTest(WidgetContainer* container, int flags, bool& belowModal, int x, int y, int* wx, int* wy);
    void DrawOverlay(Widget* w, int priority);
    void DrawLowestOverlays();

    int managerUpdateCount = 0;
};

}  // namespace Qorlu
