// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/url_opening.h"

#include <utility>

namespace Qorlu {

namespace {

constexpr uint64_t kTickGapMs = 500;
constexpr uint64_t kSettleMs = 5000;
constexpr uint64_t kDoneWhenInactiveMs = 8000;
constexpr uint64_t kFailedWhenActiveMs = 12000;

}  // namespace

void UrlOpening::Begin(const std::string& link, uint64_t nowMs, bool endAfter) {
    url = link;
    openedMs = nowMs;
    ticksSinceMs = lastTickMs = nowMs;
    shutdownAfter = endAfter;
}

UrlOpening::Verdict UrlOpening::Tick(uint64_t nowMs, bool windowActive) {
    if (!Pending()) return {};
    // A gap longer than kTickGapMs since the previous tick (the loop stalled, for instance while
    // the browser starts) restarts the run of steady ticks.
    if (nowMs - lastTickMs > kTickGapMs) ticksSinceMs = nowMs;
    lastTickMs = nowMs;
    // Nothing is judged before 5000 ms of steady ticks: with ticks every 100 ms from Begin at 0
    // and no focus, 5100 passes this test but waited 5100 is not over 8000, so Done comes at the
    // tick at 8100.
    if (nowMs - ticksSinceMs <= kSettleMs) return {};
    const uint64_t waited = nowMs - openedMs;
    if (!windowActive && waited > kDoneWhenInactiveMs) return End(Outcome::Done);
    if (windowActive && waited > kFailedWhenActiveMs) return End(Outcome::Failed);
    return {};
}

UrlOpening::Verdict UrlOpening::WindowDeactivated() { return Pending() ? End(Outcome::Done) : Verdict{}; }

UrlOpening::Verdict UrlOpening::End(Outcome outcome) {
    // The url is moved out and then cleared, so Pending turns false and later Ticks return the
    // default Pending verdict.
    Verdict verdict{outcome, std::move(url), shutdownAfter};
    url.clear();
    return verdict;
}

}  // namespace Qorlu
