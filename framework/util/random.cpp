// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/random.h"

#include <mutex>
#include <random>

namespace Qorlu {
namespace {

constexpr uint32_t kMaxOutput = 2147483647u;

std::mutex gRandLock;
std::mt19937 gGenerator;                      // guarded by gRandLock
uint32_t gSeed = std::mt19937::default_seed;  // guarded by gRandLock

}  // namespace

void SeedRand(uint32_t seed) {
    std::lock_guard lock(gRandLock);
    gGenerator.seed(seed);
    gSeed = seed;
}

uint32_t LastRandSeed() {
    std::lock_guard lock(gRandLock);
    return gSeed;
}

uint32_t Rand() {
    std::lock_guard lock(gRandLock);
    return uint32_t(gGenerator()) >> 1;
}

int Rand(int n) {
    if (n <= 0) return 0;
    return int(Rand() % uint32_t(n));
}

float Rand(float x) {
    // Double keeps all 31 bits, so the top output gives exactly x.
    return float(double(x) * Rand() / kMaxOutput);
}

RandAside::RandAside(uint32_t seed) {
    std::lock_guard lock(gRandLock);
    kept = gGenerator;
    gGenerator.seed(seed);
}

RandAside::~RandAside() {
    std::lock_guard lock(gRandLock);
    gGenerator = kept;
}

}  // namespace Qorlu
