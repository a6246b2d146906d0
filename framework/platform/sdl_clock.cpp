// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/sdl_clock.h"

#include <SDL2/SDL_timer.h>

namespace Qorlu {

SdlClock::SdlClock() : frequency(SDL_GetPerformanceFrequency()), start(SDL_GetPerformanceCounter()) {}

uint64_t SdlClock::NowMs() {
    uint64_t ticks = SDL_GetPerformanceCounter() - start;
    // Split so that the multiplication cannot overflow on long runs.
    return ticks / frequency * 1000 + ticks % frequency * 1000 / frequency;
}

void SdlClock::SleepMs(int ms) {
    if (ms > 0) SDL_Delay(Uint32(ms));
}

}  // namespace Qorlu
