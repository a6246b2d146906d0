// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/brick_marks.h"

#include <algorithm>

#include "game/levels/level_limits.h"

namespace Qorlu {

namespace {

// Removes every copy of `value`; true when there was one. A file written
// by hand may name a brick or a row twice, and one click must clear it.
template <typename T>
bool RemoveAll(std::vector<T>& values, const T& value) {
    const auto end = std::remove(values.begin(), values.end(), value);
    const bool found = end != values.end();
    values.erase(end, values.end());
    return found;
}

}  // namespace

BrickMarks MarksOf(const LevelSheet& sheet, BrickCell cell) {
    const LevelSettings& s = sheet.settings;
    BrickMarks marks;
    marks.locked = std::find(s.lockedBricks.begin(), s.lockedBricks.end(), cell) != s.lockedBricks.end();
    marks.iced = std::find(s.frozenLines.begin(), s.frozenLines.end(), cell.rowCode) != s.frozenLines.end();
    return marks;
}

bool ApplyBrickTool(LevelDesign& design, int difficulty, BrickTool tool, BrickCell cell) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    if (!BoardHasBrick(design.boardSize, cell.column, cell.rowCode, design.look.bottomBrickRowsLeftOut)) return false;
    LevelSettings& s = design.sheets[size_t(difficulty)].settings;
    switch (tool) {
        case BrickTool::Lock:
            if (!RemoveAll(s.lockedBricks, cell)) s.lockedBricks.push_back(cell);
            return true;
        case BrickTool::Ice:
            if (!RemoveAll(s.frozenLines, cell.rowCode)) {
                s.frozenLines.push_back(cell.rowCode);
                std::sort(s.frozenLines.begin(), s.frozenLines.end());
            }
            return true;
    }
    return false;
}

}  // namespace Qorlu
