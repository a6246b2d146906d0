// SPDX-License-Identifier: GPL-3.0-or-later
// Child order, passes that survive changes to the tree, and invalidation.

#include <gtest/gtest.h>

#include <memory>

#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// Widgets here belong to each test's unique_ptrs and are attached by hand.
class WidgetTreeTest : public ::testing::Test, public ManagerFixture {
protected:
    // Returns an unattached widget with the given zOrder. Destroying it later takes it out of
    // whatever tree it joined.
    std::unique_ptr<LoggingWidget> Make(const std::string& name, const Rect& r = Rect(0, 0, 10, 10), int z = 0) {
        auto w = std::make_unique<LoggingWidget>(name, &log, r);
        w->zOrder = z;
        return w;
    }
    // Lists the children in stored order, from the bottom of the stack to the top.
    std::vector<std::string> Order(WidgetContainer& c) {
        std::vector<std::string> names;
        for (Widget* w : c.children) names.push_back(static_cast<LoggingWidget*>(w)->name);
        return names;
    }
};

// Children sort by zOrder ascending, and equal values keep the order they were added in: d (-1),
// then a and c (0), then b and e (5). Adding a child twice leaves one entry.
TEST_F(WidgetTreeTest, ChildrenStaySortedByZOrderWithLaterOnesAboveTheirEquals) {
    auto a = Make("a", {}, 0), b = Make("b", {}, 5), c = Make("c", {}, 0), d = Make("d", {}, -1), e = Make("e", {}, 5);
    for (auto* w : {a.get(), b.get(), c.get(), d.get(), e.get()}) manager.AddChild(w);
    manager.AddChild(a.get());  // twice: ignored
    EXPECT_EQ(Order(manager), (std::vector<std::string>{"d", "a", "c", "b", "e"}));
    EXPECT_EQ(a->manager, &manager);
    EXPECT_EQ(a->parent, &manager);
}

// The cases run in sequence on one tree, each starting from the previous order. A move that would
// break zOrder stops at the edge of the widget's band. So b placed above top (zOrder 9) ends just
// below it, and top placed below a stays last.
TEST_F(WidgetTreeTest, ReorderingRespectsZOrder) {
    auto a = Make("a"), b = Make("b"), c = Make("c"), top = Make("top", {}, 9);
    for (auto* w : {a.get(), b.get(), c.get(), top.get()}) manager.AddChild(w);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    } cases[] = {
        {"raise stays below higher zOrder", [&] { manager.RaiseToTop(a.get()); }, {"b", "c", "a", "top"}},
        {"lower", [&] { manager.LowerToBottom(c.get()); }, {"c", "b", "a", "top"}},
        {"place above", [&] { manager.PlaceAbove(c.get(), b.get()); }, {"b", "c", "a", "top"}},
        {"place below", [&] { manager.PlaceBelow(a.get(), b.get()); }, {"a", "b", "c", "top"}},
        {"place above a higher zOrder walks back",
         [&] { manager.PlaceAbove(b.get(), top.get()); },
         {"a", "c", "b", "top"}},
        {"place below a lower zOrder walks forward",
         [&] { manager.PlaceBelow(top.get(), a.get()); },
         {"a", "c", "b", "top"}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Order(manager), c.expected) << c.what;
    }
}

// A removes itself while being updated, and b and c must still be updated after it.
TEST_F(WidgetTreeTest, RemovingTheVisitedChildDuringUpdateSkipsNoSibling) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto* w : {a.get(), b.get(), c.get()}) manager.AddChild(w);
    a->onUpdate = [&] { manager.RemoveChild(a.get()); };
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"a update", "b update", "c update"}));
}

// B is removed before its turn, so the pass skips it and still reaches c.
TEST_F(WidgetTreeTest, RemovingALaterChildDuringUpdateKeepsItFromBeingVisited) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto* w : {a.get(), b.get(), c.get()}) manager.AddChild(w);
    a->onUpdate = [&] { manager.RemoveChild(b.get()); };
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"a update", "c update"}));
}

// Raising a moves it behind c, yet the pass must not visit it again.
TEST_F(WidgetTreeTest, AWidgetRaisedDuringUpdateIsUpdatedOnce) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto* w : {a.get(), b.get(), c.get()}) manager.AddChild(w);
    a->onUpdate = [&] { manager.RaiseToTop(a.get()); };
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"a update", "b update", "c update"}));
    EXPECT_EQ(Order(manager), (std::vector<std::string>{"b", "c", "a"}));
}

// The outer pass updates a, whose hook runs a nested pass: a again (the hook returns at once),
// then b, then c, which removes a. The expected log holds no second b or c. So once the nested
// pass returns, the outer pass updates nothing more.
TEST_F(WidgetTreeTest, ANestedUpdatePassMayRemoveTheChildTheOuterPassVisits) {
    // A modal loop run from inside an update: its pass removes the child the
    // outer pass is visiting; the outer pass must step past it safely.
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto* w : {a.get(), b.get(), c.get()}) manager.AddChild(w);
    bool nested = false;
    a->onUpdate = [&] {
        if (nested) return;
        nested = true;
        manager.UpdateFrame();
    };
    c->onUpdate = [&] {
        if (nested) manager.RemoveChild(a.get());
    };
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"a update", "a update", "b update", "c update"}));
    EXPECT_EQ(Order(manager), (std::vector<std::string>{"b", "c"}));
}

// Frozen clears WF_UPDATE through its own flagsMod, so it is never updated. While modal is the
// base, its mod clears WF_UPDATE for the widgets below it, so only modal runs. Once it is removed,
// a runs again.
TEST_F(WidgetTreeTest, FlagsModAndModalityDecideWhoIsUpdated) {
    auto a = Make("a"), modal = Make("modal"), frozen = Make("frozen");
    frozen->flagsMod = FlagsMod(0, WF_UPDATE);
    for (auto* w : {a.get(), frozen.get(), modal.get()}) manager.AddChild(w);
    manager.AddModalBase(modal.get(), FlagsMod(0, WF_UPDATE));
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"modal update"}));
    manager.RemoveModalBase(modal.get());
    log.clear();
    manager.UpdateFrame();
    EXPECT_EQ(log, (Log{"a update", "modal update"}));
}

TEST_F(WidgetTreeTest, InvalidationMarksOverlappingWidgetsAbove) {
    auto below = Make("below", {0, 0, 100, 100}), w = Make("w", {10, 10, 20, 20}),
         aboveOverlapping = Make("over", {25, 25, 20, 20}), aboveApart = Make("apart", {200, 200, 20, 20}),
         aboveHidden = Make("hidden", {10, 10, 20, 20});
    aboveHidden->visible = false;
    for (auto* x : {below.get(), w.get(), aboveOverlapping.get(), aboveApart.get(), aboveHidden.get()})
        manager.AddChild(x);
    // All flags are cleared after the adds, so only Invalidate can set them.
    for (Widget* x : manager.children) x->dirty = false;
    manager.dirty = false;

    // W spans 10 to 30 on both axes. Over starts at 25 and overlaps it, apart starts at 200 and
    // does not, and hidden overlaps but is not visible.
    w->Invalidate();
    EXPECT_TRUE(manager.dirty);
    EXPECT_TRUE(w->dirty);
    EXPECT_TRUE(aboveOverlapping->dirty);
    EXPECT_FALSE(aboveApart->dirty);
    EXPECT_FALSE(aboveHidden->dirty);
    EXPECT_FALSE(below->dirty) << "an opaque widget needs nothing below it redrawn";
}

TEST_F(WidgetTreeTest, FullInvalidationRedrawsBelowDownToAnOpaqueCover) {
    auto bottom = Make("bottom", {0, 0, 800, 600}), cover = Make("cover", {0, 0, 100, 100}),
         seeThrough = Make("glass", {0, 0, 100, 100}), w = Make("w", {10, 10, 20, 20});
    seeThrough->hasTransparencies = true;
    for (auto* x : {bottom.get(), cover.get(), seeThrough.get(), w.get()}) manager.AddChild(x);
    for (Widget* x : manager.children) x->dirty = false;

    // The walk goes down from w. Glass has transparencies and is dirtied. Cover is opaque and
    // covers the area, so it is dirtied and the walk ends there.
    w->InvalidateFully();
    EXPECT_TRUE(seeThrough->dirty);
    EXPECT_TRUE(cover->dirty);
    EXPECT_FALSE(bottom->dirty) << "the walk ends at the opaque widget covering the area";
}

// Invalidating child dirties board and the manager above it, and the next UpdateFrame returns
// true.
TEST_F(WidgetTreeTest, InvalidatingANestedWidgetDirtiesItsTopLevelAncestor) {
    auto board = Make("board", {0, 0, 800, 600}), child = Make("child", {5, 5, 10, 10});
    board->AddChild(child.get());
    manager.AddChild(board.get());
    board->dirty = child->dirty = manager.dirty = false;
    child->Invalidate();
    EXPECT_TRUE(child->dirty);
    EXPECT_TRUE(board->dirty);
    EXPECT_TRUE(manager.dirty);
    EXPECT_TRUE(manager.UpdateFrame());
}

// The child's screen position adds board's origin to its own: (100 + 5, 50 + 7). Later sits above
// board, so child, inside board, is drawn before it.
TEST_F(WidgetTreeTest, ScreenPositionAndDrawOrderFollowTheTree) {
    auto board = Make("board", {100, 50, 400, 300}), child = Make("child", {5, 7, 10, 10}),
         later = Make("later", {0, 0, 10, 10});
    board->AddChild(child.get());
    manager.AddChild(board.get());
    manager.AddChild(later.get());
    EXPECT_EQ(child->GetScreenPos(), Point(105, 57));
    EXPECT_TRUE(manager.IsDrawnBefore(child.get(), later.get()));
    EXPECT_FALSE(manager.IsDrawnBefore(later.get(), child.get()));
}

// Zero counts as one digit and the largest int, 2147483647, as ten.
TEST_F(WidgetTreeTest, CountsDecimalDigits) {
    Widget w;
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {2147483647, 10}};
    for (auto [n, digits] : cases) EXPECT_EQ(w.CountDecimalDigits(n), digits) << n;
}

// Setting index 2 grows the table to three entries. Unset and out-of-range entries read as black,
// or as the fallback passed to GetColorOr.
TEST_F(WidgetTreeTest, ColourTableGrowsAndFallsBack) {
    Widget w;
    w.SetColor(2, Color(1, 2, 3));
    ASSERT_EQ(w.colors.size(), 3u);
    EXPECT_EQ(w.GetColor(0), Color::Black);
    EXPECT_EQ(w.GetColor(2), Color(1, 2, 3));
    EXPECT_EQ(w.GetColor(7), Color::Black);
    EXPECT_EQ(w.GetColorOr(7, Color(9, 9, 9)), Color(9, 9, 9));
}

// B is added last over the same area, so the move hovers it. Destroying b must clear both the
// hover and the focus that pointed at it.
TEST_F(WidgetTreeTest, DeletingAnAttachedWidgetTakesItOutOfTheTree) {
    auto a = Make("a", {0, 0, 50, 50});
    auto b = Make("b", {0, 0, 50, 50});
    manager.AddChild(a.get());
    manager.AddChild(b.get());
    manager.OnMousePosition(10, 10);
    manager.SetFocusWidget(b.get());
    b.reset();
    EXPECT_EQ(Order(manager), (std::vector<std::string>{"a"}));
    EXPECT_EQ(manager.focusWidget, nullptr);
    EXPECT_EQ(manager.overWidget, nullptr);
}

}  // namespace
}  // namespace Qorlu::Testing
