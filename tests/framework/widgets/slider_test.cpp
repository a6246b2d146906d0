// SPDX-License-Identifier: GPL-3.0-or-later
// Slider value from clicks and drags, clamping, and when the owner hears it.

#include <gtest/gtest.h>

#include "framework/graphics/image.h"
#include "framework/widgets/slider.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// SliderEvents keeps every (id, value) the slider reports, in order.
class SliderEvents : public SliderListener {
public:
    void OnSliderValue(int id, double value) override { values.emplace_back(id, value); }
    std::vector<std::pair<int, double>> values;
};

// A 110 x 20 slider at (100, 100) whose thumb is 10 x 20: the thumb travels
// over 100 pixels.
class SliderTest : public ::testing::Test, public ManagerFixture {
protected:
    // The thumb image's size is the thumb's size: 10 of the 110 pixels, which leaves 100 pixels of
    // travel.
    SliderTest() {
        thumb.width = 10;
        thumb.height = 20;
        slider->SetBounds(100, 100, 110, 20);
        manager.AddChild(slider);
    }
    ~SliderTest() override { delete slider; }

    void Press(int sx, int sy) { manager.OnMouseDown(100 + sx, 100 + sy, 1); }
    void DragTo(int sx, int sy) { manager.OnMousePosition(100 + sx, 100 + sy); }
    void Release(int sx, int sy) { manager.OnMouseUp(100 + sx, 100 + sy, 1); }

    Image thumb;
    SliderEvents listener;
    Slider* slider = new Slider(nullptr, &thumb, 3, &listener);
};

// A click beside the thumb sets the value at once, and all three cases fit clickX / 110. The
// listener hears nothing until the release, and then hears it once.
TEST_F(SliderTest, ClickBesideTheThumbJumpsAndReportsOnceOnRelease) {
    struct Case {
        int clickX;
        double value;
    } cases[] = {{55, 0.5}, {11, 0.1}, {109, 109.0 / 110}};
    for (const Case& c : cases) {
        slider->SetValue(0);
        listener.values.clear();
        Press(c.clickX, 5);
        EXPECT_DOUBLE_EQ(slider->value, c.value) << c.clickX;
        EXPECT_TRUE(listener.values.empty()) << c.clickX;
        Release(c.clickX, 5);
        ASSERT_EQ(listener.values.size(), 1u) << c.clickX;
        EXPECT_EQ(listener.values[0].first, 3);
        EXPECT_DOUBLE_EQ(listener.values[0].second, c.value);
    }
}

// At value 0 the thumb spans x 0..9, and the press grabs it 3 pixels in. A drag to 53 puts its
// left edge at 50, which is 50 / 100 = 0.5; a drag to 28 gives 25 / 100. Anything outside the
// track clamps to 0 or 1.
TEST_F(SliderTest, DraggingTheThumbFollowsTheGrabPointWithinRange) {
    struct Case {
        int dragX;
        double value;
    } cases[] = {{53, 0.5}, {-40, 0.0}, {500, 1.0}, {28, 0.25}};
    for (const Case& c : cases) {
        slider->SetValue(0.0);
        Press(3, 10);  // 3 pixels into the thumb at the left end
        DragTo(c.dragX, 10);
        EXPECT_DOUBLE_EQ(slider->value, c.value) << c.dragX;
        Release(c.dragX, 10);
    }
}

// Moving only across the axis repeats 0.5 and is not reported, and neither is a second clamped 0.
// The release reports the final value once more.
TEST_F(SliderTest, DragReportsOnlyChangesAndReleaseReportsAgain) {
    Press(3, 10);
    DragTo(53, 10);
    DragTo(53, 15);  // same value along the axis
    DragTo(-20, 10);
    DragTo(-30, 10);  // still clamped at 0
    Release(-30, 10);
    std::vector<double> reported;
    for (auto& [id, v] : listener.values) reported.push_back(v);
    EXPECT_EQ(reported, (std::vector<double>{0.5, 0.0, 0.0}));
    EXPECT_FALSE(slider->dragging);
}

// The value is clamped to [0, 1].
TEST_F(SliderTest, SetValueClampsWithoutTellingTheListener) {
    struct Case {
        double in;
        double stored;
    } cases[] = {{-0.5, 0.0}, {0.3, 0.3}, {1.5, 1.0}};
    for (const Case& c : cases) {
        slider->SetValue(c.in);
        EXPECT_DOUBLE_EQ(slider->value, c.stored) << c.in;
    }
    EXPECT_TRUE(listener.values.empty());
}

// Vertically, y 55 gives 55 / 110 = 0.5, so the thumb sits at 50..59. Grabbing it 2 pixels in and
// dragging to 27 puts its top at 25, which is 0.25.
TEST_F(SliderTest, VerticalSliderMeasuresAlongY) {
    slider->horizontal = false;
    slider->SetBounds(100, 100, 20, 110);
    thumb.width = 20;
    thumb.height = 10;
    Press(5, 55);
    EXPECT_DOUBLE_EQ(slider->value, 0.5);
    Release(5, 55);
    Press(5, 52);  // on the thumb, now at y 50..59
    DragTo(5, 27);
    EXPECT_DOUBLE_EQ(slider->value, 0.25);
}

// With the thumb as wide as the slider there is no travel, so the value stays 0.
TEST_F(SliderTest, AThumbAsLongAsTheTrackCannotBeDragged) {
    thumb.width = 110;
    Press(50, 5);
    DragTo(80, 5);
    EXPECT_DOUBLE_EQ(slider->value, 0.0);
}

}  // namespace
}  // namespace Qorlu::Testing
