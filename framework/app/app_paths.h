// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the application keeps its files on this system.

#include <string>

#include "framework/graphics/geometry.h"

namespace Qorlu {

// $XDG_CONFIG_HOME/<key>/settings.ini (default ~/.config/...). A key is one
// or more folder names separated by backslashes or slashes; empty when the
// key is empty or could leave the config folder ("..", ".", empty parts).
std::string SettingsFilePath(const std::string& registryKey);

// $XDG_DATA_HOME/<company>/<product>/ (default ~/.local/share/...), with the
// final slash; an empty company adds no level. Names that could leave the
// data folder are replaced by "_".
std::string AppDataFolderPath(const std::string& companyName, const std::string& productName);

// $XDG_CACHE_HOME/<company>/<product>/ (default ~/.cache/...), named as above:
// files the program can make again, such as decoded sounds.
std::string AppCacheFolderPath(const std::string& companyName, const std::string& productName);

// Folder of the running program file, with no final slash.
std::string ProgramFolder();

// Where a program's data lies: its own folder when that holds `marker` (a
// build folder, the data painted beside the binary), otherwise the folder
// `installedRelative` leads to from there (an installed program, e.g.
// "../share/<name>" from "<prefix>/bin"), so that an installed copy runs
// wherever its prefix was put.
std::string DataFolderBeside(const std::string& programFolder, const std::string& marker,
                             const std::string& installedRelative);

// A windowed window of size w x h: at the preferred position kept at least
// 4 pixels inside the work area (32 at the top, for the title bar above it), or (without one) centred horizontally with
// its top at the golden-section point of the free height.
Point PlaceWindow(const Rect& workArea, int w, int h, int preferredX, int preferredY);

}  // namespace Qorlu
