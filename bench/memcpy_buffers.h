// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Source and destination for the memcpy yardstick the drawing benchmarks
// are measured against. The buffers start on a page and half a page on:
// left to the heap, a destination that happens to lie just past its source
// (modulo 4 KiB) makes each load wait on the store before it, and the
// baseline, slowed by where it landed, changes from one run to the next.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Qorlu {

class MemcpyBuffers {
public:
    explicit MemcpyBuffers(size_t bytes) : bytes(bytes), storage(2 * bytes + 3 * kPage) {
        from = PageAfter(storage.data());
        to = PageAfter(from + bytes) + kPage / 2;
        std::memset(from, 1, bytes);
    }
    // One whole copy that the compiler may not drop.
    void Copy() {
        std::memcpy(to, from, bytes);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }

private:
    static constexpr size_t kPage = 4096;
    static uint8_t* PageAfter(uint8_t* p) { return p + (kPage - reinterpret_cast<uintptr_t>(p) % kPage) % kPage; }

    size_t bytes;
    std::vector<uint8_t> storage;
    uint8_t* from = nullptr;
    uint8_t* to = nullptr;
};

}  // namespace Qorlu
