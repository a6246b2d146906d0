// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_path.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// The text is what follows the last underscore up to the first ".xml", or the whole path before
// ".xml" when there is no underscore, as "level3" shows. LevelNumber then turns only an all-digit
// text into a number; "big", "small" and "easy" give 0, so survival boards and difficulty variants
// never count as numbered levels.
TEST(LevelPath, NumberTextAndNumber) {
    struct Case {
        const char* path;
        const char* text;
        int number;
    };
    const Case cases[] = {
        {"data/levels/level_12.xml", "12", 12},
        {"data/levels/level_1.xml", "1", 1},
        {"data/levels/survival_big.xml", "big", 0},
        {"data/levels/survival_small.xml", "small", 0},
        // Cut at the first ".xml", so a variant's suffix is what remains.
        {"data/levels/level_7_easy.xml", "easy", 0},
        {"data/my_levels/level_3.xml.bak", "3", 3},
        {"data/levels/level3.xml", "data/levels/level3", 0},
        {"level_15", "15", 15},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LevelNumberText(c.path), c.text);
        // LevelNumber takes the text, not the path, so the two calls are chained the way callers
        // use them.
        EXPECT_EQ(LevelNumber(LevelNumberText(c.path)), c.number);
    }
}

// Difficulty 0 inserts "_easy" and 2 inserts "_hard" before ".xml". Every other difficulty,
// negative ones included, returns the path unchanged, and so does a path with no ".xml", such as
// "abc" or the empty path.
TEST(LevelPath, DifficultyVariant) {
    struct Case {
        const char* path;
        int difficulty;
        const char* variant;
    };
    const Case cases[] = {
        {"data/levels/level_7.xml", 0, "data/levels/level_7_easy.xml"},
        {"data/levels/level_7.xml", 1, "data/levels/level_7.xml"},
        {"data/levels/level_7.xml", 2, "data/levels/level_7_hard.xml"},
        {"data/levels/level_7.xml", 3, "data/levels/level_7.xml"},
        {"data/levels/level_7.xml", -1, "data/levels/level_7.xml"},
        {"abc", 0, "abc"},
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " difficulty " + std::to_string(c.difficulty));
        EXPECT_EQ(DifficultyVariantPath(c.path, c.difficulty), c.variant);
    }
}

// A number below 10 gets one leading zero; a wider number is printed in full and never cut to two
// digits.
TEST(LevelPath, StepNamesAreZeroPaddedToTwoDigits) {
    EXPECT_EQ(StepElementName(1), "step_01");
    EXPECT_EQ(StepElementName(12), "step_12");
    EXPECT_EQ(StepElementName(100), "step_100");
}

}  // namespace
}  // namespace Qorlu
