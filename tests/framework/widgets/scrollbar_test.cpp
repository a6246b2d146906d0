// SPDX-License-Identifier: GPL-3.0-or-later
// Scrollbar range, thumb geometry, paging and arrow repeat timing, dragging,
// and the arrow buttons' look.

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/scrollbar_widget.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// ScrollEvents keeps every reported value in order and ignores the id.
class ScrollEvents : public ScrollListener {
public:
    void OnScrollPosition(int, double value) override { values.push_back(value); }
    std::vector<double> values;
};

// A vertical bar at (100, 100), 16 wide and 232 high: 16-pixel arrows leave a
// 200-pixel track. With 100 lines and a page of 10 the thumb is 20 long and
// sits at 16 + 2 x value.
class ScrollbarTest : public ::testing::Test, public ManagerFixture {
protected:
    // Traced from the cases: the track is 232 - 2 x 16 = 200. The thumb is 200 x page / max, with
    // a minimum of 8. It starts at 16 + (200 - thumb) x value / (max - page). Setup reports
    // values, so they are cleared.
    ScrollbarTest() {
        manager.AddChild(bar);
        bar->ResizeScrollbar(100, 100, 16, 232);
        bar->SetMaxValue(100);
        bar->SetPageSize(10);
        listener.values.clear();
    }
    ~ScrollbarTest() override { delete bar; }

    // Coordinates are relative to the bar's corner at (100, 100).
    void Press(int lx, int ly) { manager.OnMouseDown(100 + lx, 100 + ly, 1); }
    void Release(int lx, int ly) { manager.OnMouseUp(100 + lx, 100 + ly, 1); }
    // UpdateFrame is the clock for held presses; the tests count frames, not time.
    void Updates(int n) {
        for (int i = 0; i < n; ++i) manager.UpdateFrame();
    }

    ScrollEvents listener;
    ScrollbarWidget* bar = new ScrollbarWidget(9, &listener);
};

// The bar scrolls only when the maximum exceeds the page. Otherwise it is disabled and hidden, and
// the value of 50 falls back to 0.
TEST_F(ScrollbarTest, NothingToScrollDisablesAndEmptiesTheBar) {
    struct Case {
        double maxValue;
        double pageSize;
        bool scrolls;
    } cases[] = {{0, 0, false}, {10, 10, false}, {5, 10, false}, {11, 10, true}, {100, 10, true}};
    bar->SetInvisIfNoScroll(true);
    for (const Case& c : cases) {
        bar->SetValue(50);
        bar->SetPageSize(c.pageSize);
        bar->SetMaxValue(c.maxValue);
        SCOPED_TRACE(testing::Message() << c.maxValue << " / " << c.pageSize);
        EXPECT_EQ(bar->disabled, !c.scrolls);
        EXPECT_EQ(bar->upButton->disabled, !c.scrolls);
        EXPECT_EQ(bar->downButton->disabled, !c.scrolls);
        EXPECT_EQ(bar->visible, c.scrolls);
        EXPECT_EQ(bar->downButton->visible, c.scrolls);
        if (!c.scrolls) {
            EXPECT_EQ(bar->GetThumbSize(), 0);
            EXPECT_EQ(bar->GetThumbPosition(), 16);
            EXPECT_EQ(bar->value, 0.0);
        }
    }
}

TEST_F(ScrollbarTest, TurningInvisibilityOffShowsTheBarAgain) {
    bar->SetMaxValue(0);
    bar->SetInvisIfNoScroll(true);
    EXPECT_FALSE(bar->visible);
    bar->SetInvisIfNoScroll(false);
    EXPECT_TRUE(bar->visible);
    EXPECT_TRUE(bar->upButton->visible);
}

// For example, 100 / 50 at 25 gives a thumb of 200 x 50 / 100 = 100 at 16 + 100 x 25 / 50 = 66.
// 1000 / 1 gives 0.2 pixels, raised to 8, and at 999 it sits at 16 + 192 = 208.
TEST_F(ScrollbarTest, ThumbSizeAndPositionFollowTheRange) {
    struct Case {
        double maxValue;
        double pageSize;
        double value;
        int size;
        int position;
    } cases[] = {
        {100, 10, 0, 20, 16},   {100, 10, 45, 20, 106}, {100, 10, 90, 20, 196},
        {100, 50, 25, 100, 66}, {1000, 1, 0, 8, 16},    {1000, 1, 999, 8, 208},
    };
    for (const Case& c : cases) {
        bar->SetMaxValue(c.maxValue);
        bar->SetPageSize(c.pageSize);
        bar->SetValue(c.value);
        SCOPED_TRACE(testing::Message() << c.maxValue << " / " << c.pageSize << " at " << c.value);
        EXPECT_EQ(bar->GetThumbSize(), c.size);
        EXPECT_EQ(bar->GetThumbPosition(), c.position);
    }
}

// The value is held in [0, max - page], so 500 becomes 100 - 10 = 90. Each set is reported even
// when clamped.
TEST_F(ScrollbarTest, ValueStaysWithinRangeAndIsReported) {
    struct Case {
        double set;
        double stored;
    } cases[] = {{-5, 0}, {40, 40}, {500, 90}};
    for (const Case& c : cases) {
        listener.values.clear();
        bar->SetValue(c.set);
        EXPECT_EQ(bar->value, c.stored) << c.set;
        ASSERT_FALSE(listener.values.empty());
        EXPECT_EQ(listener.values.back(), c.stored) << c.set;
    }
    // A shrinking range pulls the value back and says so.
    listener.values.clear();
    // The new limit is 50 - 10 = 40, so the value drops from 40... the earlier 90 drops to 40 and
    // is reported once.
    bar->SetMaxValue(50);
    EXPECT_EQ(bar->value, 40);
    EXPECT_EQ(listener.values, (std::vector<double>{40}));
    EXPECT_TRUE(bar->AtBottom());
    bar->SetValue(38.5);
    EXPECT_FALSE(bar->AtBottom());
    bar->GoToBottom();
    EXPECT_TRUE(bar->AtBottom());
    EXPECT_EQ(bar->value, 40);
}

// The thumb starts at 16..36, so y 200 is below it and the press pages forward by 10 at once.
// Twenty-five updates pass before the next page, then one every five. The last 25 updates take it
// from 40 to 90, where the thumb covers 196..216.
TEST_F(ScrollbarTest, HoldingTheTrackPagesAfterHalfASecondThenEveryFiveUpdates) {
    Press(8, 200);  // below the thumb, which will reach it at value 90
    EXPECT_EQ(bar->value, 10);
    struct Step {
        int updates;
        double value;
    } steps[] = {{24, 10}, {1, 20}, {4, 20}, {1, 30}, {5, 40}, {25, 90}};
    for (const Step& s : steps) {
        Updates(s.updates);
        EXPECT_EQ(bar->value, s.value) << "after " << s.updates << " more updates";
    }
    // The bar only notices that the thumb has reached the mouse on the following update, and then
    // goes idle.
    EXPECT_EQ(bar->updateMode, ScrollbarWidget::MODE_PAGING_FORWARD);
    Updates(1);
    EXPECT_EQ(bar->updateMode, ScrollbarWidget::MODE_IDLE);
}

// At value 40 the thumb spans 96..116 and covers y 100. Paging from 0 stops there after 10, 20,
// 30, 40.
TEST_F(ScrollbarTest, PagingStopsWhereTheThumbReachesTheMouse) {
    Press(8, 100);  // the thumb covers y 100 from value 40 on
    Updates(200);
    EXPECT_EQ(bar->value, 40);
    EXPECT_EQ(bar->updateMode, ScrollbarWidget::MODE_IDLE);
    Release(8, 100);

    // Y 20 is above the thumb at 96, so the press pages back one page at once. The release then
    // ends paging.
    Press(8, 20);  // and back up, above the thumb
    EXPECT_EQ(bar->value, 30);
    EXPECT_EQ(bar->updateMode, ScrollbarWidget::MODE_PAGING_BACK);
    Release(8, 20);
    Updates(100);
    EXPECT_EQ(bar->value, 30);
}

// Y 224 lies in the down arrow (216..232) and y 8 in the up arrow. The arrow steps by 1 at once,
// again on the 25th update, and then on every update: 2 + 3 = 5.
TEST_F(ScrollbarTest, HoldingAnArrowStepsOnceThenRepeatsEveryUpdate) {
    struct Case {
        int arrowY;
        double start;
        int sign;
    } cases[] = {{224, 0, 1}, {8, 90, -1}};
    for (const Case& c : cases) {
        bar->SetValue(c.start);
        Press(8, c.arrowY);
        EXPECT_EQ(bar->value, c.start + c.sign * 1) << c.arrowY;
        Updates(24);
        EXPECT_EQ(bar->value, c.start + c.sign * 1) << c.arrowY;
        Updates(1);
        EXPECT_EQ(bar->value, c.start + c.sign * 2) << c.arrowY;
        Updates(3);
        EXPECT_EQ(bar->value, c.start + c.sign * 5) << c.arrowY;
        Release(8, c.arrowY);
        Updates(5);
        EXPECT_EQ(bar->value, c.start + c.sign * 5) << c.arrowY;
    }
}

// At value 0 the thumb spans 16..36, and y 20 grabs it 4 pixels in. A 50-pixel drag is 25 values
// at 2 pixels each. Drags past either end clamp to 0 and 90.
TEST_F(ScrollbarTest, DraggingTheThumbMapsPixelsToValues) {
    struct Case {
        int dy;
        double value;
    } cases[] = {{50, 25}, {-30, 0}, {400, 90}};
    for (const Case& c : cases) {
        bar->SetValue(0);
        Press(8, 20);
        manager.OnMousePosition(108, 120 + c.dy);
        EXPECT_EQ(bar->value, c.value) << c.dy;
        Release(8, 20 + c.dy);
        EXPECT_FALSE(bar->pressedOnThumb);
    }
}

// Laid out along x, the arrows sit at the ends and leave the same 200-pixel track. At value 45 the
// thumb covers x 106..125. ThumbCompare returns -1 before it, 0 on it and 1 after it, and y does
// not matter.
TEST_F(ScrollbarTest, HorizontalBarLaysOutAlongX) {
    bar->SetHorizontal(true);
    bar->ResizeScrollbar(100, 100, 232, 16);
    EXPECT_EQ(bar->upButton->GetBounds(), Rect(0, 0, 16, 16));
    EXPECT_EQ(bar->downButton->GetBounds(), Rect(216, 0, 16, 16));
    EXPECT_TRUE(bar->downButton->horizontal);
    EXPECT_EQ(bar->GetTrackSize(), 200);
    bar->SetValue(45);
    EXPECT_EQ(bar->ThumbCompare(105, 0), -1);
    EXPECT_EQ(bar->ThumbCompare(110, 200), 0);
    EXPECT_EQ(bar->ThumbCompare(126, 0), 1);
}

// Which end of a 16 x 16 arrow button holds the arrow's one-pixel tip.
TEST(ScrollbuttonDrawing, ArrowPointsByIdAxisAndType) {
    struct Case {
        int id;
        bool horizontal;
        int type;
        int tipX;
        int tipY;
    } cases[] = {
        {0, false, ScrollbuttonWidget::TYPE_AUTO, 7, 6},   // up
        {1, false, ScrollbuttonWidget::TYPE_AUTO, 7, 9},   // down
        {0, true, ScrollbuttonWidget::TYPE_AUTO, 6, 7},    // left
        {1, true, ScrollbuttonWidget::TYPE_AUTO, 9, 7},    // right
        {1, false, ScrollbuttonWidget::TYPE_UP, 7, 6},     // forced up
        {1, false, ScrollbuttonWidget::TYPE_LEFT, 6, 7},   // forced left
        {1, false, ScrollbuttonWidget::TYPE_RIGHT, 9, 7},  // right by type
    };
    for (const Case& c : cases) {
        // Each case draws a fresh button on a fresh image. TYPE_AUTO takes the direction from the
        // id and the axis; the other types override both.
        ScrollbuttonWidget button(nullptr, c.id);
        button.horizontal = c.horizontal;
        button.type = c.type;
        button.SetBounds(0, 0, 16, 16);
        MemoryImage image;
        image.Create(16, 16);
        Graphics g(&image);
        button.Draw(&g);
        SCOPED_TRACE(testing::Message() << "id " << c.id << " type " << c.type << " horizontal " << c.horizontal);
        EXPECT_EQ(image.GetPixel(c.tipX, c.tipY), 0xFF000000u);
        // Beside the tip is face, not arrow.
        const int sideX = c.tipX == 7 ? c.tipX - 1 : c.tipX;
        const int sideY = c.tipX == 7 ? c.tipY : c.tipY - 1;
        EXPECT_EQ(image.GetPixel(sideX, sideY), 0xFFD4D4D4u);
    }
}

TEST(ScrollbuttonDrawing, DisabledArrowIsGrey) {
    ScrollbuttonWidget button(nullptr, 0);
    button.SetBounds(0, 0, 16, 16);
    button.SetDisabled(true);
    MemoryImage image;
    image.Create(16, 16);
    Graphics g(&image);
    button.Draw(&g);
    EXPECT_EQ(image.GetPixel(7, 6), 0xFF848484u);
}

}  // namespace
}  // namespace Qorlu::Testing
