// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workshop's undo and redo: the designs a level had before each change,
// and those undone since, up to a limit (the oldest step goes first).

#include <cstddef>
#include <deque>
#include <optional>

#include "game/levels/level_sheet.h"

namespace Qorlu {

class DesignHistory {
public:
    static constexpr size_t kDefaultLimit = 100;

    explicit DesignHistory(size_t limit = kDefaultLimit) : limit(limit) {}

    // The design is about to change: `before` is what an undo brings back.
    // A new change forgets what was undone.
    void Changed(const LevelDesign& before);
    bool CanUndo() const { return !undos.empty(); }
    bool CanRedo() const { return !redos.empty(); }
    // The design before the last change; `current` becomes what a redo
    // brings back. None when there is nothing to undo.
    std::optional<LevelDesign> Undo(const LevelDesign& current);
    // The design the last undo left; none when there is nothing to redo.
    std::optional<LevelDesign> Redo(const LevelDesign& current);

    size_t UndoCount() const { return undos.size(); }
    size_t RedoCount() const { return redos.size(); }

private:
    static void PushBounded(std::deque<LevelDesign>& steps, const LevelDesign& design, size_t limit);

    size_t limit;
    std::deque<LevelDesign> undos;
    std::deque<LevelDesign> redos;
};

}  // namespace Qorlu
