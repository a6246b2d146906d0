#pragma once
// Bounds-checked reading of little-endian file data held in memory. A read
// past the end yields zeros and marks the reader failed, so a parser can read
// a whole header and check once.

#include <cstddef>
#include <cstdint>

namespace Qorlu {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Failed() const { return failed_; }
    size_t Remaining() const { return size_ - pos_; }

    uint8_t U8() {
        if (pos_ >= size_) {
            failed_ = true;
            return 0;
        }
        return data_[pos_++];
    }

    uint16_t U16() {
        uint16_t low = U8();
        return uint16_t(low | (U8() << 8));
    }

    // The next `count` bytes, or null (and failed) when fewer remain.
    const uint8_t* Take(size_t count) {
        const uint8_t* start = data_ + pos_;
        return Skip(count) ? start : nullptr;
    }

    bool Skip(size_t count) {
        if (count > Remaining()) {
            failed_ = true;
            pos_ = size_;
            return false;
        }
        pos_ += count;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace Qorlu
