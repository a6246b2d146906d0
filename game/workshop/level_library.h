// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own levels: a folder (the game's "levels/" in its data
// folder) holding each level in the campaign's format under its name,
// "<name>.xml" with "<name>_easy.xml" and "<name>_hard.xml" beside it.
// Saving replaces a level's three files as one group, crash-safely; a level
// is never overwritten unless the caller says so (after asking the player):
// otherwise the answer is a conflict.

#include <string>
#include <vector>

#include "game/levels/level_checker.h"
#include "game/workshop/level_set.h"

namespace Qorlu {

enum class LevelStoreResult {
    Saved,
    Conflict,  // a level of that name exists; nothing was written
    BadName,   // see IsGoodLevelName
    WriteFailed,
};

// What an import did with each level of the file.
struct LevelImport {
    LevelSetRead read;
    std::vector<std::string> imported;
    // Levels of the file whose names the folder already holds; left alone.
    std::vector<std::string> conflicts;
    bool writeFailed = false;
};

class LevelLibrary {
public:
    // The folder is made when the first level is saved.
    explicit LevelLibrary(std::string folder);

    // The game's folder for them, below its data folder (with its final
    // slash, as the application gives it).
    static std::string FolderIn(const std::string& appDataFolder);

    const std::string& Folder() const { return folder; }
    std::string PathOf(const std::string& name) const;
    // Where the levels' results are kept (LevelResults).
    std::string ResultsPath() const;

    // The names of the levels in the folder, sorted; a level whose save a
    // crash cut short is finished or dropped first.
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const;

    LevelStoreResult Save(const std::string& name, const LevelDesign& design, bool replace);
    // The level checked as a hand-written one: its faults, and the level
    // with defaults where they were.
    LevelCheck Open(const std::string& name) const;
    bool Remove(const std::string& name);

    // One file holding the named levels, written crash-safely; false when a
    // level cannot be read or the file cannot be written.
    bool Export(const std::vector<std::string>& names, const std::string& path) const;
    // Brings the levels of a shared file in (see ReadLevelSet for what is
    // refused). With `replace`, levels of the same name are replaced;
    // otherwise they are left and named in the conflicts.
    LevelImport Import(const std::string& path, bool replace);

private:
    std::string folder;
};

}  // namespace Qorlu
