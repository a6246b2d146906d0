// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real time from SDL's performance counter.

#include <cstdint>

#include "framework/app/clock.h"

namespace Qorlu {

class SdlClock : public Clock {
public:
    SdlClock();
    uint64_t NowMs() override;
    void SleepMs(int ms) override;

private:
    uint64_t frequency;
    uint64_t start;
};

}  // namespace Qorlu
