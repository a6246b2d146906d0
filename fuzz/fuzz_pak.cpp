// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the archive reader as a whole mapped archive and
// reads back every entry it accepts through the file operations.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"

namespace {

void ReadEntry(Qorlu::PakInterface& pak, const std::string& name, uint8_t salt) {
    Qorlu::PakFile* file = pak.FOpen(name, "rb");
    if (!file) return;
    char buffer[64];
    // A one-byte buffer never reaches the end, as with fgets.
    while (pak.FGetS(buffer, 2 + salt % (sizeof buffer - 1), file)) {}
    pak.FSeek(file, -long(salt), SEEK_END);
    for (int c; (c = pak.FGetC(file)) != EOF;) {
        pak.UnGetC(c, file);
        pak.FGetC(file);
    }
    pak.FSeek(file, long(salt) - 128, SEEK_CUR);
    pak.FRead(buffer, 1 + salt % 7, sizeof buffer / 7, file);
    pak.FTell(file);
    pak.FEof(file);
    pak.FClose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Qorlu::PakDirectoryEntry> entries;
    std::string error;
    const bool valid = Qorlu::ReadPakDirectory(data, size, entries, error);

    // The interface maps files, so the bytes go through an anonymous one.
    static const int fd = memfd_create("fuzz_pak", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size)) return 0;
    Qorlu::PakInterface pak;
    if (pak.AddPakFile(path) != valid) __builtin_trap();
    const uint8_t salt = size ? data[size / 2] : 0;
    for (const Qorlu::PakDirectoryEntry& entry : entries) ReadEntry(pak, entry.name, salt);
    return 0;
}
