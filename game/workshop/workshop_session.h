// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the workshop's screens and the level board share while the player
// moves between them (each screen is a new board, so none of them can keep
// it): the player's levels and their results, and the player's level to be
// played next with the screen to come back to. The application's board
// factory owns the one session and hands it to the boards it makes.

#include <memory>
#include <optional>
#include <string>

#include "game/workshop/level_library.h"
#include "game/workshop/level_results.h"
#include "game/workshop/workshop_draft.h"

namespace Qorlu {

// A player's level to be played, and where the player goes after it.
struct PlayerLevelPlay {
    // In the library; empty for the workshop's level while it is made.
    std::string name;
    // The level's file of normal difficulty, its "_easy" and "_hard" files
    // beside it (DifficultyVariantPath).
    std::string file;
    int difficulty = 1;  // 0 easy, 1 normal, 2 hard; not the profile's
    // The board to load when the level is left, won or lost.
    std::string returnPath;
    bool operator==(const PlayerLevelPlay&) const = default;
};

class WorkshopSession {
public:
    // `levelsFolder`: LevelLibrary::FolderIn of the application's data
    // folder.
    explicit WorkshopSession(std::string levelsFolder);

    LevelLibrary& Library() { return library; }
    // Read from the library's folder on first use.
    LevelResults& Results();

    // The caller loads `play.file` next; the board made for that path
    // plays it as the player's level.
    void RequestPlay(PlayerLevelPlay play) { pendingPlay = std::move(play); }
    // The play requested for this path, if any.
    const PlayerLevelPlay* PlayFor(const std::string& path) const;
    void ClearPlay() { pendingPlay.reset(); }

    // The workshop's level in the making; null before the workshop first
    // opens. It outlives the workshop's board while the level is played.
    WorkshopDraft* Draft() { return draft ? &*draft : nullptr; }
    WorkshopDraft& StartDraft(WorkshopDraft next) { return draft.emplace(std::move(next)); }

    // Asks the workshop to open a level of the library when it next opens.
    void EditLevel(std::string name) { editRequest = std::move(name); }
    // The level asked for, once; none when nothing was asked.
    std::optional<std::string> TakeEditRequest();

private:
    LevelLibrary library;
    std::unique_ptr<LevelResults> results;
    std::optional<PlayerLevelPlay> pendingPlay;
    std::optional<WorkshopDraft> draft;
    std::optional<std::string> editRequest;
};

}  // namespace Qorlu
