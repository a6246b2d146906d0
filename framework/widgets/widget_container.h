// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything in the widget tree that holds children: the ordered child
// list, position, dirtiness and the update and draw passes.

#include <list>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Graphics;
class Widget;
class WidgetManager;

enum WidgetFlag {
    WF_UPDATE = 1,              // Update is called
    WF_REDRAW_EACH_UPDATE = 2,  // the widget invalidates itself at every update
    WF_DRAW = 4,                // Draw is called
    WF_CLIP = 8,                // drawing is clipped to the bounds (with clipEnabled)
    WF_MOUSE = 16,              // takes part in mouse hit-testing
    WF_FOCUS = 32,              // may keep the keyboard focus
};

struct FlagsMod {
    int addFlags = 0;
    int removeFlags = 0;

    constexpr FlagsMod() = default;
    constexpr FlagsMod(int add, int remove) : addFlags(add), removeFlags(remove) {}
    constexpr int Apply(int flags) const { return (flags | addFlags) & ~removeFlags; }
};

// Flags handed down a pass. Widgets drawn before the modal base use
// belowFlags; once the pass reaches the base (or when there is none) the
// aboveFlags are in force.
struct TraversalFlags {
    int aboveFlags = 0;
    int belowFlags = 0;
    bool pastModal = true;

    int InForce() const { return pastModal ? aboveFlags : belowFlags; }
};

class WidgetContainer {
public:
    WidgetContainer() = default;
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;
    virtual ~WidgetContainer();

    virtual Rect GetBounds();
    virtual bool Overlaps(WidgetContainer* other);
    virtual void AddChild(Widget* w);
    virtual void RemoveChild(Widget* w);
    virtual bool HasChild(Widget* w);
    virtual void ForgetWidget(Widget* w);
    virtual void RemoveAllChildren(bool deleteThem = false, bool recursive = false);
    virtual void SetFocusWidget(Widget* w);
    virtual bool IsDrawnBefore(Widget* a, Widget* b);
    virtual void InvalidateAll();
    virtual void RaiseToTop(Widget* w);
    virtual void LowerToBottom(Widget* w);
    virtual void PlaceBelow(Widget* w, Widget* ref);
    virtual void PlaceAbove(Widget* w, Widget* ref);
    virtual Point GetScreenPos();
    virtual void InvalidateChild(Widget* child);
    virtual void Invalidate();
    virtual void InvalidateChildFully(Widget* child);
    virtual void InvalidateFully();
    virtual void OnAttached(WidgetManager* m);
    virtual void OnDetached(WidgetManager* m);
    virtual void Update();
    virtual void UpdateTree(TraversalFlags& tf);
    virtual void UpdateSmooth(float fraction);
    virtual void UpdateSmoothTree(TraversalFlags& tf, float fraction);
    virtual void Draw(Graphics* g);
    virtual void DrawTree(TraversalFlags& tf, Graphics* g);
    virtual void SysColorsChangedTree();
    virtual void OnSysColorsChanged();

    using ChildList = std::list<Widget*>;

    ChildList children;                 // bottom first, sorted ascending by zOrder
    WidgetManager* manager = nullptr;   // null while not attached
    WidgetContainer* parent = nullptr;  // the manager for top-level widgets
    int lastUpdateCount = 0;            // manager's update count at the last Update
    int updateCount = 0;
    bool dirty = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // see-through parts: what lies below is redrawn with it
    bool clipEnabled = true;
    FlagsMod flagsMod;  // applied to this widget and its subtree
    int priority = 0;   // deferred overlays below it are drawn before it
    int zOrder = 0;

protected:
    // A pass over the children that survives children being removed or moved
    // while it runs: such changes step every running pass's cursor past the
    // child first. Passes nest (a modal loop inside an update), so the
    // cursors form a chain.
    struct PassCursor {
        ChildList::iterator at;
        bool movedOn = false;
        PassCursor* outer = nullptr;
    };
    template <typename Visit>
    void ForEachChildSafely(Visit visit);

    ChildList::iterator Find(Widget* w);
    bool IsRoot() const;

private:
    // Takes `w` out of the list (stepping running passes past it); the list
    // must then receive it again through Settle.
    void Extract(ChildList::iterator it);
    // Inserts `w` at `where`, walked forward past smaller and backward past
    // greater zOrders so that the list stays sorted.
    void Settle(Widget* w, ChildList::iterator where);
    void FinishReorder(Widget* w);

    bool DrawnBeforeWalk(Widget* a, Widget* b, bool& decided);
    void MarkSubtreeDirty();
    void InvalidateAtRoot(Widget* child);
    void InvalidateFullyAtRoot(Widget* child);

    PassCursor* passes = nullptr;
};

template <typename Visit>
void WidgetContainer::ForEachChildSafely(Visit visit) {
    PassCursor cursor;
    cursor.at = children.begin();
    cursor.outer = passes;
    passes = &cursor;
    while (cursor.at != children.end()) {
        Widget* child = *cursor.at;
        cursor.movedOn = false;
        visit(child);
        if (!cursor.movedOn) ++cursor.at;
    }
    passes = cursor.outer;
}

}  // namespace Qorlu
