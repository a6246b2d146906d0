// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/paper_fade.h"

#include <cmath>

namespace Qorlu {

namespace {
// Rounds to whole updates: 0.6 s / 0.01 gives 60 ticks; zero or negative times give 0.
int ToTicks(double seconds) { return seconds <= 0 ? 0 : int(std::lround(seconds / PaperFade::kUpdateSeconds)); }
}  // namespace

PaperFade::PaperFade(double waitSeconds, double fadeSeconds)
    : waitTicks(ToTicks(waitSeconds)), fadeTicks(ToTicks(fadeSeconds) > 0 ? ToTicks(fadeSeconds) : 1) {}

PaperFade PaperFade::Instant() {
    PaperFade fade(0, 0);
    fade.instant = true;
    fade.stage = Stage::Shown;
    return fade;
}

PaperFade::Event PaperFade::Advance() {
    // A Waiting stage with waitTicks 0 reports WaitOver on the first call. Shown keeps counting,
    // which ShownUpdates reads.
    ++ticks;
    switch (stage) {
        case Stage::Waiting:
            if (ticks < waitTicks) return Event::None;
            stage = Stage::Showing;
            ticks = 0;
            return Event::WaitOver;
        case Stage::Showing:
            if (ticks < fadeTicks) return Event::None;
            stage = Stage::Shown;
            ticks = 0;
            return Event::FadeInDone;
        case Stage::Shown: return Event::None;
        case Stage::Closing:
            if (ticks < fadeTicks) return Event::None;
            stage = Stage::Closed;
            ticks = 0;
            return Event::FadeOutDone;
        case Stage::Closed: break;
    }
    // Closed undoes the increment, so its count stays fixed.
    --ticks;
    return Event::None;
}

bool PaperFade::StartClosing() {
    if (stage != Stage::Shown) return false;
    stage = instant ? Stage::Closed : Stage::Closing;
    ticks = 0;
    return true;
}

int PaperFade::Alpha() const {
    switch (stage) {
        case Stage::Waiting:
        case Stage::Closed: return 0;
        // With 60 fade ticks, tick 30 gives 255 * 30 / 60 = 127; Showing moves on to Shown before
        // the count reaches 60.
        case Stage::Showing: return 255 * ticks / fadeTicks;
        case Stage::Shown: return 255;
        case Stage::Closing: return 255 - 255 * ticks / fadeTicks;
    }
    return 0;
}

}  // namespace Qorlu
