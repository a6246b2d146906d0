// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/workshop_draft.h"

namespace Qorlu {

bool WorkshopDraft::Change(const LevelDesign& next) {
    // An equal design keeps no history entry, so no undo step is spent on a change that changed
    // nothing.
    if (next == design) return false;
    history.Changed(design);
    design = next;
    return true;
}

bool WorkshopDraft::Undo() {
    // The current design is passed to the history. An empty result means there is nothing to undo,
    // and the design stays as it is.
    std::optional<LevelDesign> back = history.Undo(design);
    if (!back) return false;
    design = std::move(*back);
    return true;
}

bool WorkshopDraft::Redo() {
    std::optional<LevelDesign> forward = history.Redo(design);
    if (!forward) return false;
    design = std::move(*forward);
    return true;
}

}  // namespace Qorlu
