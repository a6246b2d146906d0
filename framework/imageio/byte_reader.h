// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounds-checked reading of little-endian file data held in memory. A read
// past the end yields zeros and marks the reader failed, so a parser can read
// a whole header and check once.

#include <cstddef>
#include <cstdint>

namespace Qorlu {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Failed() const { return failed; }
    size_t Remaining() const { return size - pos; }

    uint8_t U8() {
        if (pos >= size) {
            failed = true;
            return 0;
        }
        return data[pos++];
    }

    uint16_t U16() {
        uint16_t low = U8();
        return uint16_t(low | (U8() << 8));
    }

    // The next `count` bytes, or null (and failed) when fewer remain.
    const uint8_t* Take(size_t count) {
        const uint8_t* start = data + pos;
        return Skip(count) ? start : nullptr;
    }

    bool Skip(size_t count) {
        if (count > Remaining()) {
            failed = true;
            pos = size;
            return false;
        }
        pos += count;
        return true;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    bool failed = false;
};

}  // namespace Qorlu
