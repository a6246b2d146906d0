// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/scroll_list.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

TEST(ScrollListTest, ScrollingStopsAtEitherEnd) {
    ScrollList list(5);
    list.SetCount(12);
    EXPECT_FALSE(list.CanScrollUp());
    EXPECT_TRUE(list.CanScrollDown());
    // A scroll of -3 from the top stays at 0, and a scroll past the end stops where the last of
    // the 12 rows fills the bottom: 12 - 5 = 7.
    list.Scroll(-3);
    EXPECT_EQ(list.First(), 0);
    list.Scroll(4);
    EXPECT_EQ(list.First(), 4);
    list.Scroll(100);
    EXPECT_EQ(list.First(), 7);
    EXPECT_FALSE(list.CanScrollDown());
    ScrollList shortList(5);
    shortList.SetCount(3);
    // With 3 rows and room for 5, no scroll moves the first row off 0.
    shortList.Scroll(2);
    EXPECT_EQ(shortList.First(), 0);
    EXPECT_FALSE(shortList.CanScrollDown());
}

TEST(ScrollListTest, AChosenRowIsScrolledIntoView) {
    ScrollList list(5);
    list.SetCount(20);
    // Row 11 is brought into view at the bottom, so the first row is 11 - 5 + 1 = 7.
    list.Select(11);
    EXPECT_EQ(list.Selected(), 11);
    EXPECT_EQ(list.First(), 7);
    list.Select(2);
    EXPECT_EQ(list.First(), 2);
    // 20 is one past the last of 20 rows: the selection clears to -1 and the view stays put.
    list.Select(20);
    EXPECT_EQ(list.Selected(), -1);
    EXPECT_EQ(list.First(), 2);
}

TEST(ScrollListTest, AShorterListKeepsTheChoiceWithinIt) {
    ScrollList list(5);
    list.SetCount(12);
    list.Select(11);
    // Selection 11 clamps to the new last row 7, and the first row drops to 8 - 5 = 3.
    list.SetCount(8);  // rows removed at the end
    EXPECT_EQ(list.Selected(), 7);
    EXPECT_EQ(list.First(), 3);
    list.SetCount(0);
    EXPECT_EQ(list.Selected(), -1);
    EXPECT_EQ(list.First(), 0);
}

TEST(ScrollListTest, APointFallsOnTheRowShownThere) {
    ScrollList list(4);
    list.SetCount(6);
    list.Scroll(2);
    struct Case {
        int y;
        int row;
    };
    // Each row is 40 high from first row 2, so y 159 gives 2 + 159 / 40 = 5, while y 160 falls
    // below the fourth shown row.
    for (const Case& c : {Case{-1, -1}, Case{0, 2}, Case{39, 2}, Case{40, 3}, Case{159, 5}, Case{160, -1}}) {
        EXPECT_EQ(list.RowAt(c.y, 40), c.row) << c.y;
    }
    ScrollList few(4);
    few.SetCount(2);
    EXPECT_EQ(few.RowAt(85, 40), -1);  // below the last row, within the list
}

}  // namespace
}  // namespace Qorlu
