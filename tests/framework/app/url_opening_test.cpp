// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/url_opening.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace Qorlu {
namespace {

// This is the step between simulated loop ticks.
constexpr uint64_t kTickMs = 10;

// Ticks every kTickMs from `fromMs`, skipping the stretch `stalled` (the loop
// did not run), until a verdict; its time, or 0 when none came by `untilMs`.
uint64_t VerdictAt(UrlOpening& opening, bool windowActive, uint64_t fromMs, uint64_t untilMs,
                   std::pair<uint64_t, uint64_t> stalled = {0, 0}) {
    // The loop includes `untilMs` itself.
    for (uint64_t now = fromMs; now <= untilMs; now += kTickMs) {
        // Both ends of the stall still tick: with {6000, 8000}, only 6010 through 7990 are
        // skipped.
        if (now > stalled.first && now < stalled.second) continue;
        if (opening.Tick(now, windowActive).outcome != UrlOpening::Outcome::Pending) return now;
    }
    return 0;
}

TEST(UrlOpening, TheWindowTellsWhetherTheBrowserCameUp) {
    const struct {
        const char* what;
        bool windowActive;
        std::pair<uint64_t, uint64_t> stalled;
        uint64_t verdictAt;
        UrlOpening::Outcome outcome;
    } cases[] = {
        {"the window keeps the focus", true, {0, 0}, 13010, UrlOpening::Outcome::Failed},
        {"the window is inactive", false, {0, 0}, 9010, UrlOpening::Outcome::Done},
        {"the loop stalled meanwhile", false, {6000, 8000}, 13010, UrlOpening::Outcome::Done},
    };
    for (const auto& c : cases) {
        UrlOpening opening;
        opening.Begin("https://example.org/", 1000, true);
        EXPECT_TRUE(opening.IsOpening("https://example.org/")) << c.what;
        EXPECT_FALSE(opening.IsOpening("https://example.org/other")) << c.what;
        // Up to one tick before the expected time there must be no verdict, and the tick at
        // `verdictAt` must give it, so the exact moment is pinned.
        EXPECT_EQ(VerdictAt(opening, c.windowActive, 1000, c.verdictAt - kTickMs, c.stalled), 0u) << c.what;
        const UrlOpening::Verdict verdict = opening.Tick(c.verdictAt, c.windowActive);
        EXPECT_EQ(verdict.outcome, c.outcome) << c.what;
        EXPECT_EQ(verdict.url, "https://example.org/") << c.what;
        // In both tests, `shutdownAfter` follows the last argument passed to Begin.
        EXPECT_TRUE(verdict.shutdownAfter) << c.what;
        // Once given, the verdict clears the pending link.
        EXPECT_FALSE(opening.Pending()) << c.what;
    }
}

TEST(UrlOpening, LosingTheFocusIsDoneAtOnce) {
    UrlOpening opening;
    EXPECT_EQ(opening.WindowDeactivated().outcome, UrlOpening::Outcome::Pending) << "no link, nothing to tell";
    opening.Begin("https://example.org/", 1000, false);
    // While the window is still active, the link stays pending.
    EXPECT_EQ(opening.Tick(1010, true).outcome, UrlOpening::Outcome::Pending);
    const UrlOpening::Verdict verdict = opening.WindowDeactivated();
    EXPECT_EQ(verdict.outcome, UrlOpening::Outcome::Done);
    EXPECT_EQ(verdict.url, "https://example.org/");
    EXPECT_FALSE(verdict.shutdownAfter);
    EXPECT_FALSE(opening.Pending());
    // After the verdict, ticks up to 30000 report nothing further.
    EXPECT_EQ(VerdictAt(opening, true, 1020, 30000), 0u) << "told once";
}

}  // namespace
}  // namespace Qorlu
