// SPDX-License-Identifier: GPL-3.0-or-later
// The draw pass: only dirty top-level widgets, deferred overlays by priority.

#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/memory_image.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

class WidgetDrawTest : public ::testing::Test, public ManagerFixture {
protected:
    // The manager is given an 800 x 600 screen image to draw into.
    WidgetDrawTest() {
        screen.Create(800, 600);
        manager.SetScreenImage(&screen);
    }
    // Add keeps ownership in owned and attaches the widget to the manager unless a parent is
    // given. The priority is the widget's draw priority.
    LoggingWidget* Add(const std::string& name, const Rect& r, int drawPriority = 0,
                       WidgetContainer* parent = nullptr) {
        owned.push_back(std::make_unique<LoggingWidget>(name, &log, r));
        owned.back()->priority = drawPriority;
        (parent ? parent : &manager)->AddChild(owned.back().get());
        return owned.back().get();
    }
    MemoryImage screen;
    std::vector<std::unique_ptr<LoggingWidget>> owned;
};

// Widgets draw in the order they were added. Before c (priority 3) draws, the overlays queued
// below 3 are drawn: the two at 1, in the order deferred. Overlays at 2 and 5 wait until after the
// last widget and are then drawn in priority order, which empties the queue.
TEST_F(WidgetDrawTest, OverlaysAreDrawnByPriorityBeforeWidgetsOfHigherPriority) {
    LoggingWidget* a = Add("a", Rect(0, 0, 10, 10));
    LoggingWidget* b = Add("b", Rect(20, 0, 10, 10));
    LoggingWidget* c = Add("c", Rect(40, 0, 10, 10), 3);
    LoggingWidget* d = Add("d", Rect(60, 0, 10, 10));
    a->onDraw = [a] { a->DeferOverlay(5); };
    b->onDraw = [b, a] {
        b->DeferOverlay(1);
        a->DeferOverlay(1);  // equal priority: in the order deferred
    };
    d->onDraw = [d] { d->DeferOverlay(2); };
    (void)c;
    log.clear();
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(log, (Log{"a draw", "b draw", "b overlay", "a overlay", "c draw", "d draw", "d overlay", "a overlay"}));
    EXPECT_TRUE(manager.deferredOverlays.empty());
}

// The first pass draws everything and returns true. A pass with nothing dirty returns false and
// draws nothing. A dirty child redraws its whole top-level widget and its children. Apart, drawn
// alone, does not overlap board, and hidden never draws.
TEST_F(WidgetDrawTest, OnlyDirtyVisibleTopLevelWidgetsAreDrawnWithTheirChildren) {
    LoggingWidget* board = Add("board", Rect(0, 0, 400, 300));
    Add("child", Rect(10, 10, 50, 50), 0, board);
    LoggingWidget* apart = Add("apart", Rect(500, 0, 100, 100));
    LoggingWidget* hidden = Add("hidden", Rect(500, 400, 100, 100));
    hidden->SetVisible(false);
    EXPECT_TRUE(manager.DrawScreen());
    log.clear();
    EXPECT_FALSE(manager.DrawScreen()) << "nothing dirty, nothing drawn";
    EXPECT_TRUE(log.empty());

    apart->Invalidate();
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(log, (Log{"apart draw"}));
    log.clear();
    board->children.front()->Invalidate();
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_EQ(log, (Log{"board draw", "child draw"}));
}

TEST_F(WidgetDrawTest, RemovingTheDrawFlagSilencesTheWholeSubtree) {
    LoggingWidget* board = Add("board", Rect(0, 0, 400, 300));
    Add("child", Rect(10, 10, 50, 50), 0, board);
    // Taking WF_DRAW from the parent stops the child drawing too.
    board->flagsMod = FlagsMod(0, WF_DRAW);
    log.clear();
    manager.DrawScreen();
    EXPECT_EQ(log, (Log{}));
    board->flagsMod = FlagsMod(0, 0);
    board->children.front()->flagsMod = FlagsMod(0, WF_DRAW);
    // Giving the flag back alone does not queue a redraw, so InvalidateAll marks board again.
    // Board draws, but its child, which now lacks the flag, does not.
    board->InvalidateAll();
    manager.DrawScreen();
    EXPECT_EQ(log, (Log{"board draw"}));
}

}  // namespace
}  // namespace Qorlu::Testing
