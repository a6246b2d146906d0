// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/design_history.h"

namespace Qorlu {

// Keeps at most `limit` steps, dropping from the front, where the oldest are. With a limit of 100
// the 101st push drops the first, and with a limit of 0 nothing is kept at all.
void DesignHistory::PushBounded(std::deque<LevelDesign>& steps, const LevelDesign& design, size_t limit) {
    if (limit == 0) return;
    steps.push_back(design);
    while (steps.size() > limit) steps.pop_front();
}

void DesignHistory::Changed(const LevelDesign& before) {
    PushBounded(undos, before, limit);
    // The undone designs came after `before` on a path the edit has now left, so a redo could no
    // longer reach them.
    redos.clear();
}

std::optional<LevelDesign> DesignHistory::Undo(const LevelDesign& current) {
    if (undos.empty()) return std::nullopt;
    LevelDesign back = std::move(undos.back());
    undos.pop_back();
    // The design being left goes on the redo side, so that Redo can hand back exactly what this
    // undo replaced.
    PushBounded(redos, current, limit);
    return back;
}

std::optional<LevelDesign> DesignHistory::Redo(const LevelDesign& current) {
    if (redos.empty()) return std::nullopt;
    LevelDesign forward = std::move(redos.back());
    redos.pop_back();
    // The mirror of Undo, so that undo and redo can alternate without losing either design.
    PushBounded(undos, current, limit);
    return forward;
}

}  // namespace Qorlu
