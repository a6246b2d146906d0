// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/clock.h"

#include <chrono>
#include <thread>

namespace Qorlu {

uint64_t SteadyClock::NowMs() {
    // The count is truncated to whole milliseconds since the steady clock's arbitrary epoch.
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SteadyClock::SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void FakeClock::SleepMs(int ms) {
    // A zero or negative sleep changes nothing. A positive one moves `now` and, unlike Advance, is
    // counted in SleepCount and SleptMs.
    if (ms <= 0) return;
    now += uint64_t(ms);
    slept += uint64_t(ms);
    ++sleeps;
}

}  // namespace Qorlu
