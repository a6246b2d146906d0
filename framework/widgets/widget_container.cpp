// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/widget_container.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/util/check.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

WidgetContainer::~WidgetContainer() {
    // Children are owned elsewhere; they must not point at a dead parent.
    for (Widget* child : children) {
        child->parent = nullptr;
        // The manager pointer is cleared as well as the parent.
        child->manager = nullptr;
    }
}

Rect WidgetContainer::GetBounds() { return Rect(x, y, width, height); }

bool WidgetContainer::Overlaps(WidgetContainer* other) {
    // Both bounds are in the parent's coordinates, so the test is meaningful only between
    // siblings.
    return !GetBounds().Intersection(other->GetBounds()).IsEmpty();
}

bool WidgetContainer::IsRoot() const {
    // A container is the root when it is itself its tree's manager.
    return manager != nullptr && static_cast<const WidgetContainer*>(manager) == this;
}

WidgetContainer::ChildList::iterator WidgetContainer::Find(Widget* w) {
    return std::find(children.begin(), children.end(), w);
}

bool WidgetContainer::HasChild(Widget* w) { return Find(w) != children.end(); }

void WidgetContainer::Extract(ChildList::iterator it) {
    // Each PassCursor marks a walk in progress over this list. A walk that points at the element
    // being erased is stepped past it first and flagged with movedOn, so it never holds an erased
    // iterator.
    for (PassCursor* pass = passes; pass; pass = pass->outer) {
        if (pass->at == it) {
            ++pass->at;
            pass->movedOn = true;
        }
    }
    children.erase(it);
}

void WidgetContainer::Settle(Widget* w, ChildList::iterator where) {
    while (where != children.end() && (*where)->zOrder < w->zOrder) ++where;
    while (where != children.begin() && (*std::prev(where))->zOrder > w->zOrder) --where;
    children.insert(where, w);
}

void WidgetContainer::AddChild(Widget* w) {
    // A null or already-present widget is ignored, so adding twice never duplicates it.
    if (!QORLU_CHECK(w != nullptr, "A widget to add is given.") || HasChild(w)) return;
    // It goes above every child with the same or a lower zOrder.
    auto above = std::find_if(children.begin(), children.end(), [w](Widget* c) { return c->zOrder > w->zOrder; });
    children.insert(above, w);
    w->manager = manager;
    w->parent = this;
    // Attaching, repainting and re-hovering happen only once the tree has a manager; otherwise
    // only the parent link is set.
    if (manager) {
        w->OnAttached(manager);
        w->InvalidateFully();
        manager->Rehover();
    }
    Invalidate();
}

void WidgetContainer::RemoveChild(Widget* w) {
    auto it = Find(w);
    if (it == children.end()) return;
    // The manager drops every reference to the widget before the link is cut, while the widget can
    // still reach it.
    if (WidgetManager* m = w->manager) {
        m->ForgetWidget(w);
        m->ForgetModalEntries(w);
        w->OnDetached(m);
        InvalidateChildFully(w);
        w->manager = nullptr;
        // OnDetached may have re-ordered the list.
        it = Find(w);
    }
    w->parent = nullptr;
    // If the lookup after OnDetached no longer finds the widget, nothing is erased.
    if (it != children.end()) Extract(it);
}

void WidgetContainer::ForgetWidget(Widget*) {}

void WidgetContainer::RemoveAllChildren(bool deleteThem, bool recursive) {
    while (!children.empty()) {
        // RemoveChild erases the front each time, so the loop ends. The child is deleted only
        // after removal, so its destructor finds no parent.
        Widget* child = children.front();
        if (recursive) child->RemoveAllChildren(deleteThem, true);
        RemoveChild(child);
        if (deleteThem) delete child;
    }
}

void WidgetContainer::SetFocusWidget(Widget*) {}

// Walks depth-first in list order, the order DrawTree paints in. Whichever of a and b is met first
// decides the result; if neither is found, the result is false.
bool WidgetContainer::DrawnBeforeWalk(Widget* a, Widget* b, bool& decided) {
    for (Widget* child : children) {
        if (child == a || child == b) {
            decided = true;
            return child == a;
        }
        bool result = child->DrawnBeforeWalk(a, b, decided);
        if (decided) return result;
    }
    return false;
}

bool WidgetContainer::IsDrawnBefore(Widget* a, Widget* b) {
    bool decided = false;
    return DrawnBeforeWalk(a, b, decided);
}

void WidgetContainer::MarkSubtreeDirty() {
    // Marks every descendant dirty, not just direct children.
    for (Widget* child : children) {
        child->dirty = true;
        child->MarkSubtreeDirty();
    }
}

void WidgetContainer::InvalidateAll() {
    Invalidate();
    MarkSubtreeDirty();
}

void WidgetContainer::FinishReorder(Widget* w) {
    w->OnStackOrderChanged();
    // What lies above or below it on screen has changed.
    w->Invalidate();
}

void WidgetContainer::RaiseToTop(Widget* w) {
    auto it = Find(w);
    if (it == children.end()) return;
    Extract(it);
    // Settling from the end still respects zOrder, so a widget never rises above children with a
    // higher zOrder.
    Settle(w, children.end());
    FinishReorder(w);
}

void WidgetContainer::LowerToBottom(Widget* w) {
    auto it = Find(w);
    if (it == children.end()) return;
    Extract(it);
    Settle(w, children.begin());
    FinishReorder(w);
}

void WidgetContainer::PlaceBelow(Widget* w, Widget* ref) {
    auto it = Find(w);
    if (it == children.end() || w == ref || !HasChild(ref)) return;
    Extract(it);
    // Settle may move the widget away from ref when their zOrders differ.
    Settle(w, Find(ref));
    FinishReorder(w);
}

void WidgetContainer::PlaceAbove(Widget* w, Widget* ref) {
    auto it = Find(w);
    if (it == children.end() || w == ref || !HasChild(ref)) return;
    Extract(it);
    // With unequal zOrders, the widget is shifted from just past ref to keep the list sorted.
    Settle(w, std::next(Find(ref)));
    FinishReorder(w);
}

Point WidgetContainer::GetScreenPos() {
    Point p(x, y);
    // Every ancestor's offset is added, the root's included.
    for (WidgetContainer* c = parent; c; c = c->parent) {
        p.x += c->x;
        p.y += c->y;
    }
    return p;
}

void WidgetContainer::Invalidate() {
    // The request climbs to the top; only a parentless container marks itself.
    if (parent)
        parent->InvalidateChild(static_cast<Widget*>(this));
    else
        dirty = true;
}

void WidgetContainer::InvalidateFully() {
    if (parent)
        parent->InvalidateChildFully(static_cast<Widget*>(this));
    else
        dirty = true;
}

void WidgetContainer::InvalidateChild(Widget* child) {
    // A child already dirty stops the climb, so repeated requests in a frame cost nothing.
    if (child->dirty) return;
    Invalidate();
    child->dirty = true;
    if (IsRoot()) InvalidateAtRoot(child);
}

// Top-level widgets are redrawn whole, one over the other, so whatever lies
// above a redrawn widget must be drawn again to stay on top of it.
void WidgetContainer::InvalidateAtRoot(Widget* child) {
    // A widget with alpha needs what lies under it repainted too, so it is invalidated fully.
    if (child->hasAlpha) {
        InvalidateChildFully(child);
        return;
    }
    auto it = Find(child);
    if (it == children.end()) return;
    for (++it; it != children.end(); ++it) {
        Widget* above = *it;
        // Visible siblings above that overlap the child are marked dirty so they are drawn again
        // over it.
        if (above->visible && above->Overlaps(child)) above->dirty = true;
    }
}

void WidgetContainer::InvalidateChildFully(Widget* child) {
    InvalidateFully();
    child->dirty = true;
    if (IsRoot()) InvalidateFullyAtRoot(child);
}

// The area under a see-through or vanishing widget must be repainted from
// below: down to the first opaque widget that covers it entirely.
void WidgetContainer::InvalidateFullyAtRoot(Widget* child) {
    auto at = Find(child);
    if (at == children.end()) return;
    // Only the part inside the root's own area is tested for cover.
    Rect area = child->GetBounds().Intersection(Rect(0, 0, width, height));
    // The walk goes downward from just below the child and stops at the first visible, opaque
    // sibling that covers the whole area.
    for (auto it = at; it != children.begin();) {
        Widget* below = *--it;
        if (!below->visible) continue;
        Rect b = below->GetBounds();
        // The area counts as covered when both its top-left and bottom-right pixels lie inside the
        // sibling.
        bool covers = !area.IsEmpty() && b.Contains(area.x, area.y) &&
                      b.Contains(area.x + area.width - 1, area.y + area.height - 1);
        if (!below->hasTransparencies && !below->hasAlpha && covers) {
            below->Invalidate();
            break;
        }
        // Siblings above the stopping point are repainted when they overlap the child.
        if (below->Overlaps(child)) below->Invalidate();
    }
    for (auto it = std::next(at); it != children.end(); ++it) {
        Widget* above = *it;
        if (above->visible && above->Overlaps(child)) above->Invalidate();
    }
}

void WidgetContainer::OnAttached(WidgetManager* m) {
    // The manager is handed down the whole subtree, each child before its own children.
    ForEachChildSafely([&](Widget* child) {
        child->manager = m;
        child->OnAttached(m);
        Invalidate();
    });
}

void WidgetContainer::OnDetached(WidgetManager* m) {
    ForEachChildSafely([&](Widget* child) {
        m->ForgetWidget(child);
        m->ForgetModalEntries(child);
        child->OnDetached(m);
        child->manager = nullptr;
    });
    // A detached container that was the manager's popup is cleared from it.
    if (m->popupWidget == this) m->popupWidget = nullptr;
}

void WidgetContainer::Update() { ++updateCount; }

void WidgetContainer::UpdateTree(TraversalFlags& tf) {
    const int savedAbove = tf.aboveFlags;
    const int savedBelow = tf.belowFlags;
    // flagsMod adjusts the flags for this subtree; they are restored afterwards so siblings are
    // unaffected.
    tf.aboveFlags = flagsMod.Apply(tf.aboveFlags);
    tf.belowFlags = flagsMod.Apply(tf.belowFlags);
    const int flags = tf.InForce();
    if (flags & WF_REDRAW_EACH_UPDATE) Invalidate();
    // Update runs at most once per manager update count, even if the tree is walked again in the
    // same update.
    if ((flags & WF_UPDATE) && manager && manager->GetUpdateCount() != lastUpdateCount) {
        lastUpdateCount = manager->GetUpdateCount();
        Update();
    }
    ForEachChildSafely([&](Widget* child) {
        // pastModal is not restored, so it stays set for every later sibling and their subtrees.
        if (manager && child == manager->baseModalWidget) tf.pastModal = true;
        child->UpdateTree(tf);
    });
    tf.aboveFlags = savedAbove;
    tf.belowFlags = savedBelow;
}

void WidgetContainer::UpdateSmooth(float) {}

void WidgetContainer::UpdateSmoothTree(TraversalFlags& tf, float fraction) {
    const int savedAbove = tf.aboveFlags;
    const int savedBelow = tf.belowFlags;
    tf.aboveFlags = flagsMod.Apply(tf.aboveFlags);
    tf.belowFlags = flagsMod.Apply(tf.belowFlags);
    const int flags = tf.InForce();
    if (flags & WF_REDRAW_EACH_UPDATE) Invalidate();
    if (flags & WF_UPDATE) UpdateSmooth(fraction);
    ForEachChildSafely([&](Widget* child) {
        if (manager && child == manager->baseModalWidget) tf.pastModal = true;
        child->UpdateSmoothTree(tf, fraction);
    });
    tf.aboveFlags = savedAbove;
    tf.belowFlags = savedBelow;
}

void WidgetContainer::Draw(Graphics*) {}

void WidgetContainer::DrawTree(TraversalFlags& tf, Graphics* g) {
    // Deferred overlays queued for this priority are drawn before this container.
    if (manager) manager->FlushDeferredOverlays(priority);
    const int savedAbove = tf.aboveFlags;
    const int savedBelow = tf.belowFlags;
    tf.aboveFlags = flagsMod.Apply(tf.aboveFlags);
    tf.belowFlags = flagsMod.Apply(tf.belowFlags);
    const int flags = tf.InForce();
    // Clipping to the container's own size also limits its children, which draw through copies of
    // g.
    if ((flags & WF_CLIP) && clipEnabled) g->ClipRect(0, 0, width, height);
    if (flags & WF_DRAW) {
        // The push and pop keep Draw's state changes from leaking into the children's drawing.
        g->PushState();
        Draw(g);
        g->PopState();
    }
    ForEachChildSafely([&](Widget* child) {
        if (manager && child == manager->baseModalWidget) tf.pastModal = true;
        if (!child->visible) return;
        Graphics childGraphics(*g);
        childGraphics.Translate(child->x, child->y);
        child->DrawTree(tf, &childGraphics);
        // dirty is cleared only after a child is drawn; hidden children keep their flag.
        child->dirty = false;
    });
    tf.aboveFlags = savedAbove;
    tf.belowFlags = savedBelow;
}

void WidgetContainer::SysColorsChangedTree() {
    // The container reacts first, then each child's subtree in list order.
    OnSysColorsChanged();
    ForEachChildSafely([](Widget* child) { child->SysColorsChangedTree(); });
}

void WidgetContainer::OnSysColorsChanged() {}

}  // namespace Qorlu
