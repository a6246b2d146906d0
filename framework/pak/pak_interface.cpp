// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "framework/pak/file_time.h"
#include "framework/pak/pak.h"
#include "framework/pak/pak_file.h"
#include "framework/pak/pak_format.h"
#include "framework/pak/pak_name.h"

namespace Qorlu {

namespace {

// One read-only mapping of a whole file. Mapped rather than read: only the
// pages touched cost memory, and the kernel may take the others back.
struct FileMapping {
    // Null while nothing is mapped; the destructor unmaps only then, with the same size given to
    // mmap.
    const uint8_t* bytes = nullptr;
    size_t size = 0;

    FileMapping() = default;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    ~FileMapping() {
        if (bytes) munmap(const_cast<uint8_t*>(bytes), size);
    }

    // False for a missing, empty or unreadable file, or one that is no
    // regular file.
    bool Map(const std::string& diskPath) {
        const int fd = open(diskPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat info {};
        // Directories and other non-regular files are refused, and so is an empty file, since mmap
        // rejects a zero length.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* mapping = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapping != MAP_FAILED) {
                bytes = static_cast<const uint8_t*>(mapping);
                size = size_t(info.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed, so the descriptor is closed on
        // every path.
        close(fd);
        return bytes != nullptr;
    }
};

}  // namespace

// Owns one archive's mapping for as long as the interface lives.
struct PakInterface::MappedArchive : FileMapping {};

// Search state carried between FindFirstFile and FindNextFile: archive matches are walked first,
// then the disk folder is listed once and its matches are handed out in order.
class PakFindHandle {
public:
    std::string pattern;                   // normalised, for archive entries
    std::string diskFolder;                // "." when the pattern names none
    std::string namePattern;               // normalised name part, for disk files
    // Resuming after this key with upper_bound reports each archive match once, because the entry
    // table is no longer changed while searches run.
    std::optional<std::string> lastMatch;  // key of the last archive entry reported
    bool archiveDone = false;
    bool diskListed = false;
    std::vector<FindData> diskMatches;
    size_t nextDiskMatch = 0;
};

namespace {

bool IsReadMode(const char* mode) {
    // strcasecmp lets "RB" or "Rt" count as reading; modes such as "r+" go to the disk.
    return strcasecmp(mode, "r") == 0 || strcasecmp(mode, "rb") == 0 || strcasecmp(mode, "rt") == 0;
}

// Program names use either separator, as on the system the data was made on.
std::string DiskPath(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string AfterLastSeparator(const std::string& name) {
    const size_t separator = name.find_last_of("\\/");
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

std::vector<FindData> ListDiskMatches(const std::string& folder, const std::string& namePattern) {
    std::vector<FindData> matches;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return matches;
    while (const dirent* item = readdir(dir)) {
        const std::string name = item->d_name;
        // The disk name is normalised the same way as the name pattern, so the comparison follows
        // the archive's name rules.
        if (name == "." || name == ".." || !MatchesPakPattern(namePattern, NormalisePakName(name, {}))) continue;
        struct stat info {};
        // Flag 0 follows symbolic links, so a link reports its target; items that cannot be
        // examined, such as ones removed since readdir, are skipped.
        if (fstatat(dirfd(dir), item->d_name, &info, 0) != 0) continue;
        FindData data;
        data.fileName = name;
        data.attributes = S_ISDIR(info.st_mode) ? kFileAttributeDirectory : 0;
        data.fileSize = S_ISDIR(info.st_mode) ? 0 : uint64_t(info.st_size);
        data.writeTime = FileTimeFromUnix(info.st_mtim);
        matches.push_back(std::move(data));
    }
    closedir(dir);
    // Directory order differs between file systems; sorted results keep runs
    // reproducible.
    std::sort(matches.begin(), matches.end(),
              [](const FindData& a, const FindData& b) { return a.fileName < b.fileName; });
    return matches;
}

}  // namespace

// The mapping ends when this returns; the entries hold only offsets and copied names, so nothing
// points into it.
bool ReadPakFileDirectory(const std::string& path, std::vector<PakDirectoryEntry>& entries, std::string& error) {
    entries.clear();
    FileMapping file;
    if (!file.Map(DiskPath(path))) {
        error = "cannot read " + path;
        return false;
    }
    return ReadPakDirectory(file.bytes, file.size, entries, error);
}

PakInterface::PakInterface() = default;
PakInterface::~PakInterface() = default;

// The archive joins `archives` only after its directory has been read, so a failure registers
// nothing and frees the mapping.
bool PakInterface::AddPakFile(const std::string& path) {
    auto archive = std::make_unique<MappedArchive>();
    if (!archive->Map(DiskPath(path))) return false;

    std::vector<PakDirectoryEntry> directory;
    std::string error;
    if (!ReadPakDirectory(archive->bytes, archive->size, directory, error)) return false;
    for (PakDirectoryEntry& item : directory) {
        // ReadPakDirectory keeps every entry inside the mapping, so data + size never passes its
        // end; the pointer stays valid because archives are never removed.
        Entry entry{archive->bytes + item.offset, item.size, item.fileTime, std::move(item.name)};
        // try_emplace leaves an existing key alone: the archive registered first keeps a name, and
        // within one archive the first record with a given normalised name wins.
        entries.try_emplace(NormalisePakName(entry.storedName, {}), std::move(entry));
    }
    archives.push_back(std::move(archive));
    return true;
}

const PakInterface::Entry* PakInterface::Find(const std::string& name) const {
    if (entries.empty()) return nullptr;
    const auto found = entries.find(NormalisePakName(name));
    return found == entries.end() ? nullptr : &found->second;
}

bool PakInterface::Exists(const std::string& name) const {
    if (Find(name)) return true;
    struct stat info {};
    // Only regular files count on disk, so a folder name gives false.
    return stat(DiskPath(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

PakFile* PakInterface::FOpen(const std::string& name, const char* mode) {
    if (!mode) return nullptr;
    // Other modes bypass the archives even for names they hold.
    if (IsReadMode(mode))
        if (const Entry* entry = Find(name)) return new PakFile(entry->data, entry->size);
    FILE* disk = std::fopen(DiskPath(name).c_str(), mode);
    if (!disk) return nullptr;
    // A folder opens for reading here but not where the data came from;
    // reading it would only fail later and less clearly.
    struct stat info {};
    // fstat on the open descriptor checks the file actually opened rather than looking the name up
    // again.
    if (fstat(fileno(disk), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(disk);
        return nullptr;
    }
    return new PakFile(disk);
}

int PakInterface::FClose(PakFile* file) {
    if (!file) return EOF;
    const int result = file->Close();
    delete file;
    return result;
}

int PakInterface::FSeek(PakFile* file, long offset, int origin) { return file ? file->Seek(offset, origin) : -1; }
long PakInterface::FTell(PakFile* file) { return file ? file->Tell() : -1; }
size_t PakInterface::FRead(void* buffer, size_t size, size_t count, PakFile* file) {
    return file && buffer ? file->Read(buffer, size, count) : 0;
}
int PakInterface::FGetC(PakFile* file) { return file ? file->GetC() : EOF; }
int PakInterface::UnGetC(int c, PakFile* file) { return file ? file->UnGetC(c) : EOF; }
char* PakInterface::FGetS(char* buffer, int length, PakFile* file) {
    return file ? file->GetS(buffer, length) : nullptr;
}
// A null file reports the end, so read loops stop.
bool PakInterface::FEof(PakFile* file) { return !file || file->Eof(); }

bool PakInterface::NextArchiveMatch(PakFindHandle* handle, FindData* data) const {
    const std::string& pattern = handle->pattern;
    // Every match starts with the text before the first '*' (the whole pattern when it has none).
    // The map is sorted, so the walk begins at lower_bound of that prefix and stops at the first
    // key that lacks it.
    const std::string prefix = pattern.substr(0, pattern.find('*'));
    auto it = handle->lastMatch ? entries.upper_bound(*handle->lastMatch) : entries.lower_bound(prefix);
    for (; it != entries.end() && it->first.starts_with(prefix); ++it) {
        if (!MatchesPakPattern(pattern, it->first)) continue;
        const size_t folderLength = PakPatternFolderLength(pattern);
        // Any backslash past the folder part means the key lies below the searched folder, and it
        // is reported as a directory.
        const bool inSubfolder = it->first.find('\\', folderLength) != std::string::npos;
        // The stored name, not the normalised key, gives the reported name, so its case is kept.
        data->fileName = AfterLastSeparator(it->second.storedName);
        data->attributes = inSubfolder ? kFileAttributeDirectory : 0;
        data->fileSize = it->second.size;
        data->writeTime = it->second.fileTime;
        handle->lastMatch = it->first;
        return true;
    }
    return false;
}

PakFindHandle* PakInterface::FindFirstFile(const std::string& pattern, FindData* data) {
    if (!data) return nullptr;
    auto handle = std::make_unique<PakFindHandle>();
    // The archive side uses the whole normalised pattern. The disk side splits the pattern after
    // its last '/' into a folder, kept with its trailing slash, and a name part.
    handle->pattern = NormalisePakName(pattern);
    const std::string diskPattern = DiskPath(pattern);
    const size_t separator = diskPattern.rfind('/');
    handle->diskFolder = separator == std::string::npos ? "." : diskPattern.substr(0, separator + 1);
    handle->namePattern =
        NormalisePakName(separator == std::string::npos ? diskPattern : diskPattern.substr(separator + 1), {});
    // The first result is fetched here; when there is none, the unique_ptr frees the handle and
    // null is returned.
    if (!FindNextFile(handle.get(), data)) return nullptr;
    return handle.release();
}

bool PakInterface::FindNextFile(PakFindHandle* handle, FindData* data) {
    if (!handle || !data) return false;
    // Once the archive walk runs dry it is flagged, so later calls go straight to the disk list.
    if (!handle->archiveDone) {
        if (NextArchiveMatch(handle, data)) return true;
        handle->archiveDone = true;
    }
    if (!handle->diskListed) {
        // Listed once, on the first call that needs it; the list is a snapshot and is not checked
        // against the archive names already reported.
        handle->diskMatches = ListDiskMatches(handle->diskFolder, handle->namePattern);
        handle->diskListed = true;
    }
    if (handle->nextDiskMatch >= handle->diskMatches.size()) return false;
    *data = handle->diskMatches[handle->nextDiskMatch++];
    return true;
}

bool PakInterface::FindClose(PakFindHandle* handle) {
    delete handle;
    // Deleting null does nothing, and a null handle yields false.
    return handle != nullptr;
}

}  // namespace Qorlu
