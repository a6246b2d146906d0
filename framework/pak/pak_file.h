// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An open file of the pak layer: an archive entry read in place, or a disk
// file that simply forwards to the C library.

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace Qorlu {

class PakFile {
public:
    // `data` stays scrambled and owned by the archive mapping.
    PakFile(const uint8_t* data, size_t size) : data(data), size(size) {}
    // Takes ownership of `disk`.
    explicit PakFile(FILE* disk) : disk(disk) {}
    ~PakFile();
    PakFile(const PakFile&) = delete;
    PakFile& operator=(const PakFile&) = delete;

    bool IsArchiveEntry() const { return disk == nullptr; }

    // The disk file's fclose result; 0 for an entry, whose pages leave the
    // process's memory.
    int Close();
    int Seek(long offset, int origin);
    long Tell() const;
    size_t Read(void* buffer, size_t elementSize, size_t count);
    int GetC();
    int UnGetC(int c);
    char* GetS(char* buffer, int length);
    bool Eof() const;

private:
    void ReleasePages();
    uint8_t ByteAt(size_t index) const;

    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;  // 0..size
    FILE* disk = nullptr;
};

}  // namespace Qorlu
