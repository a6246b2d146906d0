// SPDX-License-Identifier: GPL-3.0-or-later
// The program's replaceable operator new and delete, every form but the
// over-aligned ones, over malloc and free with a count of the allocationRequests.
// Each form is replaced with its partner, so that memory always goes back
// the way it came (the sanitizers hold a program to that).

#include "tests/game/field/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocationRequests{0};

void* CountedMalloc(std::size_t size) {
    allocationRequests.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace Qorlu::test {

long AllocationsSoFar() { return allocationRequests.load(std::memory_order_relaxed); }

}  // namespace Qorlu::test

void* operator new(std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
