// SPDX-License-Identifier: GPL-3.0-or-later
// Lists as linked table columns: lines, colours, hilite and selection kept
// in step, scrolling together, sorting, and the mouse.

#include <gtest/gtest.h>

#include <functional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/list_widget.h"
#include "framework/widgets/scrollbar_widget.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

using Lines = std::vector<std::wstring>;

// ListEvents turns each listener callback into one string in the shared log, so a test can check
// the exact order of events across both columns with a single vector comparison.
class ListEvents : public ListListener {
public:
    // Base classes are built before members, so the fixture's log already exists when the member
    // initialiser passes its address here.
    explicit ListEvents(Log* sharedLog) : log(sharedLog) {}
    // The id tells the columns apart: 1 is names and 2 is scores. The index is the line under the
    // mouse, and clicks is the count passed to the mouse event.
    void OnListClick(int id, int index, int clicks) override {
        log->push_back("click " + std::to_string(id) + " " + std::to_string(index) + " " + std::to_string(clicks));
    }
    void OnListClosed(int id) override { log->push_back("closed " + std::to_string(id)); }
    // An index of -1 means no line, both before the first hilite and after the mouse leaves the
    // lines.
    void OnListHighlightChanged(int id, int oldIndex, int newIndex) override {
        log->push_back("hilite " + std::to_string(id) + " " + std::to_string(oldIndex) + " " +
                       std::to_string(newIndex));
    }
    Log* log;
};

// A two-column table (names, then scores) with a scrollbar on the first
// column. Each line is 14 pixels high (the fixed font); a 78-pixel list shows
// five lines.
class ListTest : public ::testing::Test, public ManagerFixture {
protected:
    ListTest() {
        names->childList = scores;
        scores->parentList = names;
        names->scrollbar = bar;
        manager.AddChild(names);
        manager.AddChild(scores);
        manager.AddChild(bar);
        names->SetBounds(0, 0, 100, 78);
        scores->SetBounds(100, 0, 50, 78);
        // The bar stands just right of the scores column, which ends at x 150.
        bar->ResizeScrollbar(150, 0, 16, 78);
    }
    ~ListTest() override {
        // Unlinked first: a column must not reach a deleted neighbour.
        names->childList = nullptr;
        scores->parentList = nullptr;
        delete names;
        delete scores;
        delete bar;
    }

    // Adds rows of (name, score) at the end.
    void AddRows(const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
        // AddLine with false appends and returns the new row's index. By then scores already holds
        // a "-" at that index, and SetLine replaces it.
        for (auto& [name, score] : rows) scores->SetLine(names->AddLine(name, false), score);
    }

    // Members are built in declaration order, so the font and the listener must be declared before
    // the columns that take their addresses.
    FixedFont font;
    ListEvents listener{&log};
    ListWidget* names = new ListWidget(1, &font, &listener);
    ListWidget* scores = new ListWidget(2, &font, &listener);
    // The bar reports to names, which passes the position on to scores.
    ScrollbarWidget* bar = new ScrollbarWidget(3, names);
};

// A line added to either column returns its row index and leaves a "-" in the same row of the
// other column.
TEST_F(ListTest, AddingToOneColumnPutsADashIntoTheOthers) {
    names->SetColor(ListWidget::COLOR_TEXT, Color(1, 2, 3));
    EXPECT_EQ(names->AddLine(L"bob", false), 0);
    EXPECT_EQ(scores->AddLine(L"17", false), 1);
    EXPECT_EQ(names->lines, (Lines{L"bob", L"-"}));
    EXPECT_EQ(scores->lines, (Lines{L"-", L"17"}));
    // The colour comes from the column that was asked, into every column.
    EXPECT_EQ(scores->lineColors[0], Color(1, 2, 3));
    // Row 1 was added through scores, whose text colour was still the default black, so names gets
    // black for it.
    EXPECT_EQ(names->lineColors[1], Color(0, 0, 0));
    // The bar's maximum follows the row count.
    EXPECT_EQ(bar->maxValue, 2);
}

// Traced: "m" goes into the empty list at 0, and "c" goes before it. "x" goes to the end at 2, and
// "ma" sorts between "m" and "x". "M" sorts before "c" because capitals come first in code-unit
// order. The second "c" lands at 2, after the existing "c", because a line goes before the first
// strictly greater one.
TEST_F(ListTest, AlphabeticalLinesGoBeforeTheFirstGreaterOne) {
    struct Case {
        std::wstring text;
        int index;
    } cases[] = {{L"m", 0}, {L"c", 0}, {L"x", 2}, {L"ma", 2}, {L"M", 0}, {L"c", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(names->AddLine(c.text, true), c.index) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(names->lines, (Lines{L"M", L"c", L"c", L"m", L"ma", L"x"}));
    // Every sorted insert into names also adds a placeholder row to scores.
    EXPECT_EQ(scores->lines.size(), 6u);
}

// Indexes -1 and 7 are outside the three rows and change nothing. Removing row 1 through scores
// removes bob from both columns and shrinks the bar's range.
TEST_F(ListTest, RemovingActsOnEveryColumnAndTheScrollbar) {
    AddRows({{L"ann", L"3"}, {L"bob", L"1"}, {L"cid", L"2"}});
    names->RemoveLine(-1);
    names->RemoveLine(7);
    scores->RemoveLine(1);
    EXPECT_EQ(names->lines, (Lines{L"ann", L"cid"}));
    EXPECT_EQ(scores->lines, (Lines{L"3", L"2"}));
    EXPECT_EQ(names->lineColors.size(), 2u);
    EXPECT_EQ(bar->maxValue, 2);
    // The selection is set on names and cleared by RemoveAll called on scores, which shows
    // clearing reaches the linked column.
    names->SetSelect(1);
    scores->RemoveAll();
    EXPECT_TRUE(names->lines.empty());
    EXPECT_EQ(names->selectIdx, -1);
    EXPECT_EQ(scores->selectIdx, -1);
    EXPECT_EQ(bar->maxValue, 0);
}

// Colouring by text looks in the asked column ("1" is bob's score) and colours that whole row. A
// text found nowhere changes no colour.
TEST_F(ListTest, ColoursAndSelectionAreSharedByTheColumns) {
    AddRows({{L"ann", L"3"}, {L"bob", L"1"}});
    scores->SetColor(L"1", Color(9, 9, 9));
    EXPECT_EQ(names->lineColors[1], Color(9, 9, 9));
    names->SetColor(L"nobody", Color(7, 7, 7));
    EXPECT_EQ(names->lineColors[0], Color(0, 0, 0));
    scores->SetSelect(0);
    EXPECT_EQ(names->selectIdx, 0);
    EXPECT_EQ(names->GetLineIdx(L"bob"), 1);
    // A row past the end reads as an empty string.
    EXPECT_EQ(names->GetStringAt(5), L"");
}

// Twenty rows against a five-row page gives the bar something to scroll, so it is enabled. A value
// of 100 clamps to 20 - 5 = 15 in every column.
TEST_F(ListTest, ColumnsScrollTogether) {
    for (int i = 0; i < 20; ++i) names->AddLine(L"n" + std::to_wstring(i), false);
    EXPECT_EQ(names->pageSize, 5);
    EXPECT_EQ(bar->pageSize, 5);
    EXPECT_FALSE(bar->disabled);
    bar->SetValue(7);
    EXPECT_EQ(names->position, 7);
    EXPECT_EQ(scores->position, 7);
    bar->SetValue(100);
    EXPECT_EQ(scores->position, 15);
}

// The wheel goes through the manager, so names is made the focus widget first. Each event moves
// five lines by its sign alone: -3 moves no further than -1, 0 moves nothing, and scrolling up
// stops at 0.
TEST_F(ListTest, WheelScrollsFiveLinesThroughTheScrollbar) {
    for (int i = 0; i < 20; ++i) names->AddLine(L"n", false);
    names->wantsFocus = true;
    manager.SetFocusWidget(names);
    struct Step {
        int delta;
        double position;
    } steps[] = {{-1, 5}, {-3, 10}, {0, 10}, {1, 5}, {1, 0}, {1, 0}};
    for (const Step& s : steps) {
        manager.OnMouseWheel(s.delta);
        EXPECT_EQ(scores->position, s.position) << s.delta;
    }
}

// Sort is always called on scores. The names column's sortFromChild picks the key: false sorts by
// names, true by scores. In every case equal keys come out in the other column's order, so the two
// bobs appear as 2 then 9, and the two 9s as bob then cid.
TEST_F(ListTest, SortingRearrangesEveryColumnAndKeepsTheSelection) {
    struct Case {
        const char* what;
        int numericPlaces;
        bool fromChild;
        bool ascending;
        Lines names;
        Lines scores;
    } cases[] = {
        {"by name", 0, false, true, {L"ann", L"bob", L"bob", L"cid"}, {L"10", L"2", L"9", L"9"}},
        {"by name, descending", 0, false, false, {L"cid", L"bob", L"bob", L"ann"}, {L"9", L"9", L"2", L"10"}},
        // Padding makes numbers compare by value.
        {"by score as text", 0, true, true, {L"ann", L"bob", L"bob", L"cid"}, {L"10", L"2", L"9", L"9"}},
        {"by score as number", 2, true, true, {L"bob", L"bob", L"cid", L"ann"}, {L"2", L"9", L"9", L"10"}},
    };
    for (const Case& c : cases) {
        // RemoveAll through names clears both columns and the selection before each case.
        names->RemoveAll();
        AddRows({{L"cid", L"9"}, {L"bob", L"9"}, {L"ann", L"10"}, {L"bob", L"2"}});
        // Row 2 is ann. After the sort the selection must still be on ann in both columns.
        names->SetSelect(2);  // ann
        // The padding setting goes on scores, the column that holds numbers. Compared as text,
        // "10" sorts before "2".
        scores->maxNumericPlaces = c.numericPlaces;
        names->sortFromChild = c.fromChild;
        scores->Sort(c.ascending);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names->lines, c.names);
        EXPECT_EQ(scores->lines, c.scores);
        EXPECT_EQ(names->GetStringAt(names->selectIdx), L"ann");
        EXPECT_EQ(scores->selectIdx, names->selectIdx);
    }
}

// Row 0 ("b") is coloured and moves to row 1 once "a" sorts ahead of it; its colour moves with it
// in both columns.
TEST_F(ListTest, SortingMovesLineColoursWithTheirLines) {
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    names->SetLineColor(0, Color(200, 0, 0));
    names->Sort(true);
    EXPECT_EQ(names->lineColors[1], Color(200, 0, 0));
    EXPECT_EQ(scores->lineColors[1], Color(200, 0, 0));
}

// At x 130 the mouse is over scores. Lines start 4 pixels down and are 14 high, so y 4..17 is row
// 0 and 18..31 is row 1. From y 32 on there is no third line, and y 2 is above the first, so both
// give -1.
TEST_F(ListTest, MouseHilitesTheLineInEveryColumnAndClicksReportIt) {
    AddRows({{L"ann", L"3"}, {L"bob", L"1"}});
    struct Step {
        int y;
        int hilite;
    } steps[] = {{10, 0}, {17, 0}, {18, 1}, {31, 1}, {32, -1}, {2, -1}};
    for (const Step& s : steps) {
        manager.OnMousePosition(130, s.y);
        EXPECT_EQ(names->hiliteIdx, s.hilite) << s.y;
        EXPECT_EQ(scores->hiliteIdx, s.hilite) << s.y;
    }
    // Each change is reported by names first, then scores, though the mouse is only over scores.
    EXPECT_EQ(
        log, (Log{"hilite 1 -1 0", "hilite 2 -1 0", "hilite 1 0 1", "hilite 2 0 1", "hilite 1 1 -1", "hilite 2 1 -1"}));
    log.clear();
    // Returning to y 20 hilites row 1 again. The double click is reported once, by the column
    // under the mouse.
    manager.OnMousePosition(130, 20);
    manager.OnMouseDown(130, 20, 2);
    manager.OnMouseUp(130, 20, 2);
    // The move to y 40 already clears the hilite, so the later click and the exit add no events.
    manager.OnMousePosition(130, 40);  // past the lines: nothing to click
    manager.OnMouseDown(130, 40, 1);
    manager.OnMouseUp(130, 40, 1);
    manager.OnMouseExit();
    EXPECT_EQ(log, (Log{"hilite 1 -1 1", "hilite 2 -1 1", "click 2 1 2", "hilite 1 1 -1", "hilite 2 1 -1"}));
}

// With the list scrolled to 10, y 20 is the second visible row: 10 + 1 = 11.
TEST_F(ListTest, HiliteAccountsForTheScrollPosition) {
    for (int i = 0; i < 20; ++i) names->AddLine(L"n", false);
    bar->SetValue(10);
    manager.OnMousePosition(50, 20);
    EXPECT_EQ(names->hiliteIdx, 11);
}

// Raising names puts its child column and its scrollbar right after it, above the widget added
// later.
TEST_F(ListTest, RaisingTheListBringsItsColumnAndScrollbarAlong) {
    LoggingWidget other("other", nullptr, Rect(0, 0, 10, 10));
    manager.AddChild(&other);
    manager.RaiseToTop(names);
    std::vector<Widget*> order(manager.children.begin(), manager.children.end());
    EXPECT_EQ(order, (std::vector<Widget*>{&other, names, scores, bar}));
    // The stack widget is taken out of the manager before it is destroyed at the end of the test.
    manager.RemoveChild(&other);
}

// Taking a column out of the tree fires OnListClosed with that column's id.
TEST_F(ListTest, RemovalFromTheTreeTellsTheListener) {
    manager.RemoveChild(scores);
    EXPECT_EQ(log, (Log{"closed 2"}));
}

TEST(ListDrawing, VisibleLinesAreWrittenWithTheirColours) {
    FixedFont font;
    std::vector<std::wstring> drawn;
    // The fixed font appends each string it writes to drawn, in drawing order.
    font.drawn = &drawn;
    ListWidget list(1, &font, nullptr);
    list.SetBounds(0, 0, 100, 50);  // three lines a page
    for (int i = 0; i < 10; ++i) list.AddLine(std::to_wstring(i), false);
    // The position is set directly, because this list has no scrollbar.
    list.position = 4;
    MemoryImage image;
    image.Create(100, 50);
    Graphics g(&image);
    list.Draw(&g);
    EXPECT_EQ(drawn, (Lines{L"4", L"5", L"6", L"7", L"8"}));

    // The selected line gets the selection fill across the whole width.
    list.SetSelect(5);
    list.Draw(&g);
    // With position 4, row 5 is the second visible row. It starts at y 4 + 14, so 5 pixels into it
    // lies in the fill, at mid-width. Row 4 above it is unselected and keeps the image's zero
    // pixels.
    EXPECT_EQ(image.GetPixel(50, 4 + 14 + 5), 0xFF000080u);
    EXPECT_EQ(image.GetPixel(50, 4 + 5), 0u);
    EXPECT_EQ(image.GetPixel(0, 0), 0xFFFFFFFFu);  // outline
}

TEST(ListWithoutFont, StillMeasuresAndScrolls) {
    // Both the font and the listener are null here. Moving the mouse and measuring must still
    // work.
    ListWidget list(1, nullptr, nullptr);
    list.SetBounds(0, 0, 100, 50);
    list.AddLine(L"a", false);
    list.OnMouseMove(10, 20);
    EXPECT_EQ(list.GetOptimalWidth(), 16);
    EXPECT_EQ(list.GetOptimalHeight(), 9);
}

// A line number beyond the list is the caller's mistake: it changes nothing
// and is said; colouring by a text that is not there is a plain question.
TEST_F(ListTest, ALineBeyondTheListIsRefusedAndSaid) {
    // Each call is run while stderr is captured. Calls that name a sentence must print it, and the
    // rest must print nothing.
    AddRows({{L"ann", L"3"}, {L"bob", L"1"}});
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* sentence;
    };
    // The lambdas capture the fixture by reference, so they act on the live columns.
    const Case cases[] = {
        {"set", [&] { names->SetLine(2, L"cid"); }, "A line to change is one of the list's lines."},
        {"colour", [&] { names->SetLineColor(-1, Color(1, 2, 3)); }, "A line to colour is one of the list's lines."},
        {"remove", [&] { scores->RemoveLine(5); }, "A line to remove is one of the list's lines."},
        {"colour by text", [&] { names->SetColor(L"nobody", Color(1, 2, 3)); }, nullptr},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        c.call();
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.sentence)
            EXPECT_NE(said.find(c.sentence), std::string::npos) << c.what << ": " << said;
        else
            EXPECT_EQ(said, "") << c.what;
    }
    // After all four calls, texts and colours are as they were added.
    EXPECT_EQ(names->lines, (Lines{L"ann", L"bob"}));
    EXPECT_EQ(scores->lines, (Lines{L"3", L"1"}));
    EXPECT_EQ(names->lineColors, (std::vector<Color>{Color(0, 0, 0), Color(0, 0, 0)}));
}

}  // namespace
}  // namespace Qorlu::Testing
