// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/pak/pak_format.h"

namespace Qorlu {

namespace {

// Reads descrambled little-endian values; a read past the end fails and
// leaves the position where it was.
class ScrambledReader {
public:
    // Borrows the bytes without copying or owning them; they must outlive the reader.
    ScrambledReader(const uint8_t* bytes, size_t size) : bytes(bytes), size(size) {}

    size_t Position() const { return position; }
    bool AtEnd() const { return position >= size; }

    // The check is written as count > size - position so it cannot overflow, since position never
    // passes size; each byte is descrambled with kPakXorKey as it is copied.
    bool ReadBytes(size_t count, std::string& out) {
        if (count > size - position) return false;
        out.resize(count);
        for (size_t i = 0; i < count; ++i) out[i] = char(bytes[position + i] ^ kPakXorKey);
        position += count;
        return true;
    }

    template <typename T>
    bool ReadLittleEndian(T& value) {
        if (sizeof(T) > size - position) return false;
        value = 0;
        // Byte i lands at bits 8*i, so the first byte is the least significant: descrambled bytes
        // 01 02 00 00 read into a uint32 give 0x0201.
        for (size_t i = 0; i < sizeof(T); ++i) value |= T(uint8_t(bytes[position + i] ^ kPakXorKey)) << (8 * i);
        position += sizeof(T);
        return true;
    }

private:
    const uint8_t* bytes;
    size_t size;
    size_t position = 0;
};

// Clears entries so that a failed read never hands back a partial list.
bool Fail(std::vector<PakDirectoryEntry>& entries, std::string& error, std::string message) {
    entries.clear();
    error = std::move(message);
    return false;
}

}  // namespace

bool ReadPakDirectory(const uint8_t* bytes, size_t size, std::vector<PakDirectoryEntry>& entries, std::string& error,
                      size_t maxEntries) {
    entries.clear();
    ScrambledReader reader(bytes, size);
    uint32_t magic = 0;
    uint32_t version = 0;
    if (!reader.ReadLittleEndian(magic) || !reader.ReadLittleEndian(version))
        return Fail(entries, error, "header cut short");
    if (magic != kPakMagic) return Fail(entries, error, "not a pak archive (wrong magic)");
    if (version != kPakVersion) return Fail(entries, error, "unsupported version " + std::to_string(version));

    // A directory may also end with the file itself; the data section is
    // then empty.
    uint64_t dataSize = 0;
    while (!reader.AtEnd()) {
        uint8_t flags = 0;
        // This read cannot fail: AtEnd was false, so at least one byte is left.
        reader.ReadLittleEndian(flags);
        if (flags & kPakEndOfDirectory) break;
        // Checked before each record is read, so the end marker never counts toward the limit.
        if (entries.size() >= maxEntries)
            return Fail(entries, error, "more than " + std::to_string(maxEntries) + " entries");
        uint8_t nameLength = 0;
        PakDirectoryEntry entry;
        if (!reader.ReadLittleEndian(nameLength) || !reader.ReadBytes(nameLength, entry.name) ||
            !reader.ReadLittleEndian(entry.size) || !reader.ReadLittleEndian(entry.fileTime))
            return Fail(entries, error, "directory record " + std::to_string(entries.size()) + " cut short");
        // Offsets count from the data section for now, because its start is known only once the
        // directory ends.
        entry.offset = dataSize;
        dataSize += entry.size;
        entries.push_back(std::move(entry));
    }

    const uint64_t dataStart = reader.Position();
    // The subtraction cannot wrap, as the reader never moves past size.
    if (dataSize > size - dataStart) return Fail(entries, error, "file contents run past the end of the archive");
    // Example: an 8-byte header, one record with a 5-byte name (1+1+5+4+8 = 19 bytes) and the end
    // flag put the data at 28, so that entry's offset becomes 28.
    for (PakDirectoryEntry& entry : entries) entry.offset += dataStart;
    return true;
}

}  // namespace Qorlu
