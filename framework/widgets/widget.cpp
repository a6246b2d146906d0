// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/widget.h"

#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {
// Key codes are compared against OnKeyDown's key and manager->IsKeyDown for Tab traversal.
constexpr int kKeyTab = 9;
constexpr int kKeyShift = 16;
}  // namespace

Widget::~Widget() {
    // A widget deleted while still in the tree leaves it first, so that no
    // container or manager keeps a dangling pointer.
    if (parent) parent->RemoveChild(this);
}

void Widget::OnStackOrderChanged() {}

void Widget::SetVisible(bool v) {
    // An unchanged value does nothing, so there is no repaint or hover recheck.
    if (visible == v) return;
    visible = v;
    // Showing repaints only the widget. Hiding uses InvalidateFully so that what lay beneath it is
    // repainted. Rehover lets the manager re-resolve which widget is under the pointer.
    if (v)
        Invalidate();
    else
        InvalidateFully();
    if (manager) manager->Rehover();
}

void Widget::SetColorsRGBA(const int (*rgba)[4], int n) {
    // The table is replaced, not merged: exactly n entries remain, read from the array.
    colors.clear();
    for (int i = 0; i < n; ++i) colors.emplace_back(rgba[i][0], rgba[i][1], rgba[i][2], rgba[i][3]);
}

void Widget::SetColorsRGB(const int (*rgb)[3], int n) {
    colors.clear();
    for (int i = 0; i < n; ++i) colors.emplace_back(rgb[i][0], rgb[i][1], rgb[i][2]);
}

void Widget::SetColor(int i, const Color& c) {
    if (i < 0) return;
    // The table grows to fit, with black filling the gaps. A table of 2 set at index 5 gets black
    // at 2, 3 and 4. Negative indices are ignored.
    if (static_cast<size_t>(i) >= colors.size()) colors.resize(i + 1, Color::Black);
    colors[i] = c;
    Invalidate();
}

Color Widget::GetColorOr(int i, const Color& fallback) {
    if (i < 0 || static_cast<size_t>(i) >= colors.size()) return fallback;
    return colors[i];
}

const Color& Widget::GetColor(int i) {
    // Out-of-range indices return a reference to the shared Color::Black, never an element.
    if (i < 0 || static_cast<size_t>(i) >= colors.size()) return Color::Black;
    return colors[i];
}

void Widget::SetDisabled(bool d) {
    if (disabled == d) return;
    disabled = d;
    // A widget being disabled is dropped from the manager's records before it repaints.
    if (d && manager) manager->ForgetWidget(this);
    Invalidate();
    // A widget enabled under the pointer gets the last mouse move replayed, so it reacts without
    // waiting for the mouse to move.
    if (!d && manager) {
        Point pos = GetScreenPos();
        if (Rect(pos.x, pos.y, width, height).Contains(manager->lastMouseX, manager->lastMouseY))
            manager->ReplayMouseMove();
    }
}

void Widget::SetHandCursor(bool on) {
    // Does nothing when the widget has no manager or the manager has no host.
    if (manager && manager->GetHost()) manager->GetHost()->SetCursorKind(on ? 1 : 0);
}

void Widget::SetBounds(const Rect& r) { SetBounds(r.x, r.y, r.width, r.height); }

void Widget::SetBounds(int newX, int newY, int newWidth, int newHeight) {
    // The old area is repainted fully before the geometry changes, and the new area afterwards.
    // Identical bounds skip both.
    if (x == newX && y == newY && width == newWidth && height == newHeight) return;
    InvalidateFully();
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    Invalidate();
    if (manager) manager->Rehover();
}

void Widget::MoveTo(int newX, int newY) { SetBounds(newX, newY, width, height); }

bool Widget::TakesKeyboardFocus() { return wantsFocus; }

void Widget::DrawOverlayAt(Graphics* g, int) { DrawOverlay(g); }

void Widget::DrawOverlay(Graphics*) {}

void Widget::OnFocusGained() { hasFocus = true; }

void Widget::OnFocusLost() { hasFocus = false; }

void Widget::OnChar(wchar_t) {}

void Widget::OnKeyDown(int key) {
    if (key != kKeyTab || !manager) return;
    // Tab moves focus to tabNext and Shift+Tab to tabPrev; a null link leaves focus alone.
    Widget* target = manager->IsKeyDown(kKeyShift) ? tabPrev : tabNext;
    if (target) manager->SetFocusWidget(target);
}

void Widget::OnKeyUp(int) {}

void Widget::OnMouseEnter() {}

void Widget::OnMouseLeave() {}

void Widget::OnMouseMove(int, int) {}

void Widget::OnMouseDown(int, int, int, int) {}

namespace {
// Click code to (button, clicks): 3 middle, negative right, else left.
void DecodeClick(int clickCode, int& button, int& clicks) {
    // Code 3 is always a single middle click, never a left triple click. -2 gives button 1 with 2
    // clicks; 2 gives button 0 with 2 clicks.
    if (clickCode == 3) {
        button = 2;
        clicks = 1;
    } else if (clickCode < 0) {
        button = 1;
        clicks = -clickCode;
    } else {
        button = 0;
        clicks = clickCode;
    }
}
}  // namespace

void Widget::OnMouseDown(int mx, int my, int clickCode) {
    int button = 0;
    int clicks = 0;
    DecodeClick(clickCode, button, clicks);
    // Widgets that override only the four-argument form still receive clicks that arrive as codes.
    OnMouseDown(mx, my, button, clicks);
}

void Widget::OnMouseUp(int, int, int, int) {}

void Widget::OnMouseUp(int mx, int my, int clickCode) {
    // Both the two- and four-argument forms run, so overriding either one catches the release.
    OnMouseUp(mx, my);
    int button = 0;
    int clicks = 0;
    DecodeClick(clickCode, button, clicks);
    OnMouseUp(mx, my, button, clicks);
}

void Widget::OnMouseUp(int, int) {}

void Widget::OnMouseDrag(int, int) {}

void Widget::OnMouseWheel(int) {}

bool Widget::AcceptsMouseAt(int, int) { return true; }

bool Widget::ContainsPoint(int px, int py) { return GetBounds().Contains(px, py); }

Rect Widget::GetInnerRect() {
    // Starts from x and y, so the rectangle is in the parent's coordinates, shrunk by the insets
    // on each side.
    return Rect(x + insets.left, y + insets.top, width - insets.left - insets.right,
                height - insets.top - insets.bottom);
}

void Widget::DeferOverlay(int overlayPriority) {
    // Without a manager the request is dropped.
    if (manager) manager->DeferOverlay(this, overlayPriority);
}

}  // namespace Qorlu
