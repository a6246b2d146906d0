// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse and keyboard routing of the widget manager.

#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {
constexpr int kKeyCtrl = 17;
constexpr int kKeyTab = 9;

constexpr int kLeftBit = 1;
constexpr int kRightBit = 2;
constexpr int kMiddleBit = 4;

// Negative click codes mean the right button and 3 the middle one; every other code counts as
// left.
int ButtonBit(int clickCode) {
    if (clickCode < 0) return kRightBit;
    if (clickCode == 3) return kMiddleBit;
    return kLeftBit;
}
}  // namespace

void WidgetManager::Enter(Widget* w) {
    w->isOver = true;
    w->OnMouseEnter();
    if (w->showsHandCursor) w->SetHandCursor(true);
}

void WidgetManager::Leave(Widget* w) {
    w->isOver = false;
    w->OnMouseLeave();
    if (w->showsHandCursor) w->SetHandCursor(false);
}

void WidgetManager::MouseMove(int px, int py) {
    const bool samePosition = px == lastMouseX && py == lastMouseY;
    lastMouseX = px;
    lastMouseY = py;
    int wx = 0;
    int wy = 0;
    Widget* w = GetWidgetAt(px, py, &wx, &wy);
    // The same widget at the same spot gets no repeated move; a changed widget at the same spot,
    // as after Rehover, still gets leave, enter and move.
    if (w == overWidget && samePosition) return;
    if (w != overWidget) {
        Widget* old = overWidget;
        overWidget = nullptr;
        if (old) Leave(old);
        // The leave handler may have taken the new widget out of the tree.
        if (w && w->manager == this) {
            overWidget = w;
            Enter(w);
        }
    }
    // Checked again because Enter may have detached it.
    if (w && w->manager == this) w->OnMouseMove(wx, wy);
}

void WidgetManager::MouseDrag(int px, int py) {
    lastMouseX = px;
    lastMouseY = py;
    mouseIn = true;
    // While dragging, only the pressed widget may be hovered.
    if (overWidget && overWidget != pressedWidget) {
        Widget* old = overWidget;
        overWidget = nullptr;
        Leave(old);
    }
    if (!pressedWidget) return;
    Point pos = pressedWidget->GetScreenPos();
    pressedWidget->OnMouseDrag(px - pos.x, py - pos.y);
    // The drag handler can release or forget the pressed widget, for example by leaving the tree.
    if (!pressedWidget) return;
    Widget* hit = GetWidgetAt(px, py, nullptr, nullptr);
    // Hover follows the pointer on and off the pressed widget without ever moving to another one.
    if (hit == pressedWidget) {
        if (overWidget != pressedWidget) {
            overWidget = pressedWidget;
            Enter(pressedWidget);
        }
    } else if (overWidget) {
        Widget* old = overWidget;
        overWidget = nullptr;
        Leave(old);
    }
}

void WidgetManager::OnMousePosition(int px, int py) {
    lastInputUpdateCount = managerUpdateCount;
    // Any held button turns movement into a drag.
    if (downButtons != 0) {
        MouseDrag(px, py);
    } else {
        mouseIn = true;
        MouseMove(px, py);
    }
}

void WidgetManager::OnMouseDown(int px, int py, int clickCode) {
    lastInputUpdateCount = managerUpdateCount;
    const int bit = ButtonBit(clickCode);
    actualDownButtons |= bit;
    MouseMove(px, py);
    // A click outside the popup removes it before the hit test, so the click reaches what lies
    // under it.
    if (popupWidget && !popupWidget->ContainsPoint(px, py)) {
        Widget* popup = popupWidget;
        if (popup->parent) popup->parent->RemoveChild(popup);
        popupWidget = nullptr;
    }
    int wx = 0;
    int wy = 0;
    Widget* target = GetWidgetAt(px, py, &wx, &wy);
    // A second button pressed while one is held goes to the widget already pressed, even when the
    // pointer is elsewhere.
    if (pressedWidget) {
        target = pressedWidget;
        Point pos = target->GetScreenPos();
        wx = px - pos.x;
        wy = py - pos.y;
    }
    downButtons |= bit;
    // The bit maps back to a button id: 4 gives 2, 2 gives -1, 1 gives 1.
    lastDownButtonId = bit == kRightBit ? -1 : bit == kMiddleBit ? 2 : 1;
    // Set even when nothing was hit; downButtons still records the press.
    pressedWidget = target;
    if (!target) return;
    if (target->TakesKeyboardFocus()) SetFocusWidget(target);
    target->isDown = true;
    target->OnMouseDown(wx, wy, clickCode);
}

void WidgetManager::OnMouseUp(int px, int py, int clickCode) {
    lastInputUpdateCount = managerUpdateCount;
    const int bit = ButtonBit(clickCode);
    actualDownButtons &= ~bit;
    const bool pressedByThisButton = pressedWidget && (downButtons & bit);
    // The bit leaves in every case: a press that hit nothing must not keep
    // every later move a drag.
    downButtons &= ~bit;
    if (pressedByThisButton) {
        Widget* w = pressedWidget;
        // With another button still held the widget stays pressed and keeps receiving that
        // button's release.
        if (downButtons == 0) pressedWidget = nullptr;
        w->isDown = false;
        // Relative to the widget itself, also for nested widgets.
        Point pos = w->GetScreenPos();
        w->OnMouseUp(px - pos.x, py - pos.y, clickCode);
    }
    MouseMove(px, py);
}

void WidgetManager::SendPendingMouseUps(Widget* w) {
    static constexpr struct {
        int bit;
        int code;
    } kButtons[] = {{kLeftBit, 1}, {kRightBit, -1}, {kMiddleBit, 3}};
    // Copied so that mouse-up handlers cannot change which buttons are released; each held button
    // gets one mouse-up at the last mouse position, left, then right, then middle.
    const int held = downButtons;
    for (const auto& b : kButtons) {
        if (!(held & b.bit)) continue;
        w->isDown = false;
        Point pos = w->GetScreenPos();
        w->OnMouseUp(lastMouseX - pos.x, lastMouseY - pos.y, b.code);
    }
}

void WidgetManager::ReleasePressedWidget() {
    if (!pressedWidget) return;
    Widget* w = pressedWidget;
    // Cleared before the handlers run; downButtons only after them, since it names the buttons to
    // release.
    pressedWidget = nullptr;
    SendPendingMouseUps(w);
    downButtons = 0;
}

void WidgetManager::OnMouseExit() {
    lastInputUpdateCount = managerUpdateCount;
    mouseIn = false;
    if (Widget* old = overWidget) {
        overWidget = nullptr;
        Leave(old);
    }
}

void WidgetManager::OnMouseWheel(int delta) {
    lastInputUpdateCount = managerUpdateCount;
    // The wheel goes to the focus widget, not the hovered one.
    if (focusWidget) focusWidget->OnMouseWheel(delta);
}

void WidgetManager::Rehover() {
    // While a widget is pressed, hover is only dropped, never moved to another widget.
    if (pressedWidget) {
        if (overWidget && GetWidgetAt(lastMouseX, lastMouseY, nullptr, nullptr) != pressedWidget) {
            Widget* old = overWidget;
            overWidget = nullptr;
            Leave(old);
        }
    } else if (mouseIn) {
        MouseMove(lastMouseX, lastMouseY);
    }
}

void WidgetManager::ReplayMouseMove() { MouseMove(lastMouseX, lastMouseY); }

void WidgetManager::OnKeyDown(int key) {
    lastInputUpdateCount = managerUpdateCount;
    // Keys outside the table are still forwarded but not recorded.
    if (key >= 0 && key < kKeyCount) keyDown[key] = true;
    if (focusWidget) focusWidget->OnKeyDown(key);
}

void WidgetManager::OnKeyUp(int key) {
    lastInputUpdateCount = managerUpdateCount;
    if (key >= 0 && key < kKeyCount) keyDown[key] = false;
    // Releasing Tab with Ctrl held is swallowed, like the Ctrl+Tab character in OnChar; keyDown is
    // updated first.
    if (key == kKeyTab && keyDown[kKeyCtrl]) return;
    if (focusWidget) focusWidget->OnKeyUp(key);
}

void WidgetManager::OnChar(wchar_t ch) {
    lastInputUpdateCount = managerUpdateCount;
    // Ctrl+Tab goes only to ctrlTabWidget and is dropped when there is none, never reaching the
    // focus widget.
    if (ch == kKeyTab && keyDown[kKeyCtrl]) {
        if (ctrlTabWidget) ctrlTabWidget->OnChar(ch);
        return;
    }
    if (focusWidget) focusWidget->OnChar(ch);
}

}  // namespace Qorlu
