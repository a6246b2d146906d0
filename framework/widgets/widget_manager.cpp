// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/widget_manager.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_host.h"

namespace Qorlu {

// The root points manager at itself, as attached widgets point at it.
WidgetManager::WidgetManager(WidgetHost* widgetHost) : host(widgetHost) { manager = this; }

// Children are detached but not deleted; their owners delete them.
WidgetManager::~WidgetManager() { RemoveAllChildren(false, false); }

void WidgetManager::SetMouseMapping(const Rect& source, const Rect& dest) {
    mouseSourceRect = source;
    mouseDestRect = dest;
    // The manager spans the game area plus a margin equal to its offset on each side: dest {x 80,
    // width 640} gives width 800.
    width = dest.width + 2 * dest.x;
    height = dest.height + 2 * dest.y;
}

namespace {
// Division rounding toward negative infinity, where C++ truncates toward zero: -7 / 2 gives -4,
// not -3.
int FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<int>(q);
}
}  // namespace

Point WidgetManager::MapMouse(int windowX, int windowY) const {
    const Rect& s = mouseSourceRect;
    const Rect& d = mouseDestRect;
    // An empty source rectangle passes window coordinates through unchanged, which also keeps
    // FloorDiv from dividing by zero.
    if (s.width <= 0 || s.height <= 0) return Point(windowX, windowY);
    // The product is taken in 64 bits: source {x 100, width 1600} onto dest {x 0, width 800} maps
    // window x 99 to floor(-800 / 1600) = -1, where truncation would give 0.
    return Point(d.x + FloorDiv(static_cast<long long>(windowX - s.x) * d.width, s.width),
                 d.y + FloorDiv(static_cast<long long>(windowY - s.y) * d.height, s.height));
}

// --- Passes ------------------------------------------------------------------

TraversalFlags WidgetManager::MakeTraversalFlags() const {
    // Without application focus the lost-focus modification comes first; the below-modal one is
    // then stacked on it for belowFlags.
    int flags = appHasFocus ? widgetFlags : lostFocusFlagsMod.Apply(widgetFlags);
    TraversalFlags tf;
    tf.aboveFlags = flags;
    tf.belowFlags = belowModalFlagsMod.Apply(flags);
    tf.pastModal = baseModalWidget == nullptr;
    return tf;
}

bool WidgetManager::UpdateFrame() {
    TraversalFlags tf = MakeTraversalFlags();
    ++managerUpdateCount;
    lastUpdateCount = managerUpdateCount;
    ForEachChildSafely([&](Widget* child) {
        // Children run bottom first, so the base and everything after it, which lie above it, get
        // aboveFlags; those before it get belowFlags.
        if (child == baseModalWidget) tf.pastModal = true;
        child->UpdateTree(tf);
    });
    return dirty;
}

bool WidgetManager::UpdateFrameSmooth(float fraction) {
    TraversalFlags tf = MakeTraversalFlags();
    ForEachChildSafely([&](Widget* child) {
        if (child == baseModalWidget) tf.pastModal = true;
        child->UpdateSmoothTree(tf, fraction);
    });
    return dirty;
}

bool WidgetManager::DrawScreen() {
    TraversalFlags tf = MakeTraversalFlags();
    deferredOverlays.clear();
    minDeferredOverlayPriority = INT_MAX;
    if (!screenImage) return false;

    Graphics g(screenImage);
    currentGraphics = &g;
    bool drewSomething = false;
    bool anyDirty = std::any_of(children.begin(), children.end(), [](Widget* w) { return w->dirty; });
    if (anyDirty) {
        // Game coordinates include the destination offset; shifting by its negative puts dest.x at
        // image x 0, so a child at x 80 with dest.x 80 draws at the left edge.
        g.Translate(-mouseDestRect.x, -mouseDestRect.y);
        ForEachChildSafely([&](Widget* child) {
            if (child == baseModalWidget) tf.pastModal = true;
            // An invisible child keeps its dirty mark and is drawn once it is both dirty and
            // visible.
            if (!child->dirty || !child->visible) return;
            Graphics childGraphics(g);
            childGraphics.Translate(child->x, child->y);
            child->DrawTree(tf, &childGraphics);
            child->dirty = false;
            drewSomething = true;
        });
    }
    if (!deferredOverlays.empty()) drewSomething = true;
    while (!deferredOverlays.empty()) DrawLowestOverlays();
    currentGraphics = nullptr;
    dirty = false;
    return drewSomething;
}

void WidgetManager::DeferOverlay(Widget* w, int overlayPriority) {
    deferredOverlays.emplace_back(w, overlayPriority);
    minDeferredOverlayPriority = std::min(minDeferredOverlayPriority, overlayPriority);
}

void WidgetManager::DrawOverlay(Widget* w, int overlayPriority) {
    if (!screenImage) return;
    Graphics g(screenImage);
    g.Translate(-mouseDestRect.x, -mouseDestRect.y);
    // The screen position, so that overlays of nested widgets land on them.
    Point pos = w->GetScreenPos();
    g.Translate(pos.x, pos.y);
    w->DrawOverlayAt(&g, overlayPriority);
}

void WidgetManager::FlushDeferredOverlays(int limit) {
    while (!deferredOverlays.empty() && minDeferredOverlayPriority < limit) DrawLowestOverlays();
}

// Draws, in the order they were deferred, the overlays of the lowest waiting
// priority (an overlay may defer further ones while it draws).
void WidgetManager::DrawLowestOverlays() {
    const int current = minDeferredOverlayPriority;
    // The entries of the current priority move to the end in deferral order: (A,2),(B,1),(C,1)
    // gives due B then C, and A remains with minimum 2.
    auto split = std::stable_partition(deferredOverlays.begin(), deferredOverlays.end(),
                                       [current](const auto& entry) { return entry.second != current; });
    // Copied out before drawing because DrawOverlay can reach DeferOverlay, which appends to
    // deferredOverlays and would invalidate iterators into it.
    std::vector<std::pair<Widget*, int>> due(split, deferredOverlays.end());
    deferredOverlays.erase(split, deferredOverlays.end());
    minDeferredOverlayPriority = INT_MAX;
    for (const auto& entry : deferredOverlays)
        minDeferredOverlayPriority = std::min(minDeferredOverlayPriority, entry.second);
    for (const auto& [w, p] : due) DrawOverlay(w, p);
}

// --- Forgetting --------------------------------------------------------------

void WidgetManager::ForgetWidget(Widget* w) {
    // Each reference is cleared before its handler runs, so a handler reaching the manager no
    // longer sees the widget in that role.
    if (w == overWidget) {
        overWidget = nullptr;
        Leave(w);
    }
    if (w == pressedWidget) {
        pressedWidget = nullptr;
        SendPendingMouseUps(w);
        downButtons = 0;
    }
    if (w == focusWidget) {
        focusWidget = nullptr;
        w->OnFocusLost();
    }
    if (w == baseModalWidget) baseModalWidget = nullptr;
    if (w == ctrlTabWidget) ctrlTabWidget = nullptr;
    std::erase_if(deferredOverlays, [w](const auto& entry) { return entry.first == w; });
}

void WidgetManager::ForgetModalEntries(Widget* w) {
    // A modal level whose widget leaves the tree ends with it; otherwise the
    // widgets below would stay cut off from the mouse.
    if (!modalStack.empty() && modalStack.back().modalWidget == w) RemoveModalBase(w);
    // Entries deeper in the stack keep their level but lose their references to the widget;
    // RemoveModalBase later pops a level with a null previousBase together with the one above it.
    for (ModalEntry& entry : modalStack) {
        if (entry.modalWidget == w) entry.modalWidget = nullptr;
        if (entry.previousBase == w) entry.previousBase = nullptr;
        if (entry.previousFocus == w) entry.previousFocus = nullptr;
    }
}

// --- Focus -------------------------------------------------------------------

void WidgetManager::SetFocusWidget(Widget* w) {
    if (w == focusWidget) return;
    Widget* old = focusWidget;
    // Focus is cleared before OnFocusLost, so the losing widget's handler already sees no focus
    // widget.
    focusWidget = nullptr;
    if (old) old->OnFocusLost();
    if (w && w->manager == this) {
        focusWidget = w;
        if (appHasFocus) w->OnFocusGained();
    }
}

void WidgetManager::OnAppFocusGained() {
    appHasFocus = true;
    if (focusWidget) focusWidget->OnFocusGained();
}

void WidgetManager::OnAppFocusLost() {
    actualDownButtons = 0;
    // Each held key gets an OnKeyUp, sent while appHasFocus is still true; downButtons and
    // pressedWidget are left as they are.
    for (int key = 0; key < kKeyCount; ++key)
        if (keyDown[key]) OnKeyUp(key);
    appHasFocus = false;
    if (focusWidget) focusWidget->OnFocusLost();
}

// --- Modality ----------------------------------------------------------------

void WidgetManager::AddModalBase(Widget* w) { AddModalBase(w, defaultBelowModalFlagsMod); }

void WidgetManager::AddModalBase(Widget* w, const FlagsMod& below) {
    modalStack.push_back(ModalEntry{w, baseModalWidget, focusWidget, belowModalFlagsMod});
    SetBaseModal(w, below);
}

void WidgetManager::SetBaseModal(Widget* w, const FlagsMod& below) {
    baseModalWidget = w;
    belowModalFlagsMod = below;
    // Hover and press are dropped only when the below modification takes the mouse away; widgets
    // drawn before w lie below it.
    if (below.removeFlags & WF_MOUSE) {
        if (overWidget && IsDrawnBefore(overWidget, w)) {
            Widget* old = overWidget;
            overWidget = nullptr;
            Leave(old);
        }
        if (pressedWidget && IsDrawnBefore(pressedWidget, w)) ReleasePressedWidget();
    }
    if ((below.removeFlags & WF_FOCUS) && focusWidget && IsDrawnBefore(focusWidget, w)) {
        Widget* old = focusWidget;
        focusWidget = nullptr;
        old->OnFocusLost();
    }
}

void WidgetManager::RemoveModalBase(Widget* w) {
    if (modalStack.empty() || modalStack.back().modalWidget != w) return;
    while (!modalStack.empty()) {
        ModalEntry entry = modalStack.back();
        modalStack.pop_back();
        baseModalWidget = entry.previousBase;
        belowModalFlagsMod = entry.previousBelowFlagsMod;
        // Saved focus comes back only when nothing holds focus now, so focus given inside the
        // modal level is kept.
        if (!focusWidget && entry.previousFocus) SetFocusWidget(entry.previousFocus);
        // Levels whose base vanished meanwhile are popped together with this one.
        if (entry.previousBase) break;
    }
}

// --- Hit-testing -------------------------------------------------------------

Widget* WidgetManager::GetWidgetAt(int px, int py, int* wx, int* wy) {
    int flags = appHasFocus ? widgetFlags : lostFocusFlagsMod.Apply(widgetFlags);
    bool belowModal = false;
    int hitX = 0;
    int hitY = 0;
    Widget* hit = HitTest(this, flagsMod.Apply(flags), belowModal, px, py, &hitX, &hitY);
    if (wx) *wx = hitX;
    if (wy) *wy = hitY;
    // A disabled widget swallows the mouse without receiving it.
    if (hit && hit->disabled) return nullptr;
    return hit;
}

Widget* WidgetManager::HitTest(WidgetContainer* container, int flags, bool& belowModal, int px, int py, int* wx,
                               int* wy) {
    // Children are tested from the top down, the reverse of drawing order, so the first hit is the
    // topmost.
    for (auto it = container->children.rbegin(); it != container->children.rend(); ++it) {
        Widget* child = *it;
        int childFlags = child->flagsMod.Apply(flags);
        if (belowModal) childFlags = belowModalFlagsMod.Apply(childFlags);
        if ((childFlags & WF_MOUSE) && child->visible) {
            int cx = px - child->x;
            int cy = py - child->y;
            // Descendants are tried before the child itself; belowModal is shared by reference, so
            // passing the base deep inside one subtree marks everything tested afterwards as
            // below.
            if (Widget* inner = HitTest(child, childFlags, belowModal, cx, cy, wx, wy)) return inner;
            if (child->mouseVisible && child->GetInnerRect().Contains(px, py) && child->AcceptsMouseAt(cx, cy)) {
                *wx = cx;
                *wy = cy;
                return child;
            }
        }
        // The base itself is tested with the flags above it; only what is checked after it counts
        // as below.
        if (child == baseModalWidget) belowModal = true;
    }
    return nullptr;
}

}  // namespace Qorlu
