// SPDX-License-Identifier: GPL-3.0-or-later
// Checkbox toggling, its listener, and the three ways it draws.

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/checkbox.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

class CheckboxEvents : public CheckboxListener {
public:
    // Records the id and the new state, for example "4 on".
    void OnCheckboxChanged(int id, bool on) override { events.push_back(std::to_string(id) + (on ? " on" : " off")); }
    Log events;
};

class CheckboxTest : public ::testing::Test, public ManagerFixture {
protected:
    CheckboxTest() {
        box->SetBounds(10, 10, 16, 16);
        manager.AddChild(box);
    }
    ~CheckboxTest() override { delete box; }

    CheckboxEvents listener;
    // The box has no images and id 4, the number each recorded event starts with; listener is
    // declared first so its address is valid here.
    Checkbox* box = new Checkbox(nullptr, nullptr, 4, &listener);
};

TEST_F(CheckboxTest, EveryButtonAndClickCountToggles) {
    // Left, right, middle and double clicks all flip it and report the new state.
    for (int code : {1, -1, 3, 2}) {
        manager.OnMouseDown(15, 15, code);
        manager.OnMouseUp(15, 15, code);
    }
    // Four toggles starting from unchecked alternate on and off and end unchecked.
    EXPECT_EQ(listener.events, (Log{"4 on", "4 off", "4 on", "4 off"}));
    EXPECT_FALSE(box->IsChecked());
}

TEST_F(CheckboxTest, SetCheckedTellsTheListenerOnlyWhenAsked) {
    // The second argument decides whether the listener hears about the change.
    box->SetChecked(true, false);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(listener.events.empty());
    box->SetChecked(false, true);
    EXPECT_EQ(listener.events, (Log{"4 off"}));
}

TEST_F(CheckboxTest, WorksWithoutListener) {
    Checkbox lone(nullptr, nullptr, 1, nullptr);
    // Called directly, without the manager, to show that a null listener still lets the click
    // toggle the box.
    lone.OnMouseDown(0, 0, 1);
    EXPECT_TRUE(lone.IsChecked());
}

TEST_F(CheckboxTest, ShowsTheHandCursor) {
    manager.OnMousePosition(15, 15);
    manager.OnMousePosition(100, 100);
    // Entering and then leaving the box records two cursor changes, in that order.
    EXPECT_EQ(host.cursorKinds, (std::vector<int>{1, 0}));
}

// Pixels of a checkbox drawn into a fresh 16 x 16 image.
struct Drawn {
    explicit Drawn(Checkbox& box) {
        image.Create(16, 16);
        Graphics g(&image);
        // Width and height are set directly rather than through bounds, so the box is drawn at the
        // image origin over the full 16 x 16.
        box.width = 16;
        box.height = 16;
        box.Draw(&g);
    }
    uint32_t At(int px, int py) { return image.GetPixel(px, py); }
    MemoryImage image;
};

TEST(CheckboxDrawing, WithoutImagesItDrawsABoxAndACrossWhenChecked) {
    Checkbox box(nullptr, nullptr, 1, nullptr);
    Drawn unchecked(box);
    EXPECT_EQ(unchecked.At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(unchecked.At(15, 15), 0xFFFFFFFFu);
    // With no images, the corners hold one colour and the inside another; once checked, (5, 5)
    // changes colour while (8, 2) keeps the inside colour.
    EXPECT_EQ(unchecked.At(5, 5), 0xFF505050u);
    box.SetChecked(true, false);
    Drawn checked(box);
    EXPECT_EQ(checked.At(5, 5), 0xFFFFFF00u);
    EXPECT_EQ(checked.At(8, 2), 0xFF505050u);
}

TEST(CheckboxDrawing, ImagesDecideTheLook) {
    MemoryImage red;
    red.Create(8, 8);
    // Each image gets all 64 of its pixels written in one colour, then CommitBits is called after
    // writing.
    std::fill_n(red.GetBits(), 64, 0xFFFF0000u);
    red.CommitBits();
    MemoryImage blue;
    blue.Create(8, 8);
    std::fill_n(blue.GetBits(), 64, 0xFF0000FFu);
    blue.CommitBits();

    // Two whole images, stretched over the box.
    Checkbox pair(&red, &blue, 1, nullptr);
    // (15, 15) lies outside the 8 x 8 source, so finding the image's colour there shows the image
    // was stretched over the 16 x 16 box.
    EXPECT_EQ(Drawn(pair).At(15, 15), 0xFFFF0000u);
    pair.SetChecked(true, false);
    EXPECT_EQ(Drawn(pair).At(15, 15), 0xFF0000FFu);

    // A lone image without cells is not enough to show either state.
    Checkbox lone(&red, nullptr, 1, nullptr);
    // The pixel keeps the 0 of the fresh image, so nothing at all was drawn.
    EXPECT_EQ(Drawn(lone).At(5, 5), 0u);
}

TEST(CheckboxDrawing, CellsOfTheUncheckedImageAreDrawnUnstretched) {
    MemoryImage strip;
    strip.Create(8, 4);
    uint32_t* bits = strip.GetBits();
    for (int py = 0; py < 4; ++py)
        for (int px = 0; px < 8; ++px) bits[py * 8 + px] = px < 4 ? 0xFF00FF00u : 0xFFFF00FFu;
    strip.CommitBits();
    Checkbox box(&strip, nullptr, 1, nullptr);
    box.uncheckedRect = Rect(0, 0, 4, 4);
    box.checkedRect = Rect(4, 0, 4, 4);
    Drawn unchecked(box);
    EXPECT_EQ(unchecked.At(1, 1), 0xFF00FF00u);
    // (6, 6) lies outside the 4 x 4 cell drawn at the origin, so its 0 shows the cell was not
    // stretched.
    EXPECT_EQ(unchecked.At(6, 6), 0u);
    box.SetChecked(true, false);
    EXPECT_EQ(Drawn(box).At(1, 1), 0xFFFF00FFu);
}

}  // namespace
}  // namespace Qorlu::Testing
