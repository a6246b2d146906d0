// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/design_history.h"

#include <gtest/gtest.h>

#include "game/workshop/workshop_draft.h"

namespace Qorlu {
namespace {

// Designs told apart by the red balls their normal sheet asks for.
LevelDesign HistoryDesign(int red) {
    // The designs differ only in sheet 1's red count. That gives each history step a value RedOf
    // can read back; at() throws if "red" is missing.
    LevelDesign design;
    design.sheets[1].settings.needBalls = {{"red", red}};
    return design;
}

int RedOf(const LevelDesign& design) { return design.sheets[1].settings.needBalls.at("red"); }

// Change keeps the design it replaces, so each Undo steps back one change and each Redo steps
// forward one. At either end, Undo and Redo return false and leave the design as it was.
TEST(DesignHistory, UndoesAndRedoesInOrder) {
    WorkshopDraft draft;
    draft.design = HistoryDesign(1);
    ASSERT_TRUE(draft.Change(HistoryDesign(2)));
    ASSERT_TRUE(draft.Change(HistoryDesign(3)));

    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(RedOf(draft.design), 2);
    ASSERT_TRUE(draft.Undo());
    EXPECT_EQ(RedOf(draft.design), 1);
    EXPECT_FALSE(draft.Undo());
    EXPECT_EQ(RedOf(draft.design), 1);

    ASSERT_TRUE(draft.Redo());
    EXPECT_EQ(RedOf(draft.design), 2);
    ASSERT_TRUE(draft.Redo());
    EXPECT_EQ(RedOf(draft.design), 3);
    EXPECT_FALSE(draft.Redo());
    EXPECT_EQ(RedOf(draft.design), 3);
}

// Undoing from 2 to 1 and then changing to 5 drops the redo entry for 2. Undo from 5 therefore
// lands straight back on 1.
TEST(DesignHistory, ANewChangeForgetsWhatWasUndone) {
    WorkshopDraft draft;
    draft.design = HistoryDesign(1);
    draft.Change(HistoryDesign(2));
    draft.Undo();
    ASSERT_TRUE(draft.history.CanRedo());
    draft.Change(HistoryDesign(5));
    EXPECT_FALSE(draft.history.CanRedo());
    draft.Undo();
    EXPECT_EQ(RedOf(draft.design), 1);
}

// Change compares the new design with the current one. An equal design returns false and pushes no
// undo step.
TEST(DesignHistory, AChangeToTheSameDesignIsNoStep) {
    WorkshopDraft draft;
    draft.design = HistoryDesign(4);
    EXPECT_FALSE(draft.Change(HistoryDesign(4)));
    EXPECT_FALSE(draft.history.CanUndo());
}

// Changed is given the design that is about to be replaced, so the five calls push 0, 1, 2, 3 and
// 4. The limit of 3 keeps only 2, 3 and 4, while current ends at 5. Undo takes the present design
// and returns the one before it, which yields 4, 3 and 2 in turn.
TEST(DesignHistory, KeepsOnlyTheNewestStepsUpToItsLimit) {
    DesignHistory history(3);
    LevelDesign current = HistoryDesign(0);
    for (int red = 1; red <= 5; ++red) {
        history.Changed(current);
        current = HistoryDesign(red);
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    std::vector<int> seen;
    while (std::optional<LevelDesign> back = history.Undo(current)) {
        current = *back;
        seen.push_back(RedOf(current));
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2}));
    // The redo side is bounded the same way.
    EXPECT_EQ(history.RedoCount(), 3u);
}

}  // namespace
}  // namespace Qorlu
