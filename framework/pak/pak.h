// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every data file the program reads goes through here. Names found in a
// registered archive are served from it, every other name from the disk, so
// the game runs the same with loose files or with "main.pak".
//
// The process-wide instance is GetPakInterface(); the free functions below
// use it. Register archives before other threads start reading: afterwards
// the entry table is only read, so any thread may open files, but each open
// PFILE belongs to one thread at a time.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorlu {

struct PakDirectoryEntry;

class PakFile;
using PFILE = PakFile;

// FindData::attributes bit for an entry below the searched folder (or a
// folder on disk).
inline constexpr uint32_t kFileAttributeDirectory = 0x10;

struct FindData {
    std::string fileName;     // without its folder
    uint32_t attributes = 0;  // 0 for a file, kFileAttributeDirectory
    uint64_t fileSize = 0;
    uint64_t writeTime = 0;  // 100 ns units since 1601 (Windows file time)
};

class PakFindHandle;

class PakInterface {
public:
    PakInterface();
    virtual ~PakInterface();
    PakInterface(const PakInterface&) = delete;
    PakInterface& operator=(const PakInterface&) = delete;

    // Names opened with "r", "rb" or "rt" are looked up in the archives
    // first; other modes and misses go to the disk. Null when neither has it.
    virtual PakFile* FOpen(const std::string& name, const char* mode);
    virtual int FClose(PakFile* file);
    // origin: SEEK_SET, SEEK_CUR or SEEK_END. Archive entries clamp the
    // position to 0..size.
    virtual int FSeek(PakFile* file, long offset, int origin);
    virtual long FTell(PakFile* file);
    virtual size_t FRead(void* buffer, size_t size, size_t count, PakFile* file);
    // Archive entries skip carriage returns; -1 at the end.
    virtual int FGetC(PakFile* file);
    virtual int UnGetC(int c, PakFile* file);
    // Archive entries skip carriage returns and keep the line feed.
    virtual char* FGetS(char* buffer, int length, PakFile* file);
    virtual bool FEof(PakFile* file);

    // Pattern: a folder, then a name part holding one "*" ("data/levels/*.xml").
    // Archive entries in name order come first, then the matching disk files.
    // Null when nothing matches.
    virtual PakFindHandle* FindFirstFile(const std::string& pattern, FindData* data);
    virtual bool FindNextFile(PakFindHandle* handle, FindData* data);
    virtual bool FindClose(PakFindHandle* handle);

    // Maps an archive and registers its entries; a name already registered
    // keeps its first owner. False, with nothing registered, for a missing,
    // unreadable or malformed archive.
    bool AddPakFile(const std::string& path);

    // True for an archive entry or a regular file on disk.
    bool Exists(const std::string& name) const;

private:
    struct MappedArchive;
    struct Entry {
        const uint8_t* data = nullptr;  // inside one of `archives`, still scrambled
        size_t size = 0;
        uint64_t fileTime = 0;
        std::string storedName;
    };
    friend class PakFindHandle;

    const Entry* Find(const std::string& name) const;
    bool NextArchiveMatch(PakFindHandle* handle, FindData* data) const;

    std::vector<std::unique_ptr<MappedArchive>> archives;
    std::map<std::string, Entry> entries;  // by normalised (upper-case) name
};

// The process-wide instance, created on first use; it lives (with its
// archives mapped) until the process ends.
PakInterface* GetPakInterface();
bool AddPakFile(const std::string& path);
// The directory of the archive file at `path` (a disk path), read without
// reading the archive's contents. False, with `error` set, when the file
// cannot be read or is no archive.
bool ReadPakFileDirectory(const std::string& path, std::vector<PakDirectoryEntry>& entries, std::string& error);

PFILE* PakFileOpen(const std::string& name, const char* mode);
PFILE* PakFileOpenForRead(const std::string& name);
int PakFileClose(PFILE* file);
int PakFileSeek(PFILE* file, long offset, int origin);
long PakFileTell(PFILE* file);
size_t PakFileRead(void* buffer, size_t size, size_t count, PFILE* file);
int PakFileGetC(PFILE* file);
int PakFileUnGetC(int c, PFILE* file);
char* PakFileGetS(char* buffer, int length, PFILE* file);
bool PakFileEof(PFILE* file);
PakFindHandle* PakFindFirstFile(const std::string& pattern, FindData* data);
bool PakFindNextFile(PakFindHandle* handle, FindData* data);
bool PakFindClose(PakFindHandle* handle);

// The whole file, from the archive or the disk. False when it is missing,
// unreadable or larger than maxBytes (out is then empty).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = 256u << 20);
bool FileExists(const std::string& path);

}  // namespace Qorlu
