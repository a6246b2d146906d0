// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where shared level files go and come from: one folder the player can
// find, "exports/" in the game's data folder ($XDG_DATA_HOME/Qorlu/exports/).
// The game has no file dialog: it writes its exports there and offers the
// files it finds there for import, so a file from a friend is put there to
// be brought in.

#include <string>
#include <vector>

namespace Qorlu {

inline constexpr const char* kLevelSetExtension = ".qorlu-levels";
// The file of an export of every level.
inline constexpr const char* kAllLevelsExportName = "My levels";
// More files than this in the folder are not offered.
inline constexpr size_t kMaxImportableFiles = 500;

// With its final slash, as the application gives its data folder.
std::string ExportsFolderIn(const std::string& appDataFolder);

// A path in `folder` for a new export of `name` that takes no existing
// file's place: "<name>.qorlu-levels", else "<name> (2).qorlu-levels" and
// so on.
std::string FreeExportPath(const std::string& folder, const std::string& name);

// The names of the shared level files in `folder`, sorted; none when the
// folder is missing.
std::vector<std::string> ImportableFiles(const std::string& folder);

}  // namespace Qorlu
