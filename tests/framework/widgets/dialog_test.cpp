// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog layout, buttons, dragging, drawing of its texts and the modal wait.

#include <gtest/gtest.h>

#include <climits>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/dialog_button.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// Show creates a dialog with id 5 and adds it both as a child and as a modal base. The fixture
// deletes whatever Show created last; font and dialog are public so the plain lambdas in the case
// tables can reach them through a DialogTest reference.
class DialogTest : public ::testing::Test, public ManagerFixture {
protected:
    Dialog* Show(int mode, Image* buttonImage = nullptr) {
        dialog = new Dialog(nullptr, buttonImage, 5, true, L"Head", L"Body", L"Foot", mode);
        dialog->SetHeaderFont(&font);
        dialog->SetBodyFont(&font);
        dialog->SetButtonFont(&font);
        dialog->SetBounds(100, 50, 400, 300);
        manager.AddChild(dialog);
        manager.AddModalBase(dialog);
        return dialog;
    }
    void ClickAt(int px, int py) {
        // The move comes before the press so the manager already knows which widget is under the
        // mouse when the press arrives.
        manager.OnMousePosition(px, py);
        manager.OnMouseDown(px, py, 1);
        manager.OnMouseUp(px, py, 1);
    }
    ~DialogTest() override { delete dialog; }

public:
    FixedFont font;
    Dialog* dialog = nullptr;
};

TEST_F(DialogTest, ButtonLayout) {
    struct Case {
        const char* what;
        int mode;
        Insets background;
        int sidePadding;
        Rect yes;
        Rect no;  // empty when there is no second button
    } cases[] = {
        {"two buttons", Dialog::BUTTONS_YES_NO, {}, 0, {124, 302, 172, 24}, {304, 302, 172, 24}},
        {"two buttons with margins",
         Dialog::BUTTONS_OK_CANCEL,
         {10, 0, 6, 4},
         5,
         {139, 298, 159, 24},
         {306, 298, 159, 24}},
        {"one footer button spans the inner width", Dialog::BUTTONS_FOOTER, {}, 0, {124, 302, 352, 24}, {}},
    };
    // Trace with no insets: yes x = 100 + 24 = 124; two widths of 172 plus an 8-pixel gap make 352
    // = 400 - 48, so no x = 124 + 172 + 8 = 304; y = 350 - 48 = 302. With margins: x = 124 + 10 +
    // 5 = 139, width (352 - 10 - 6 - 2 * 5 - 8) / 2 = 159, no x = 139 + 159 + 8 = 306, and y = 302
    // - 4 = 298.
    for (const Case& c : cases) {
        Dialog d(nullptr, nullptr, 1, false, L"", L"", L"Go on", c.mode);
        d.backgroundInsets = c.background;
        d.buttonSidePadding = c.sidePadding;
        d.SetBounds(100, 50, 400, 300);
        ASSERT_NE(d.yesButton, nullptr) << c.what;
        EXPECT_EQ(d.yesButton->GetBounds(), c.yes) << c.what;
        // An empty no rectangle marks a single-button case, in which the only button takes the
        // footer text as its label.
        if (c.no.width > 0) {
            ASSERT_NE(d.noButton, nullptr) << c.what;
            EXPECT_EQ(d.noButton->GetBounds(), c.no) << c.what;
        } else {
            EXPECT_EQ(d.noButton, nullptr) << c.what;
            EXPECT_EQ(d.yesButton->label, L"Go on") << c.what;
        }
    }
}

TEST_F(DialogTest, ButtonModesAndLabels) {
    struct Case {
        int mode;
        std::wstring yes;  // "-" for no button
        std::wstring no;
    } cases[] = {{1, L"YES", L"NO"}, {2, L"OK", L"CANCEL"}, {3, L"Foot", L"-"}, {0, L"-", L"-"}, {7, L"-", L"-"}};
    for (const Case& c : cases) {
        Dialog d(nullptr, nullptr, 1, false, L"", L"", L"Foot", c.mode);
        EXPECT_EQ(d.yesButton ? d.yesButton->label : L"-", c.yes) << c.mode;
        EXPECT_EQ(d.noButton ? d.noButton->label : L"-", c.no) << c.mode;
        if (d.yesButton) {
            EXPECT_EQ(d.yesButton->id, Dialog::ID_YES);
        }
        if (d.noButton) {
            EXPECT_EQ(d.noButton->id, Dialog::ID_NO);
        }
    }
}

TEST_F(DialogTest, PreferredHeightAddsUpItsParts) {
    Graphics measure;
    measure.SetFont(&font);
    // The expected sums below reuse this body height, measured in the same font at a width of 400
    // - 48 - 4 = 348.
    const int body = measure.GetWordWrappedHeight(400 - 48 - 4, L"Body", font.GetLineSpacing());
    struct Case {
        const wchar_t* header;
        const wchar_t* lines;
        const wchar_t* footer;
        int mode;
        int expected;
    } cases[] = {
        {L"Head", L"Body", L"Foot", 2, 48 + 12 + 10 + body + 8 + 16 + 8 + 24 + 8},
        {L"Head", L"Body", L"Foot", 3, 48 + 12 + 10 + body + 8 + 24 + 8},  // the footer is the button
        {L"", L"Body", L"", 0, 48 + body},
        {L"", L"", L"", 1, 48 + 24 + 8},
        {L"Head", L"", L"Foot", 0, 48 + 12 + 8 + 16},
    };
    for (const Case& c : cases) {
        Dialog d(nullptr, nullptr, 1, false, c.header, c.lines, c.footer, c.mode);
        d.SetHeaderFont(&font);
        d.SetBodyFont(&font);
        // The message shows the mode and whether a header and a body are present, which tells the
        // cases apart.
        EXPECT_EQ(d.GetPreferredHeight(400), c.expected) << c.mode << " " << (c.header[0] != 0) << (c.lines[0] != 0);
    }
}

TEST_F(DialogTest, ButtonsAreSiblingsKeptDirectlyAboveTheDialog) {
    Show(Dialog::BUTTONS_YES_NO);
    // The buttons are children of the manager itself, not of the dialog.
    EXPECT_TRUE(manager.HasChild(dialog->yesButton));
    EXPECT_TRUE(manager.HasChild(dialog->noButton));
    LoggingWidget other("other", &log, Rect(0, 0, 800, 600));
    manager.AddChild(&other);
    // Raising the dialog also lifts its buttons above it, so the last child is one of them, and
    // other, though added later, ends up drawn before the dialog.
    manager.RaiseToTop(dialog);
    EXPECT_EQ(manager.children.back() == dialog->yesButton || manager.children.back() == dialog->noButton, true);
    EXPECT_TRUE(manager.IsDrawnBefore(&other, dialog));
    EXPECT_TRUE(manager.IsDrawnBefore(dialog, dialog->yesButton));
    // other lives on the stack, so it is taken out of the tree before it goes out of scope.
    manager.RemoveChild(&other);

    // Removing the dialog takes its buttons out of the tree with it.
    manager.RemoveChild(dialog);
    EXPECT_FALSE(manager.HasChild(dialog->yesButton));
    EXPECT_FALSE(manager.HasChild(dialog->noButton));
}

TEST_F(DialogTest, ButtonsReportToTheApplicationAndSetTheResult) {
    Show(Dialog::BUTTONS_YES_NO);
    // Clicks 5 pixels inside the no button.
    ClickAt(dialog->noButton->x + 5, dialog->noButton->y + 5);
    EXPECT_EQ(dialog->result, Dialog::ID_NO);
    // The host receives both the press and the release, each with dialog id 5 and the button id
    // 1001.
    EXPECT_EQ(host.dialogEvents, (Log{"press 5 1001", "release 5 1001"}));
}

TEST_F(DialogTest, ButtonLabelColoursFollowTheDialogAndStayPerDialog) {
    Dialog plain(nullptr, nullptr, 1, false, L"", L"", L"", 1);
    EXPECT_EQ(plain.yesButton->GetColor(ButtonWidget::COLOR_LABEL), Color::Black);
    plain.SetColor(Dialog::COLOR_BUTTON_TEXT, Color(255, 0, 0));
    plain.SetColor(Dialog::COLOR_BUTTON_TEXT_OVER, Color(0, 255, 0));
    EXPECT_EQ(plain.noButton->GetColor(ButtonWidget::COLOR_LABEL), Color(255, 0, 0));
    EXPECT_EQ(plain.noButton->GetColor(ButtonWidget::COLOR_LABEL_OVER), Color(0, 255, 0));

    MemoryImage art;
    art.Create(60, 20);
    Dialog pictured(nullptr, &art, 2, false, L"", L"", L"", 1);
    // The label colour changes made on plain must not leak into a dialog created afterwards; with
    // a button image, the label is white and the button height comes from the image's 20-pixel
    // height.
    EXPECT_EQ(pictured.yesButton->GetColor(ButtonWidget::COLOR_LABEL), Color::White)
        << "an earlier imageless dialog must not change later ones";
    EXPECT_EQ(pictured.buttonHeight, 20);
}

TEST_F(DialogTest, DraggingKeepsTheDialogOnScreenButForEightPixels) {
    Show(Dialog::BUTTONS_FOOTER);
    // (110, 60) lies 10 pixels inside the dialog's top-left corner, and a single click there
    // starts a drag.
    manager.OnMousePosition(110, 60);
    manager.OnMouseDown(110, 60, 1);
    EXPECT_EQ(host.cursorKinds.back(), 2);
    manager.OnMousePosition(0, 0);
    // Following the mouse would place the dialog at (-10, -10); it stops at -8, so at most 8
    // pixels can go past the edge.
    EXPECT_EQ(dialog->GetBounds(), Rect(-8, -8, 400, 300));
    // The button keeps its 24-pixel offset from the dialog's left edge while being dragged.
    EXPECT_EQ(dialog->yesButton->x, -8 + 24) << "the button moves with the dialog";
    manager.OnMousePosition(799, 599);
    // The same 8-pixel margin applies at the bottom-right, giving (408, 308) instead of the
    // unclamped (789, 589).
    EXPECT_EQ(dialog->GetBounds(), Rect(408, 308, 400, 300));
    manager.OnMouseUp(799, 599, 1);
    EXPECT_FALSE(dialog->dragging);
    EXPECT_EQ(host.cursorKinds.back(), 0);
}

TEST_F(DialogTest, ADoubleClickDoesNotStartADrag) {
    Show(Dialog::BUTTONS_NONE);
    // Click count 2 at the same spot that starts a drag in the previous test.
    manager.OnMouseDown(110, 60, 2);
    manager.OnMousePosition(200, 200);
    EXPECT_EQ(dialog->GetBounds(), Rect(100, 50, 400, 300));
}

TEST_F(DialogTest, DrawsTheFooterAsTextOnlyWhenItIsNotTheButton) {
    std::vector<std::wstring> drawn;
    // The test font records each string it draws, in drawing order.
    font.drawn = &drawn;
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    for (int mode : {Dialog::BUTTONS_OK_CANCEL, Dialog::BUTTONS_FOOTER}) {
        drawn.clear();
        Dialog d(nullptr, nullptr, 1, false, L"Head", L"Body", L"Foot", mode);
        d.SetHeaderFont(&font);
        d.SetBodyFont(&font);
        d.SetBounds(0, 0, 400, 300);
        d.Draw(&g);
        std::vector<std::wstring> expected{L"Head", L"Body"};
        // In footer mode the footer text is drawn as the button's label, not as text of the
        // dialog.
        if (mode != Dialog::BUTTONS_FOOTER) expected.push_back(L"Foot");
        EXPECT_EQ(drawn, expected) << mode;
    }
}

TEST_F(DialogTest, WaitForResultEndsWithTheAnswer) {
    Show(Dialog::BUTTONS_YES_NO);
    // host.step is called once for each pass of the wait; clicking yes on step 3 ends it, so
    // exactly three steps run and dialog 5 is reported closed.
    host.step = [&] {
        manager.UpdateFrame();
        if (host.steps == 3) ClickAt(dialog->yesButton->x + 5, dialog->yesButton->y + 5);
        return true;
    };
    EXPECT_EQ(dialog->WaitForResult(true), Dialog::ID_YES);
    EXPECT_EQ(host.steps, 3);
    EXPECT_EQ(host.closedDialogs, (std::vector<int>{5}));
}

TEST_F(DialogTest, WaitForResultEndsWithoutAnswer) {
    struct Case {
        const char* what;
        std::function<bool(DialogTest&)> step;
        int steps;
    } cases[] = {
        {"the dialog leaves the tree",
         [](DialogTest& t) {
             t.manager.RemoveChild(t.dialog);
             return true;
         },
         1},
        {"the application quits", [](DialogTest&) { return false; }, 1},
    };
    for (const Case& c : cases) {
        // Deletes the previous case's dialog (nullptr on the first pass) before Show creates a new
        // one, and resets the step count.
        delete dialog;
        host.steps = 0;
        Show(Dialog::BUTTONS_YES_NO);
        // c is captured by reference; that is sound because WaitForResult finishes within the same
        // loop pass.
        host.step = [&] { return c.step(*this); };
        // Both the dialog leaving the tree and a false return from step end the wait with INT_MAX
        // after one step.
        EXPECT_EQ(dialog->WaitForResult(false), INT_MAX) << c.what;
        EXPECT_EQ(host.steps, c.steps) << c.what;
    }
    // Neither way of ending without an answer records a closed dialog.
    EXPECT_TRUE(host.closedDialogs.empty());
}

TEST_F(DialogTest, WaitForResultOutsideTheTreeReturnsAtOnce) {
    Dialog d(nullptr, nullptr, 1, true, L"", L"", L"", 1);
    // A dialog never added to the tree returns INT_MAX without running a single step.
    EXPECT_EQ(d.WaitForResult(true), INT_MAX);
    EXPECT_EQ(host.steps, 0);
}

}  // namespace
}  // namespace Qorlu::Testing
