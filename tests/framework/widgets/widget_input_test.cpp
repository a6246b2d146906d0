// SPDX-License-Identifier: GPL-3.0-or-later
// Hit-testing, hover, press, drag, focus, keyboard and modality.

#include <gtest/gtest.h>

#include <memory>

#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// Each test gets a fresh manager, host and log from ManagerFixture. The manager is only given raw
// pointers, so owned keeps the widgets made through Add alive.
class WidgetInputTest : public ::testing::Test, public ManagerFixture {
protected:
    // Creates a logging widget at r and attaches it to parent, or to the manager when parent is
    // null. The returned pointer stays valid while owned holds the widget.
    LoggingWidget* Add(const std::string& name, const Rect& r, WidgetContainer* parent = nullptr) {
        owned.push_back(std::make_unique<LoggingWidget>(name, &log, r));
        (parent ? parent : &manager)->AddChild(owned.back().get());
        return owned.back().get();
    }
    // Returns the name of the widget at a game-space point, or "none" when nothing takes the
    // point. When given, wx and wy receive the point in that widget's own coordinates. The cast
    // relies on every widget in these tests being a LoggingWidget.
    std::string HitName(int px, int py, int* wx = nullptr, int* wy = nullptr) {
        int hx = 0, hy = 0;
        Widget* w = manager.GetWidgetAt(px, py, &hx, &hy);
        if (wx) *wx = hx;
        if (wy) *wy = hy;
        return w ? static_cast<LoggingWidget*>(w)->name : "none";
    }
    std::vector<std::unique_ptr<LoggingWidget>> owned;
};

// Bottom spans (0,0) to (100,100) and top spans (10,10) to (60,60), so the probe at (20,20) lies
// in both. In the refusal case the probe is at local x 10 in top, below acceptFromX 30, so bottom
// gets it. A disabled top ends the search with no widget.
TEST_F(WidgetInputTest, HitTestingHonoursStackFlagsAndWidgetState) {
    struct Case {
        const char* what;
        std::function<void(LoggingWidget* bottom, LoggingWidget* top)> setup;
        std::string expected;
    } cases[] = {
        {"topmost wins", [](auto*, auto*) {}, "top"},
        {"hidden is skipped", [](auto*, auto* t) { t->visible = false; }, "bottom"},
        {"no mouse flag is skipped", [](auto*, auto* t) { t->flagsMod = FlagsMod(0, WF_MOUSE); }, "bottom"},
        {"mouse-invisible lets clicks through", [](auto*, auto* t) { t->mouseVisible = false; }, "bottom"},
        {"disabled swallows the click", [](auto*, auto* t) { t->disabled = true; }, "none"},
        {"refusing the point passes it below", [](auto*, auto* t) { t->acceptFromX = 30; }, "bottom"},
        {"insets shrink the hit area", [](auto*, auto* t) { t->insets = Insets(15, 0, 0, 0); }, "bottom"},
        {"equal zOrder added later is hit first", [](auto*, auto*) {}, "top"},
        {"a higher zOrder is above", [](auto* b, auto*) { b->zOrder = 1; }, "bottom"},
    };
    for (const Case& c : cases) {
        owned.clear();
        // Both widgets are locals of the loop body, and destroying an attached widget takes it out
        // of the tree, so every case starts with an empty manager.
        auto bottom = std::make_unique<LoggingWidget>("bottom", &log, Rect(0, 0, 100, 100));
        auto top = std::make_unique<LoggingWidget>("top", &log, Rect(10, 10, 50, 50));
        c.setup(bottom.get(), top.get());
        manager.AddChild(bottom.get());
        // Top is added second, so at equal zOrder it sits above bottom.
        manager.AddChild(top.get());
        EXPECT_EQ(HitName(20, 20), c.expected) << c.what;
    }
}

// The child's screen origin is (110,120), so (115,125) is (5,5) inside it. Board ignores the mouse
// but its child does not. At (300,300), inside board but outside the child, nothing is hit.
TEST_F(WidgetInputTest, HitTestGivesChildCoordinatesAndChildrenOfAMouseInvisibleParent) {
    LoggingWidget* board = Add("board", Rect(100, 100, 300, 300));
    board->mouseVisible = false;
    Add("child", Rect(10, 20, 30, 30), board);
    int wx = 0, wy = 0;
    EXPECT_EQ(HitName(115, 125, &wx, &wy), "child");
    EXPECT_EQ(wx, 5);
    EXPECT_EQ(wy, 5);
    EXPECT_EQ(HitName(300, 300), "none");
}

// Making dialog modal blurs the widget focused below it and hides below from hit-testing. Button
// was added after dialog, so it sits above it and stays reachable. Removing the modal base
// restores both the hits and the earlier focus.
TEST_F(WidgetInputTest, ModalBaseCutsWidgetsBelowOffFromMouseAndFocus) {
    LoggingWidget* below = Add("below", Rect(0, 0, 800, 600));
    LoggingWidget* dialog = Add("dialog", Rect(100, 100, 200, 200));
    LoggingWidget* button = Add("button", Rect(120, 250, 50, 20));  // a sibling above the dialog
    manager.SetFocusWidget(below);
    log.clear();
    manager.AddModalBase(dialog);
    EXPECT_EQ(log, (Log{"below blur"}));
    EXPECT_EQ(HitName(10, 10), "none");
    EXPECT_EQ(HitName(150, 150), "dialog");
    EXPECT_EQ(HitName(130, 255), "button");
    manager.RemoveModalBase(dialog);
    EXPECT_EQ(HitName(10, 10), "below");
    EXPECT_EQ(manager.focusWidget, below) << "the saved focus comes back";
    (void)button;
}

// Turning dialog modal ends the press on below: it gets leave, then up at its last local point
// with button 0. Its pressed state is cleared.
TEST_F(WidgetInputTest, BecomingModalReleasesAPressedWidgetBelow) {
    LoggingWidget* below = Add("below", Rect(0, 0, 50, 50));
    LoggingWidget* dialog = Add("dialog", Rect(100, 100, 200, 200));
    manager.OnMouseDown(10, 10, 1);
    log.clear();
    manager.AddModalBase(dialog);
    EXPECT_EQ(log, (Log{"below leave", "below up 10 10 0"}));
    EXPECT_FALSE(below->isDown);
    EXPECT_EQ(manager.pressedWidget, nullptr);
}

// (150,150) is inside outer but outside inner, so it hits nothing while inner is the base. Once
// inner is gone, outer is the base again until it is removed too.
TEST_F(WidgetInputTest, RemovingANestedModalDialogKeepsTheOuterOneModal) {
    Add("below", Rect(0, 0, 800, 600));
    LoggingWidget* outer = Add("outer", Rect(100, 100, 400, 400));
    manager.AddModalBase(outer);
    LoggingWidget* inner = Add("inner", Rect(200, 200, 100, 100));
    manager.AddModalBase(inner);
    EXPECT_EQ(HitName(150, 150), "none");
    manager.RemoveChild(inner);
    manager.RemoveModalBase(inner);  // as the application does after removing it
    EXPECT_EQ(manager.baseModalWidget, outer);
    EXPECT_EQ(HitName(150, 150), "outer");
    EXPECT_EQ(HitName(10, 10), "none");
    manager.RemoveModalBase(outer);
    EXPECT_EQ(HitName(10, 10), "below");
}

// Moves carry local coordinates: (110,20) is (10,20) inside b, which starts at x 100. A repeated
// position sends nothing.
TEST_F(WidgetInputTest, HoverFollowsTheMouse) {
    Add("a", Rect(0, 0, 50, 50));
    Add("b", Rect(100, 0, 50, 50));
    manager.OnMousePosition(10, 10);
    manager.OnMousePosition(10, 10);  // same place: nothing
    manager.OnMousePosition(110, 20);
    manager.OnMouseExit();
    EXPECT_EQ(log, (Log{"a enter", "a move 10 10", "a leave", "b enter", "b move 10 20", "b leave"}));
}

// While the button is held, moves become drags in w's coordinates even outside w: (300,120) gives
// drag 200 20 with leave, and (120,120) gives drag 20 20 with enter again. The release outside
// still reaches w as up 200 200 and is followed by leave.
TEST_F(WidgetInputTest, PressDragOffAndReleaseOutside) {
    LoggingWidget* w = Add("w", Rect(100, 100, 50, 50));
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    EXPECT_TRUE(w->isDown);
    manager.OnMousePosition(300, 120);
    EXPECT_FALSE(w->isOver) << "dragged off";
    manager.OnMousePosition(120, 120);
    manager.OnMouseUp(300, 300, 1);
    EXPECT_FALSE(w->isDown);
    EXPECT_EQ(log, (Log{"w enter", "w move 10 10", "w down 10 10 0 1", "w drag 200 20", "w leave", "w drag 20 20",
                        "w enter", "w up 200 200 0", "w leave"}));
    EXPECT_EQ(manager.pressedWidget, nullptr);
    EXPECT_EQ(manager.downButtons, 0);
}

// The child's screen origin is (150,150), so (155,155) arrives as 5 5 and (160,158) as 10 8. Code
// -1 means button 1 with one click.
TEST_F(WidgetInputTest, NestedWidgetsGetDragAndUpInTheirOwnCoordinates) {
    LoggingWidget* board = Add("board", Rect(100, 100, 400, 400));
    Add("child", Rect(50, 50, 20, 20), board);
    manager.OnMouseDown(155, 155, -1);
    manager.OnMousePosition(160, 158);
    manager.OnMouseUp(160, 158, -1);
    EXPECT_EQ(log, (Log{"child enter", "child move 5 5", "child down 5 5 1 1", "child drag 10 8", "child up 10 8 1"}));
}

// A press on no widget leaves nothing pressed, so the next move is plain hover.
TEST_F(WidgetInputTest, APressOnEmptySpaceDoesNotTurnLaterMovesIntoDrags) {
    Add("w", Rect(100, 100, 50, 50));
    manager.OnMouseDown(10, 10, 1);
    manager.OnMouseUp(10, 10, 1);
    manager.OnMousePosition(110, 110);
    EXPECT_EQ(log, (Log{"w enter", "w move 10 10"}));
}

// A positive code is button 0 with the code as its click count. A negative code is button 1 with
// the code's magnitude as the count. Code 3 is button 2 with one click.
TEST_F(WidgetInputTest, ClickCodesDecodeToButtonsAndClickCounts) {
    Add("w", Rect(0, 0, 50, 50));
    const std::pair<int, std::string> cases[] = {{1, "w down 1 1 0 1"},
                                                 {2, "w down 1 1 0 2"},
                                                 {-1, "w down 1 1 1 1"},
                                                 {-2, "w down 1 1 1 2"},
                                                 {3, "w down 1 1 2 1"}};
    for (const auto& [code, expected] : cases) {
        log.clear();
        manager.OnMouseDown(1, 1, code);
        EXPECT_EQ(log.back(), expected) << code;
        // Each press is released before the next one. Double-click codes are released with the
        // single-click code of the same button.
        manager.OnMouseUp(1, 1, code == 2 ? 1 : code == -2 ? -1 : code);
    }
}

// The click at (300,300) falls outside popup. The popup is taken out of the tree before the click
// is routed, so under receives the press.
TEST_F(WidgetInputTest, PopupIsRemovedByAClickOutsideBeforeTheClickIsRouted) {
    LoggingWidget* under = Add("under", Rect(0, 0, 800, 600));
    LoggingWidget* popup = Add("popup", Rect(100, 100, 50, 50));
    manager.popupWidget = popup;
    manager.OnMouseDown(300, 300, 1);
    EXPECT_FALSE(manager.HasChild(popup));
    EXPECT_EQ(manager.popupWidget, nullptr);
    EXPECT_EQ(manager.pressedWidget, under);
}

// Enabling the widget again re-enters it at the last mouse position, which is 10 10 in its
// coordinates.
TEST_F(WidgetInputTest, EnablingAWidgetUnderTheMouseHoversIt) {
    LoggingWidget* w = Add("w", Rect(0, 0, 50, 50));
    manager.OnMousePosition(10, 10);
    w->SetDisabled(true);
    EXPECT_FALSE(w->isOver);
    log.clear();
    w->SetDisabled(false);
    EXPECT_EQ(log, (Log{"w enter", "w move 10 10"}));
}

// B is added above a under the mouse, so hover passes from a to b. Hiding b sends it straight back
// to a.
TEST_F(WidgetInputTest, HidingAndAddingWidgetsRehover) {
    Add("a", Rect(0, 0, 50, 50));
    manager.OnMousePosition(10, 10);
    log.clear();
    LoggingWidget* b = Add("b", Rect(0, 0, 50, 50));
    b->SetVisible(false);
    EXPECT_EQ(log, (Log{"a leave", "b enter", "b move 10 10", "b leave", "a enter", "a move 10 10"}));
}

// The blur and focus lines come before a's keydown because LoggingWidget runs the base key handler
// before logging. With Shift held, Tab goes along tabPrev.
TEST_F(WidgetInputTest, FocusKeyboardAndTabOrder) {
    LoggingWidget* a = Add("a", Rect(0, 0, 50, 50));
    LoggingWidget* b = Add("b", Rect(100, 0, 50, 50));
    a->wantsFocus = true;
    a->tabNext = b;
    b->tabPrev = a;
    manager.OnMouseDown(10, 10, 1);
    manager.OnMouseUp(10, 10, 1);
    EXPECT_EQ(manager.focusWidget, a);
    log.clear();
    manager.OnKeyDown(9);   // Tab
    manager.OnKeyDown(16);  // Shift
    manager.OnKeyDown(9);   // Shift+Tab
    manager.OnMouseWheel(-2);
    EXPECT_EQ(log, (Log{"a blur", "b focus", "a keydown 9", "b keydown 16", "b blur", "a focus", "b keydown 9",
                        "a wheel -2"}));
}

// While Ctrl (17) is held, a tab character goes to ctrlTabWidget instead of the focused widget.
// 'x' arrives as code 120.
TEST_F(WidgetInputTest, CtrlTabGoesToItsOwnWidget) {
    LoggingWidget* a = Add("a", Rect(0, 0, 50, 50));
    LoggingWidget* tabber = Add("tabber", Rect(100, 0, 50, 50));
    manager.SetFocusWidget(a);
    manager.ctrlTabWidget = tabber;
    log.clear();
    manager.OnChar(L'x');
    manager.OnKeyDown(17);
    manager.OnChar(L'\t');
    manager.OnKeyUp(9);
    EXPECT_EQ(log, (Log{"a char 120", "a keydown 17", "tabber char 9"}));
}

// Only key 65 gets a key-up, because 300 was never recorded. The blur follows the key-ups, and
// regaining application focus refocuses the same widget.
TEST_F(WidgetInputTest, LosingApplicationFocusReleasesHeldKeys) {
    LoggingWidget* a = Add("a", Rect(0, 0, 50, 50));
    manager.SetFocusWidget(a);
    manager.OnKeyDown(65);
    manager.OnKeyDown(300);  // beyond the key table: passed on, not recorded
    log.clear();
    manager.OnAppFocusLost();
    EXPECT_EQ(log, (Log{"a keyup 65", "a blur"}));
    EXPECT_FALSE(manager.IsKeyDown(65));
    manager.OnAppFocusGained();
    EXPECT_EQ(log.back(), "a focus");
}

// Stray was never added to this manager, so it can neither take focus nor get events.
TEST_F(WidgetInputTest, FocusIsRefusedToWidgetsOfAnotherManager) {
    LoggingWidget stray("stray", &log, Rect(0, 0, 10, 10));
    manager.SetFocusWidget(&stray);
    EXPECT_EQ(manager.focusWidget, nullptr);
    EXPECT_TRUE(log.empty());
}

// Hovering a hand-cursor widget requests cursor kind 1, and leaving it requests 0.
TEST_F(WidgetInputTest, HandCursorFollowsHover) {
    LoggingWidget* w = Add("w", Rect(0, 0, 50, 50));
    w->showsHandCursor = true;
    manager.OnMousePosition(10, 10);
    manager.OnMousePosition(100, 100);
    EXPECT_EQ(host.cursorKinds, (std::vector<int>{1, 0}));
}

// Source is where the picture lies in the window and dest is the game area. At twice the size with
// x offset 80: (880 - 80) / 2 = 400 and 600 / 2 = 300. At x 79 the offset is -1, which maps to -1
// rather than 0. At half size: 200 * 2 = 400 and (180 - 30) * 2 = 300.
TEST_F(WidgetInputTest, MouseMappingTurnsWindowIntoGameCoordinates) {
    struct Case {
        Rect source;
        Rect dest;
        Point window;
        Point game;
    } cases[] = {
        {{0, 0, 800, 600}, {0, 0, 800, 600}, {123, 456}, {123, 456}},
        {{80, 0, 1600, 1200}, {0, 0, 800, 600}, {880, 600}, {400, 300}},  // letterboxed at twice the size
        {{80, 0, 1600, 1200}, {0, 0, 800, 600}, {79, 0}, {-1, 0}},        // left of the picture
        {{0, 30, 400, 300}, {0, 0, 800, 600}, {200, 180}, {400, 300}},    // shown at half the size
    };
    for (const Case& c : cases) {
        manager.SetMouseMapping(c.source, c.dest);
        EXPECT_EQ(manager.MapMouse(c.window.x, c.window.y), c.game) << c.window.x << "," << c.window.y;
    }
    // The manager's width and height follow the source rectangle, 1024 x 768, rather than dest's
    // 800 x 600.
    manager.SetMouseMapping(Rect(0, 0, 1024, 768), Rect(112, 84, 800, 600));
    EXPECT_EQ(manager.width, 1024);
    EXPECT_EQ(manager.height, 768);
}

}  // namespace
}  // namespace Qorlu::Testing
