// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_library.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "framework/pak/pak.h"
#include "framework/util/atomic_file.h"
#include "game/levels/level_path.h"
#include "game/levels/level_writer.h"
#include "game/workshop/level_results.h"

namespace Qorlu {
namespace {

// Both the level file names and the ".xml.saving" marker are built from this one extension.
constexpr const char* kExtension = ".xml";

// A name whose base file is "<name>.xml": the difficulty files and anything
// the folder holds besides are not levels of their own.
bool LevelNameOfFile(const std::string& fileName, std::string& name) {
    // The name must be longer than the extension, so a file named just ".xml" yields no level.
    const std::string extension = kExtension;
    if (fileName.size() <= extension.size() ||
        fileName.compare(fileName.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    name = fileName.substr(0, fileName.size() - extension.size());
    // The difficulty files drop out here: "Ice cave_easy.xml" gives "Ice cave_easy", and its '_'
    // fails IsGoodLevelName.
    return IsGoodLevelName(name);
}

// The directory part is dropped, so that faults name only the file.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

LevelLibrary::LevelLibrary(std::string folderPath) : folder(std::move(folderPath)) {
    // The trailing slash lets PathOf and ResultsPath append a file name directly. An empty folder
    // stays empty, so its paths are relative to the working directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
}

std::string LevelLibrary::FolderIn(const std::string& appDataFolder) {
    std::string path = appDataFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + "levels/";
}

std::string LevelLibrary::PathOf(const std::string& name) const { return folder + name + kExtension; }

std::string LevelLibrary::ResultsPath() const { return folder + kLevelResultsName; }

std::vector<std::string> LevelLibrary::Names() const {
    // A save cut short leaves its marker and ".next" files: it is finished
    // or dropped before the folder says which levels there are.
    const std::string marker = std::string(kExtension) + ".saving";
    // With the error_code overloads, a folder that is missing or unreadable gives no entries
    // instead of throwing.
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = item.path().filename().string();
        if (file.size() <= marker.size() || file.compare(file.size() - marker.size(), marker.size(), marker) != 0)
            continue;
        // For example, "Ice cave.xml.saving" names the level "Ice cave".
        const std::string name = file.substr(0, file.size() - marker.size());
        if (IsGoodLevelName(name)) RecoverLevelDesign(PathOf(name));
    }
    std::vector<std::string> names;
    // This is a second pass because the recovery above may have created or removed level files
    // since the first listing.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        std::string name;
        // Directories are skipped even when their names look like levels.
        if (item.is_regular_file(error) && LevelNameOfFile(item.path().filename().string(), name))
            names.push_back(name);
    }
    // The directory order is unspecified, so the list is sorted by bytes to keep it stable.
    std::sort(names.begin(), names.end());
    return names;
}

bool LevelLibrary::Has(const std::string& name) const {
    std::error_code error;
    return IsGoodLevelName(name) && std::filesystem::is_regular_file(PathOf(name), error);
}

LevelStoreResult LevelLibrary::Save(const std::string& name, const LevelDesign& design, bool replace) {
    if (!IsGoodLevelName(name)) return LevelStoreResult::BadName;
    // Recovery runs before Has, so an interrupted save counts as an existing level only once it
    // has been finished.
    RecoverLevelDesign(PathOf(name));
    if (!replace && Has(name)) return LevelStoreResult::Conflict;
    std::error_code error;
    // An error here is left unchecked, because a folder that could not be made also makes
    // SaveLevelDesign fail, which reports WriteFailed.
    std::filesystem::create_directories(folder, error);
    return SaveLevelDesign(PathOf(name), design) ? LevelStoreResult::Saved : LevelStoreResult::WriteFailed;
}

LevelCheck LevelLibrary::Open(const std::string& name) const {
    if (!IsGoodLevelName(name)) {
        LevelCheck check;
        check.faults.push_back({name, 0, "no level name"});
        return check;
    }
    RecoverLevelDesign(PathOf(name));
    return CheckLevel(PathOf(name));
}

bool LevelLibrary::Remove(const std::string& name) {
    if (!Has(name)) return false;
    bool removed = true;
    // Every file of the group is attempted even after a failure, and the result is true only when
    // none of the removals reported an error.
    for (const std::string& path : LevelDesignFiles(PathOf(name))) {
        std::error_code error;
        std::filesystem::remove(path, error);
        removed = removed && !error;
    }
    return removed;
}

bool LevelLibrary::Export(const std::vector<std::string>& names, const std::string& path) const {
    std::vector<NamedLevel> levels;
    for (const std::string& name : names) {
        LevelCheck check = Open(name);
        // A level exported is the level as it plays: one that does not
        // open is not passed on.
        if (!check.opened) return false;
        levels.push_back({name, check.design});
    }
    // An empty list of names writes no file and gives false.
    return !levels.empty() && WriteFileAtomically(path, FormatLevelSet(levels));
}

LevelImport LevelLibrary::Import(const std::string& path, bool replace) {
    LevelImport result;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxLevelSetBytes + 1)) {
        // A file that cannot be read is refused as damaged and yields no levels.
        result.read.refusal = LevelSetRefusal::Damaged;
        result.read.detail = "cannot be read";
        return result;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The full path is reduced to the file's name, which is what appears in the faults.
    result.read = ReadLevelSet(FileName(path), text);
    for (const NamedLevel& level : result.read.levels) {
        // Each level is saved on its own, so a conflict or failure on one still lets the others
        // in.
        switch (Save(level.name, level.design, replace)) {
            case LevelStoreResult::Saved: result.imported.push_back(level.name); break;
            case LevelStoreResult::Conflict: result.conflicts.push_back(level.name); break;
            case LevelStoreResult::BadName:
            // Both are counted as a write failure; the level's name is not listed anywhere.
            case LevelStoreResult::WriteFailed: result.writeFailed = true; break;
        }
    }
    return result;
}

}  // namespace Qorlu
