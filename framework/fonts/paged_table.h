// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table over 16-bit character codes split into 256 pages of 256 entries,
// indexed by the high and the low byte. A page is allocated only when an
// entry in it is first written, so a font that uses a few alphabets pays for
// a few pages. Copies are deep.

#include <array>
#include <cstdint>
#include <memory>

namespace Qorlu {

template <typename T>
class PagedTable {
public:
    static constexpr uint32_t kPageSize = 256;
    static constexpr uint32_t kCodeLimit = kPageSize * kPageSize;  // codes are 0 .. 0xFFFF

    PagedTable() = default;
    PagedTable(const PagedTable& other) { CopyFrom(other); }
    PagedTable& operator=(const PagedTable& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    PagedTable(PagedTable&&) noexcept = default;
    PagedTable& operator=(PagedTable&&) noexcept = default;

    // Null when the code lies beyond 16 bits or its page was never written.
    const T* Find(uint32_t code) const {
        if (code >= kCodeLimit) return nullptr;
        const auto& page = pages[code >> 8];
        return page ? &(*page)[code & 0xFF] : nullptr;
    }
    T* Find(uint32_t code) { return const_cast<T*>(static_cast<const PagedTable*>(this)->Find(code)); }

    // The entry, creating its page (default-initialised entries); null for a
    // code beyond 16 bits, which no table holds.
    T* Obtain(uint32_t code) {
        if (code >= kCodeLimit) return nullptr;
        auto& page = pages[code >> 8];
        if (!page) page = std::make_unique<Page>();
        return &(*page)[code & 0xFF];
    }

    bool HasPage(uint32_t pageIndex) const { return pageIndex < kPageSize && pages[pageIndex] != nullptr; }

    // Calls fn(code, entry) for every entry of every allocated page, in code order.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (uint32_t p = 0; p < kPageSize; ++p) {
            if (!pages[p]) continue;
            for (uint32_t i = 0; i < kPageSize; ++i) fn((p << 8) | i, (*pages[p])[i]);
        }
    }

private:
    using Page = std::array<T, kPageSize>;

    void CopyFrom(const PagedTable& other) {
        for (uint32_t p = 0; p < kPageSize; ++p)
            pages[p] = other.pages[p] ? std::make_unique<Page>(*other.pages[p]) : nullptr;
    }

    std::array<std::unique_ptr<Page>, kPageSize> pages;
};

}  // namespace Qorlu
