// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level the workshop is making, with everything the player expects to
// find again after playing it: the design, its undo history, the
// difficulty being edited and the tool in hand.

#include <string>

#include "game/levels/level_sheet.h"
#include "game/workshop/brick_marks.h"
#include "game/workshop/design_history.h"

namespace Qorlu {

struct WorkshopDraft {
    LevelDesign design;
    DesignHistory history;
    int difficulty = 1;  // the sheet being edited: 0 easy, 1 normal, 2 hard
    BrickTool tool = BrickTool::Lock;
    // The name it was saved under or opened by; empty until then.
    std::string name;
    // The campaign level offered as the next copy to start from.
    int copyLevel = 1;

    // Replaces the design, keeping the old one for undo; false (nothing
    // kept) when nothing changes.
    bool Change(const LevelDesign& next);
    bool Undo();
    bool Redo();
};

}  // namespace Qorlu
