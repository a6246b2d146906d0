// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/brick_marks.h"

#include <gtest/gtest.h>

#include "game/levels/level_limits.h"
#include "game/workshop/level_starts.h"

namespace Qorlu {
namespace {

// The Lock tool marks only the one brick it is given, and only on the sheet whose index is passed.
// Here that is sheet 0, so the neighbour {1, 3} on the same row and the same cell on sheets 1 and
// 2 must stay unmarked.
TEST(BrickMarks, ALockTogglesOnOneBrickOfTheEditedSheetOnly) {
    LevelDesign design = EmptyLevelDesign(BoardSize::Big);
    const BrickCell cell{2, 3};
    // ApplyBrickTool returns true when it changed the design. Cell {2, 3} is expected to hold a
    // brick on the big board, so the ASSERT stops the test if that does not hold.
    ASSERT_TRUE(ApplyBrickTool(design, 0, BrickTool::Lock, cell));
    EXPECT_TRUE(MarksOf(design.sheets[0], cell).locked);
    EXPECT_FALSE(MarksOf(design.sheets[0], {1, 3}).locked);
    EXPECT_FALSE(MarksOf(design.sheets[1], cell).locked);
    EXPECT_FALSE(MarksOf(design.sheets[2], cell).locked);

    // A second Lock on the same brick toggles the mark off. The design must then compare equal to
    // a fresh empty design, so the toggle may leave no empty entry or other trace behind.
    ASSERT_TRUE(ApplyBrickTool(design, 0, BrickTool::Lock, cell));
    EXPECT_FALSE(MarksOf(design.sheets[0], cell).locked);
    EXPECT_EQ(design, EmptyLevelDesign(BoardSize::Big));
}

// Ice works on whole rows: the cell's rowCode chooses the row and its column does not matter.
// Clicking {1, 4} and then {0, 2} freezes rows 4 and 2, and frozenLines is expected as {2, 4}, in
// sorted order rather than click order.
TEST(BrickMarks, IceTogglesTheBricksWholeRow) {
    LevelDesign design = EmptyLevelDesign(BoardSize::Medium);
    ASSERT_TRUE(ApplyBrickTool(design, 1, BrickTool::Ice, {1, 4}));
    ASSERT_TRUE(ApplyBrickTool(design, 1, BrickTool::Ice, {0, 2}));
    EXPECT_EQ(design.sheets[1].settings.frozenLines, (std::vector<int>{2, 4}));
    EXPECT_TRUE(MarksOf(design.sheets[1], {3, 4}).iced);  // another brick of the row
    EXPECT_FALSE(MarksOf(design.sheets[1], {0, 3}).iced);

    // Clicking a different brick, {2, 4}, of row 4, which is already frozen, thaws that row and
    // leaves {2}.
    ASSERT_TRUE(ApplyBrickTool(design, 1, BrickTool::Ice, {2, 4}));
    EXPECT_EQ(design.sheets[1].settings.frozenLines, (std::vector<int>{2}));
}

// A file written by hand may name a brick or a row twice: one click clears it.
TEST(BrickMarks, OneClickClearsABrickOrRowNamedTwice) {
    LevelDesign design = EmptyLevelDesign(BoardSize::Big);
    // s is a reference into design, so the checks after the clicks read what ApplyBrickTool wrote
    // into sheet 1.
    LevelSettings& s = design.sheets[1].settings;
    s.lockedBricks = {{1, 1}, {0, 0}, {1, 1}};
    s.frozenLines = {3, 3};
    ASSERT_TRUE(ApplyBrickTool(design, 1, BrickTool::Lock, {1, 1}));
    ASSERT_TRUE(ApplyBrickTool(design, 1, BrickTool::Ice, {0, 3}));
    EXPECT_EQ(s.lockedBricks, (std::vector<BrickCell>{{0, 0}}));
    EXPECT_TRUE(s.frozenLines.empty());
}

// Each case is a cell the board has no brick at, or a difficulty outside the sheets indexed 0 to
// 2. For both tools, ApplyBrickTool must return false and leave the design equal to a fresh one.
// On the small board, {4, 0} is past the four bricks of even row 0, {3, 1} is past the three
// bricks of odd row 1, and row 7 lies beyond rows 0 to 6. On the big board, column -1 and row 9
// are out.
TEST(BrickMarks, WhereTheBoardHasNoBrickNothingChanges) {
    struct Case {
        BoardSize size;
        int difficulty;
        BrickCell cell;
    };
    // The small board has four even rows of four and three odd rows of three.
    const Case cases[] = {
        {BoardSize::Small, 1, {4, 0}}, {BoardSize::Small, 1, {3, 1}}, {BoardSize::Small, 1, {0, 7}},
        {BoardSize::Big, 1, {-1, 0}},  {BoardSize::Big, 1, {0, 9}},   {BoardSize::Big, 3, {0, 0}},
        {BoardSize::Big, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        for (BrickTool tool : {BrickTool::Lock, BrickTool::Ice}) {
            LevelDesign design = EmptyLevelDesign(c.size);
            EXPECT_FALSE(ApplyBrickTool(design, c.difficulty, tool, c.cell))
                << c.cell.column << "," << c.cell.rowCode << " difficulty " << c.difficulty;
            EXPECT_EQ(design, EmptyLevelDesign(c.size));
        }
    }
    // These cells sit exactly at the edges: {3, 0} is the last brick of an even row and {2, 5} the
    // last brick of odd row 5. Both must be accepted, so the refusals above come from the bounds
    // and not from the column or row being too small.
    LevelDesign design = EmptyLevelDesign(BoardSize::Small);
    EXPECT_TRUE(ApplyBrickTool(design, 1, BrickTool::Lock, {3, 0}));
    EXPECT_TRUE(ApplyBrickTool(design, 1, BrickTool::Lock, {2, 5}));
}

}  // namespace
}  // namespace Qorlu
