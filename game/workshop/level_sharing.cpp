// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_sharing.h"

#include <algorithm>
#include <filesystem>

namespace Qorlu {

namespace fs = std::filesystem;

// Plain string joining, so the data folder must already end in its slash: "/data/" gives
// "/data/exports/".
std::string ExportsFolderIn(const std::string& appDataFolder) { return appDataFolder + "exports/"; }

std::string FreeExportPath(const std::string& folder, const std::string& name) {
    std::error_code error;
    std::string path = (fs::path(folder) / (name + kLevelSetExtension)).string();
    // A path whose check fails counts as taken, so only a path known to be free is handed out.
    // Copies count from 2: "Map" goes to "Map (2)", then "Map (3)".
    for (int copy = 2; fs::exists(path, error) || error; ++copy) {
        error.clear();
        path = (fs::path(folder) / (name + " (" + std::to_string(copy) + ")" + kLevelSetExtension)).string();
    }
    return path;
}

std::vector<std::string> ImportableFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    const std::string extension = kLevelSetExtension;
    // The walk stops at the first error and once kMaxImportableFiles names are found. A missing
    // folder therefore gives none, and which files are kept depends on the walk's order, not on
    // the sort.
    for (fs::directory_iterator it(folder, error), end; !error && it != end && names.size() < kMaxImportableFiles;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the extension, so a file named only ".qorlu-levels" is left
        // out.
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0 &&
            it->is_regular_file(error))
            names.push_back(name);
    }
    // Sorted byte by byte, so capitals come before lower case.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Qorlu
