// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/preload_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"

namespace Qorlu {

namespace {

// Applies to folders and files alike, so nothing inside a hidden folder is listed.
bool IsHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

bool IsPictureName(const std::string& name, bool upperCaseToo) {
    // This is a substring test, not a suffix test: "a.png.bak" counts. The upper-case forms are
    // tried only when `upperCaseToo` is set.
    for (const char* ext : {".png", ".jpg", ".PNG", ".JPG"}) {
        if (!upperCaseToo && (ext[1] == 'P' || ext[1] == 'J')) continue;
        if (name.find(ext) != std::string::npos) return true;
    }
    return false;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

class PictureList {
public:
    void Add(const std::string& name) {
        // The first spelling of a name wins. Because folders are read before the archive, the
        // archive's "images/A" is dropped when the folder already gave "images/a".
        if (seen.insert(Lowered(name)).second) names.push_back(name);
    }
    // Moves the names out. The `seen` set is kept, so adding a name again after Take still counts
    // as a duplicate.
    std::vector<std::string> Take() { return std::move(names); }

private:
    std::vector<std::string> names;
    std::set<std::string> seen;
};

// Sorted, so that a paced run loads the same pictures in the same order
// every time.
void AddFolder(const std::string& folder, PictureList& list) {
    std::error_code ec;
    std::vector<std::filesystem::directory_entry> entries;
    // Any error ends the listing quietly, so a missing or unreadable folder adds nothing.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (IsHidden(name)) continue;
        // An entry whose type cannot be read counts as a file and is tested by its name.
        if (entry.is_directory(ec))
            AddFolder(folder + "/" + name, list);
        else if (IsPictureName(name, false))
            list.Add(PictureResourceName(folder + "/" + name));
    }
}

void AddArchive(const std::string& pakPath, PictureList& list) {
    // Only the directory: reading the whole archive would hold its size in
    // memory while the game starts.
    std::vector<PakDirectoryEntry> entries;
    std::string error;
    // An unreadable archive adds nothing, and its error text is dropped.
    if (!ReadPakFileDirectory(pakPath, entries, error)) return;
    for (const PakDirectoryEntry& entry : entries)
        if (IsPictureName(entry.name, true)) list.Add(PictureResourceName(entry.name));
}

}  // namespace

std::string PictureResourceName(const std::string& fileName) {
    std::string name = fileName;
    // Backslashes are changed first, so that rfind finds the last separator whichever kind the
    // name used.
    std::replace(name.begin(), name.end(), '\\', '/');
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // Only a dot after the last slash marks an extension: "a.b/c" stays whole, and "x/a.tar.png"
    // becomes "x/a.tar".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    return name;
}

std::vector<std::string> ListPicturesToPreload(const std::string& folder, const std::string& pakPath) {
    PictureList list;
    // The folder is read before the archive, so loose files take precedence over archive entries
    // of the same name.
    AddFolder(folder, list);
    AddArchive(pakPath, list);
    return list.Take();
}

}  // namespace Qorlu
