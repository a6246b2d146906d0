// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The millisecond clock the main loop runs on. Behind an interface so that
// tests and the simulator can drive the loop on time they control.

#include <cstdint>

namespace Qorlu {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start; never goes backwards.
    virtual uint64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
};

// Real time from the C++ steady clock, for backends without a clock of their own.
class SteadyClock : public Clock {
public:
    uint64_t NowMs() override;
    void SleepMs(int ms) override;
};

// Time that moves only when told to, or when someone sleeps on it. A sleep
// advances the clock by exactly the time asked for, so a loop run on it is
// deterministic and never waits.
class FakeClock : public Clock {
public:
    uint64_t NowMs() override { return now; }
    void SleepMs(int ms) override;

    void Advance(uint64_t ms) { now += ms; }
    int SleepCount() const { return sleeps; }
    uint64_t SleptMs() const { return slept; }

private:
    uint64_t now = 1000;
    uint64_t slept = 0;
    int sleeps = 0;
};

}  // namespace Qorlu
