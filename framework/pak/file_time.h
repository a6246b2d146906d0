// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Archives keep Windows file times (100 ns ticks since 1601-01-01 UTC).

#include <cstdint>
#include <ctime>

namespace Qorlu {

inline constexpr uint64_t kFileTimeTicksPerSecond = 10'000'000;
inline constexpr int64_t kFileTimeUnixEpochSeconds = 11'644'473'600;  // 1601 -> 1970

// Times before 1601 become 0.
inline uint64_t FileTimeFromUnix(const timespec& t) {
    const int64_t seconds = int64_t{t.tv_sec} + kFileTimeUnixEpochSeconds;
    if (seconds < 0) return 0;
    return uint64_t(seconds) * kFileTimeTicksPerSecond + uint64_t(t.tv_nsec) / 100;
}

inline timespec UnixFromFileTime(uint64_t fileTime) {
    timespec t{};
    t.tv_sec = time_t(int64_t(fileTime / kFileTimeTicksPerSecond) - kFileTimeUnixEpochSeconds);
    t.tv_nsec = long(fileTime % kFileTimeTicksPerSecond) * 100;
    return t;
}

}  // namespace Qorlu
