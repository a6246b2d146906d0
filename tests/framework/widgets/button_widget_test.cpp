// SPDX-License-Identifier: GPL-3.0-or-later
// Button state transitions, listener calls and the over-face fades.

#include <gtest/gtest.h>

#include "framework/widgets/button_widget.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// Turns each callback into one string so a test can compare the whole order of calls at once;
// onRelease lets a test run code from inside the release callback.
class RecordingListener : public ButtonListener {
public:
    void OnButtonPress(int id, int clicks) override {
        events.push_back("press " + std::to_string(id) + " " + std::to_string(clicks));
    }
    void OnButtonRelease(int id) override {
        events.push_back("release " + std::to_string(id));
        if (onRelease) onRelease();
    }
    void OnButtonHeld(int id) override { events.push_back("held " + std::to_string(id)); }
    void OnButtonEnter(int id) override { events.push_back("enter " + std::to_string(id)); }
    void OnButtonLeave(int id) override { events.push_back("leave " + std::to_string(id)); }
    void OnButtonMouseMove(int id, int mx, int my) override {
        events.push_back("move " + std::to_string(id) + " " + std::to_string(mx) + " " + std::to_string(my));
    }
    Log events;
    std::function<void()> onRelease;
};

class ButtonTest : public ::testing::Test, public ManagerFixture {
protected:
    ButtonTest() {
        // At (100, 100) with size 80 x 30, points such as (110, 110) are inside the button and
        // (10, 10) are outside.
        button->SetBounds(100, 100, 80, 30);
        manager.AddChild(button);
    }
    // A test that deletes the button elsewhere must set it to nullptr first, so this delete does
    // nothing.
    ~ButtonTest() override { delete button; }

    RecordingListener listener;
    // Members are built in declaration order, so listener already exists when its address is
    // passed here.
    ButtonWidget* button = new ButtonWidget(7, &listener);
};

TEST_F(ButtonTest, ClickOverTheButtonActivatesIt) {
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    manager.UpdateFrame();
    manager.OnMouseUp(110, 110, 1);
    // The move reports coordinates relative to the button (110 - 100 = 10), the press carries the
    // click count, and one frame while the button is down gives held before the release.
    EXPECT_EQ(listener.events, (Log{"enter 7", "move 7 10 10", "press 7 1", "held 7", "release 7"}));
    EXPECT_FALSE(button->isDown);
}

TEST_F(ButtonTest, ReleasingOutsideCancelsAndReenteringRestoresTheClick) {
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    // Leaving while the button is down drops the pressed look.
    manager.OnMousePosition(10, 10);
    EXPECT_FALSE(button->IsPressedLook());
    manager.UpdateFrame();  // not held while the mouse is off the button
    manager.OnMouseUp(10, 10, 1);
    // A release outside the button reports no release event, only the leave.
    EXPECT_EQ(listener.events, (Log{"enter 7", "move 7 10 10", "press 7 1", "leave 7"}));

    listener.events.clear();
    manager.OnMousePosition(110, 110);
    // Click count 2 is passed through unchanged to the press event.
    manager.OnMouseDown(110, 110, 2);
    manager.OnMousePosition(10, 10);
    manager.OnMousePosition(115, 115);
    EXPECT_TRUE(button->IsPressedLook());
    manager.OnMouseUp(115, 115, 1);
    // Coming back over the button restores the pressed look, so the later release is reported even
    // though the button was left in between.
    EXPECT_EQ(listener.events, (Log{"enter 7", "move 7 10 10", "press 7 2", "leave 7", "enter 7", "release 7"}));
}

TEST_F(ButtonTest, NoActivationWhileTheApplicationIsInTheBackground) {
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    manager.appHasFocus = false;
    manager.OnMouseUp(110, 110, 1);
    // While the application is in the background the release is not reported, so the press is the
    // last event.
    EXPECT_EQ(listener.events.back(), "press 7 1");
}

TEST_F(ButtonTest, DisabledButtonSwallowsClicks) {
    button->SetDisabled(true);
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    manager.OnMouseUp(110, 110, 1);
    // Not even the enter is reported for a disabled button.
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(ButtonTest, OverFaceFades) {
    struct Case {
        const char* what;
        double fadeIn;
        double fadeOut;
        std::vector<double> alphaAfterUpdatesOver;
        std::vector<double> alphaAfterUpdatesOff;
    } cases[] = {
        {"no fades: nothing to animate", 0, 0, {0, 0}, {0, 0}},
        {"fade out only: full on leaving, then down", 0, 0.4, {0, 0}, {0.6, 0.2, 0}},
        {"fade in and out", 0.25, 0.5, {0.25, 0.5, 0.75, 1, 1}, {0.5, 0, 0}},
    };
    // Each case ends with the mouse off the button, so the next case enters fresh. In the third
    // case, a fade-in of 0.25 per frame reaches 1 after four frames and stays there; leaving then
    // goes 1 to 0.5 to 0. In the second case, with no fade-in the value stays 0 while over, jumps
    // to 1 on leaving, and falls by 0.4 per frame: 0.6, 0.2, then stops at 0 instead of -0.2.
    for (const Case& c : cases) {
        button->overAlpha = 0;
        button->overAlphaFadeInSpeed = c.fadeIn;
        button->overAlphaSpeed = c.fadeOut;
        manager.OnMousePosition(110, 110);
        for (double expected : c.alphaAfterUpdatesOver) {
            manager.UpdateFrame();
            EXPECT_NEAR(button->overAlpha, expected, 1e-9) << c.what << " (over)";
        }
        manager.OnMousePosition(10, 10);
        for (double expected : c.alphaAfterUpdatesOff) {
            manager.UpdateFrame();
            EXPECT_NEAR(button->overAlpha, expected, 1e-9) << c.what << " (off)";
        }
    }
}

TEST_F(ButtonTest, EnteringWithoutFadeInShowsTheOverFaceAtOnce) {
    button->overAlphaSpeed = 0.1;
    button->overAlpha = 0.5;  // still fading out from an earlier visit
    manager.OnMousePosition(110, 110);
    // Without a fade-in speed, the 0.5 left from an earlier fade is expected to be 0 straight
    // after entering.
    EXPECT_EQ(button->overAlpha, 0.0);
}

TEST_F(ButtonTest, HoverRedrawsOnlyWhenTheLookChanges) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool redraws;
    } cases[] = {
        {"same label colours, no over face", [] {}, false},
        {"over label colour differs", [this] { button->colors[ButtonWidget::COLOR_LABEL_OVER] = Color(255, 0, 0); },
         true},
        {"over cell present", [this] { button->overRect = Rect(0, 0, 10, 10); }, true},
    };
    for (const Case& c : cases) {
        // Setups are not undone, so each later case also carries the changes made by the cases
        // before it.
        c.setup();
        manager.OnMousePosition(10, 10);
        // The move off comes first and both dirty flags are cleared after it, so only the move
        // back over the button can set the flag being checked.
        button->dirty = false;
        manager.dirty = false;
        manager.OnMousePosition(110, 110);
        EXPECT_EQ(button->dirty, c.redraws) << c.what;
    }
}

TEST_F(ButtonTest, AButtonRemovedInItsOwnHandlerIsDeletedOnlyLater) {
    // Removal and deletion are requested from inside OnButtonRelease; the button's own mouse-up
    // code still runs after the handler, so the button must stay alive until the deferred deletes
    // run.
    listener.onRelease = [&] {
        manager.RemoveChild(button);
        host.DeleteWidgetLater(button);
    };
    manager.OnMousePosition(110, 110);
    manager.OnMouseDown(110, 110, 1);
    manager.OnMouseUp(110, 110, 1);  // the button's code keeps running after the handler
    EXPECT_FALSE(manager.HasChild(button));
    // Removing the button also clears the manager's over widget, so later moves cannot reach it.
    EXPECT_EQ(manager.overWidget, nullptr);
    ASSERT_EQ(host.pendingDeletes.size(), 1u);
    host.RunDeferredDeletes();
    // Cleared so the fixture destructor does not delete the button a second time.
    button = nullptr;
    manager.OnMousePosition(111, 111);
    // After the deferred delete, neither mouse moves nor frame updates may touch the freed button.
    manager.UpdateFrame();
}

}  // namespace
}  // namespace Qorlu::Testing
