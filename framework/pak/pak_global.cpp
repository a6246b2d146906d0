// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/pak/pak.h"

#include <algorithm>

namespace Qorlu {

// The function-local static is initialised once, even when several threads make the first call
// together.
PakInterface* GetPakInterface() {
    // Never destroyed: files may still be read while other statics go away.
    static PakInterface* const instance = new PakInterface;
    return instance;
}

bool AddPakFile(const std::string& path) { return GetPakInterface()->AddPakFile(path); }

PFILE* PakFileOpen(const std::string& name, const char* mode) { return GetPakInterface()->FOpen(name, mode); }
// Always a read mode, so archive entries are looked up before the disk.
PFILE* PakFileOpenForRead(const std::string& name) { return GetPakInterface()->FOpen(name, "rb"); }
int PakFileClose(PFILE* file) { return GetPakInterface()->FClose(file); }
int PakFileSeek(PFILE* file, long offset, int origin) { return GetPakInterface()->FSeek(file, offset, origin); }
long PakFileTell(PFILE* file) { return GetPakInterface()->FTell(file); }
size_t PakFileRead(void* buffer, size_t size, size_t count, PFILE* file) {
    return GetPakInterface()->FRead(buffer, size, count, file);
}
int PakFileGetC(PFILE* file) { return GetPakInterface()->FGetC(file); }
int PakFileUnGetC(int c, PFILE* file) { return GetPakInterface()->UnGetC(c, file); }
char* PakFileGetS(char* buffer, int length, PFILE* file) { return GetPakInterface()->FGetS(buffer, length, file); }
bool PakFileEof(PFILE* file) { return GetPakInterface()->FEof(file); }
PakFindHandle* PakFindFirstFile(const std::string& pattern, FindData* data) {
    return GetPakInterface()->FindFirstFile(pattern, data);
}
bool PakFindNextFile(PakFindHandle* handle, FindData* data) { return GetPakInterface()->FindNextFile(handle, data); }
bool PakFindClose(PakFindHandle* handle) { return GetPakInterface()->FindClose(handle); }

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    PFILE* file = PakFileOpenForRead(path);
    if (!file) return false;
    // Read in chunks rather than trusting a size: disk files may be pipes or
    // may grow while being read. One byte past maxBytes tells "too large".
    constexpr size_t kChunk = 64 * 1024;
    bool ok = true;
    for (;;) {
        const size_t start = out.size();
        // Reachable only after a read stored the one byte beyond maxBytes.
        if (start > maxBytes) {
            ok = false;
            break;
        }
        const size_t remaining = maxBytes - start;
        // Example with maxBytes 100000: the first pass asks for 65536 bytes and the second for
        // 34465. A file of exactly 100000 bytes returns 34464, then the next pass asks for 1 byte
        // and gets 0. A longer file fills the 100001st byte and fails at the top of the loop.
        out.resize(start + (remaining >= kChunk ? kChunk : remaining + 1));
        const size_t got = PakFileRead(out.data() + start, 1, out.size() - start, file);
        out.resize(start + got);
        if (got == 0) {
            // A read of 0 bytes means either the end or an error; only the end-of-file flag counts
            // it as success.
            ok = PakFileEof(file);  // not a read error
            break;
        }
    }
    // Closed on every path, including the too-large case.
    PakFileClose(file);
    if (!ok) out.clear();
    return ok;
}

bool FileExists(const std::string& path) { return GetPakInterface()->Exists(path); }

}  // namespace Qorlu
