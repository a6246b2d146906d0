// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the workshop's clicks on the bricks of a level do to its design. A
// level file locks single bricks and freezes whole rows (every brick of a
// frozen row is iced again and again while the level is played), so the
// two tools are a lock, put on or taken off one brick, and ice, put on or
// taken off the brick's row. Each acts on one difficulty's sheet.

#include "game/levels/level_sheet.h"

namespace Qorlu {

enum class BrickTool { Lock, Ice };

// What a brick of a sheet carries.
struct BrickMarks {
    bool locked = false;
    bool iced = false;  // its row is frozen
};
BrickMarks MarksOf(const LevelSheet& sheet, BrickCell cell);

// Applies the tool to the brick at `cell` in the sheet of `difficulty`:
// a lock toggles on that brick, ice on its row. False, with the design
// unchanged, when the board has no brick there or no such difficulty.
bool ApplyBrickTool(LevelDesign& design, int difficulty, BrickTool tool, BrickCell cell);

}  // namespace Qorlu
