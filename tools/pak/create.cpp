// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>

#include "framework/pak/file_time.h"
#include "framework/pak/pak_name.h"
#include "framework/util/atomic_file.h"
#include "tools/pak/pak_tool.h"

namespace Qorlu {

namespace fs = std::filesystem;

namespace {

// Stored names use '\\' as the folder separator; for example "images/a.png" is stored as
// "images\\a.png".
std::string StoredName(std::string name) {
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

// The size is checked before any byte is read, because an entry's size must fit in 32 bits; a file
// of exactly 4294967296 bytes is already refused.
bool ReadSourceFile(const fs::path& path, PakSourceFile& file) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        ReportError(path.string(), "cannot read its status");
        return false;
    }
    if (uint64_t(info.st_size) > std::numeric_limits<uint32_t>::max()) {
        ReportError(path.string(), "too large for an archive entry (4 GiB or more)");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    file.contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end sets eof, which is the normal finish; any other failure counts as a read
    // error.
    if (!in.good() && !in.eof()) {
        ReportError(path.string(), "read failed");
        return false;
    }
    file.fileTime = FileTimeFromUnix(info.st_mtim);
    return true;
}

}  // namespace

int CreateArchive(const std::string& archivePath, const std::string& sourceDir) {
    std::error_code error;
    if (!fs::is_directory(sourceDir, error)) {
        ReportError(sourceDir, "not a folder");
        return kExitFailure;
    }

    // Names first, sorted, so that the same folder always packs to the same
    // bytes whatever order the file system lists it in.
    std::vector<fs::path> paths;
    // Errors come back through error instead of being thrown, and the loop stops at the first one.
    fs::recursive_directory_iterator it(sourceDir, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        // This skips the archive itself when it is written inside the source folder; if
        // archivePath does not exist yet, equivalent fails, returns false and the file is kept.
        if (it->is_regular_file(ignored) && !fs::equivalent(it->path(), archivePath, ignored))
            paths.push_back(it->path());
    }
    if (error) {
        ReportError(sourceDir, error.message());
        return kExitFailure;
    }

    std::vector<std::pair<std::string, fs::path>> sources;
    for (const fs::path& path : paths) {
        const std::string relative = path.lexically_relative(sourceDir).generic_string();
        // After generic_string every separator is '/', so a backslash here can only be part of a
        // file name.
        if (relative.find('\\') != std::string::npos) {
            ReportError(path.string(), "a backslash in a name would read as a folder separator");
            return kExitFailure;
        }
        sources.emplace_back(StoredName(relative), path);
    }
    std::sort(sources.begin(), sources.end());

    // The game looks names up without regard to case; a second spelling
    // would be packed but never read.
    std::map<std::string, std::string> byLookupName;
    for (const auto& [name, path] : sources) {
        // The key is the normalised name, so the first spelling in sorted order stays in the map
        // and is named in the error.
        const auto [previous, added] = byLookupName.try_emplace(NormalisePakName(name, {}), name);
        if (!added) {
            ReportError(sourceDir, "\"" + previous->second + "\" and \"" + name + "\" differ only in case");
            return kExitFailure;
        }
    }

    // The files keep the sorted order of sources, which is the order they are packed in.
    std::vector<PakSourceFile> files(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        files[i].name = sources[i].first;
        if (!ReadSourceFile(sources[i].second, files[i])) return kExitFailure;
    }

    std::vector<uint8_t> archive;
    std::string message;
    if (!BuildPakArchive(files, archive, message)) {
        ReportError(sourceDir, message);
        return kExitFailure;
    }
    // Nothing is written until the whole archive has been built in memory.
    if (!WriteFileAtomically(archivePath, archive.data(), archive.size())) {
        ReportError(archivePath, "cannot write the archive");
        return kExitFailure;
    }
    return 0;
}

}  // namespace Qorlu
