// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a level file may say: every attribute a level's root may carry, with
// the values the game can play. The checker refuses anything outside, and an
// editor shows the same range when it refuses a value, so the two never
// disagree.

#include <string>
#include <string_view>
#include <vector>

#include "game/physics/board_size.h"

namespace Qorlu {

enum class LevelValueKind {
    Whole,   // an integer within [low, high]
    Number,  // a decimal number within [low, high]
    Choice,  // one of `choices`
    Text,    // free text up to kMaxLevelTextBytes, e.g. a dialog file
};

inline constexpr size_t kMaxLevelTextBytes = 200;
// The small board has seven rows of bricks; the grid keeps three at least.
inline constexpr int kMaxBrickRowsLeftOut = 4;

struct LevelValueRange {
    const char* key = "";
    LevelValueKind kind = LevelValueKind::Text;
    double low = 0;
    double high = 0;
    // A value outside [low, high] that switches the feature off (-1 for the
    // bees and the magnet balls); none when offValue == low.
    bool hasOff = false;
    double offValue = 0;
    std::vector<std::string> choices;
    // Only the board's own file (not a difficulty's) may say it.
    bool baseFileOnly = false;
};

// Every attribute a level's root may carry.
const std::vector<LevelValueRange>& LevelRootRanges();
// Null when the key is none of them.
const LevelValueRange* FindLevelRange(std::string_view key);
// The count of one colour in NeedBalls.
const LevelValueRange& NeedBallsCountRange();
// Whether `text` is a value the range takes ("7", "0.25", "big").
bool LevelValueWithin(const LevelValueRange& range, std::string_view text);
// The range in words for a message: "1 to 15", "-1 (off) or 3 to 120",
// "one of big, medium, small".
std::string DescribeRange(const LevelValueRange& range);

// Pairs whose first value may not exceed the second.
struct LevelRangePair {
    const char* lowKey;
    const char* highKey;
};
const std::vector<LevelRangePair>& LevelRangePairs();

// The colours that have a basket, and the spells a bonus slot can hold
// ("empty" leaves it empty).
const std::vector<std::string>& BasketColours();
const std::vector<std::string>& SlotSpellNames();

// The board's grid: whether a brick stands at this column and row code, and
// whether the row code is one of the board's rows, the bottom rows the
// level leaves out (its look) taken away.
bool BoardHasBrick(BoardSize size, int column, int rowCode, int bottomRowsLeftOut = 0);
bool BoardHasRow(BoardSize size, int rowCode, int bottomRowsLeftOut = 0);
// The bonus slots on the board's sides: eight, six on the small board.
int BoardSlotCount(BoardSize size);

}  // namespace Qorlu
