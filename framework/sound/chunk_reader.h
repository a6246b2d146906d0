// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Qorlu {

// Bounds-checked reads of a sound file's chunks: every getter fails instead of
// reading past the end, so the file parsers never trust a length blindly.
class ChunkReader {
public:
    // Keeps only the pointer, so the bytes must outlive the reader.
    ChunkReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    size_t Position() const { return pos; }
    // Never underflows: every step that moves pos checks Remaining first, so pos stays within
    // size.
    size_t Remaining() const { return size - pos; }
    const uint8_t* Here() const { return data + pos; }

    bool Skip(size_t count) {
        // On failure the position is unchanged, as with every getter here.
        if (count > Remaining()) return false;
        pos += count;
        return true;
    }
    bool Tag(std::string_view tag) {
        // Matches bytes exactly, case included, over the tag's own length.
        if (Remaining() < tag.size() || std::memcmp(Here(), tag.data(), tag.size()) != 0) return false;
        pos += tag.size();
        return true;
    }
    bool U8(uint8_t& value) { return Little(value); }
    bool U16(uint16_t& value) { return Little(value); }
    bool U32(uint32_t& value) { return Little(value); }
    bool U64(uint64_t& value) { return Little(value); }
    bool U32BigEndian(uint32_t& value) {
        if (Remaining() < 4) return false;
        value = 0;
        // Most significant byte first: bytes 00 00 01 02 give 258.
        for (int i = 0; i < 4; ++i) value = (value << 8) | data[pos + i];
        pos += 4;
        return true;
    }

private:
    template <typename T>
    bool Little(T& value) {
        if (Remaining() < sizeof(T)) return false;
        value = 0;
        // Least significant byte first: for U16, bytes 34 12 give 0x1234.
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(data[pos + i]) << (8 * i);
        pos += sizeof(T);
        return true;
    }

    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

}  // namespace Qorlu
