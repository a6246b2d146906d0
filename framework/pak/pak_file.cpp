// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/pak/pak_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include "framework/pak/pak_format.h"

namespace Qorlu {

namespace {
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
}  // namespace

PakFile::~PakFile() { Close(); }

int PakFile::Close() {
    if (!disk) {
        ReleasePages();
        return 0;
    }
    const int result = std::fclose(disk);
    disk = nullptr;
    data = nullptr;
    size = 0;
    return result;
}

// An entry read is seldom read again soon (its picture or sound is kept
// decoded), yet its pages would stay in the resident set for the whole run:
// they go back to the page cache, from where a later read maps them again.
// Pages shared with neighbouring entries go too; they are the file's, so
// nothing is lost.
void PakFile::ReleasePages() {
    if (!data || size == 0) return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = uintptr_t(data) & ~(page - 1);
    const uintptr_t end = uintptr_t(data) + size;
    madvise(reinterpret_cast<void*>(start), size_t(end - start), MADV_DONTNEED);
    data = nullptr;
    size = 0;
    position = 0;
}

uint8_t PakFile::ByteAt(size_t index) const { return data[index] ^ kPakXorKey; }

int PakFile::Seek(long offset, int origin) {
    if (disk) return std::fseek(disk, offset, origin);
    size_t base = 0;
    if (origin == SEEK_CUR)
        base = position;
    else if (origin == SEEK_END)
        base = size;
    else if (origin != SEEK_SET)
        return -1;
    // Saturating, so that no offset can overflow into a wrong position.
    if (offset < 0)
        position = size_t(-(offset + 1)) + 1 >= base ? 0 : base - (size_t(-(offset + 1)) + 1);
    else
        position = size_t(offset) >= size - base ? size : base + size_t(offset);
    return 0;
}

long PakFile::Tell() const { return disk ? std::ftell(disk) : long(position); }

size_t PakFile::Read(void* buffer, size_t elementSize, size_t count) {
    if (disk) return std::fread(buffer, elementSize, count, disk);
    if (elementSize == 0 || count == 0) return 0;
    const size_t left = size - position;
    const size_t wanted = count > left / elementSize ? left : elementSize * count;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    for (size_t i = 0; i < wanted; ++i) out[i] = ByteAt(position + i);
    position += wanted;
    return wanted / elementSize;
}

int PakFile::GetC() {
    if (disk) return std::fgetc(disk);
    while (position < size) {
        const uint8_t c = ByteAt(position++);
        if (c != kCarriageReturn) return c;
    }
    return EOF;
}

int PakFile::UnGetC(int c) {
    if (disk) return std::ungetc(c, disk);
    // Pushing back EOF must not step back over the last byte read.
    if (c == EOF) return EOF;
    if (position > 0) --position;
    return c;
}

char* PakFile::GetS(char* buffer, int length) {
    if (!buffer || length <= 0) return nullptr;
    if (disk) return std::fgets(buffer, length, disk);
    // Like fgets: a one-byte buffer always holds an empty string, and only a
    // read that stores nothing reports the end.
    int stored = 0;
    while (stored < length - 1 && position < size) {
        const uint8_t c = ByteAt(position++);
        if (c == kCarriageReturn) continue;
        buffer[stored++] = char(c);
        if (c == kLineFeed) break;
    }
    buffer[stored] = '\0';
    return stored == 0 && length > 1 ? nullptr : buffer;
}

bool PakFile::Eof() const { return disk ? std::feof(disk) != 0 : position >= size; }

}  // namespace Qorlu
