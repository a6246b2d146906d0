// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

namespace {

// A gap of 1000 ms or more counts as overdue.
constexpr uint64_t kMaxPresentGapMs = 999;
constexpr int kMaxYieldSleepMs = 250;

}  // namespace

void FramePacer::Restart(uint64_t nowMs) {
    lastAccrueMs = nowMs;
    owedMs = 0;
}

void FramePacer::Accrue(uint64_t nowMs, bool paused) {
    // The elapsed time is unsigned, so nowMs must not go back. With owed 190 and 30 ms elapsed,
    // the result is clamped to 200. A pause zeroes the debt but still moves lastAccrueMs, so
    // paused time is never owed later.
    owedMs = std::min<double>(owedMs + double(nowMs - lastAccrueMs), kMaxBacklogMs);
    if (paused) owedMs = 0;
    lastAccrueMs = nowMs;
}

bool FramePacer::UpdateDue(double intervalMs, double multiplier, bool loading) {
    ++updatesSinceDraw;
    // Multiplier 1 allows 10 updates a batch, and 0.25 allows 3. The count rises on every ask,
    // including the one that refuses.
    const int maxBatch = int(std::ceil(multiplier * 10));
    return (updatesSinceDraw <= maxBatch || loading) && owedMs >= intervalMs;
}

int FramePacer::SleepMs(double intervalMs, int presentWaitMs) const {
    // With interval 16.67 and 5 owed, this gives 11. It is negative when more than one interval is
    // owed.
    const int sleepMs = int(intervalMs - owedMs);
    return presentWaitMs > 0 ? std::min(sleepMs, presentWaitMs) : sleepMs;
}

// Worked 10 and slept 5 gives 15, capped at 250.
int FramePacer::LoadingYieldMs(int workedMs, int sleptMs) { return std::min(2 * workedMs - sleptMs, kMaxYieldSleepMs); }

void FramePacer::SetUnattendedPace(const void* owner, int paceMs) {
    unattendedOwner = owner;
    unattendedPaceMs = paceMs;
}

void FramePacer::ClearUnattendedPace(const void* owner) {
    if (owner != unattendedOwner) return;
    unattendedOwner = nullptr;
    unattendedPaceMs = 0;
}

// Drawing faster than the display refreshes shows nothing more: the
// updates go on at their own rate, and the frame waits for its turn.
int FramePacer::MsUntilPresentAllowed(uint64_t nowMs) const {
    if (displayPaceMs <= 0) return 0;
    int pace = displayPaceMs;
    // The unattended pace applies only when it is slower than the display's and no input came for
    // 3000 ms.
    if (unattendedPaceMs > pace && nowMs - lastInputMs >= uint64_t(kAttendedMs)) pace = unattendedPaceMs;
    const uint64_t allowed = lastPresentMs + uint64_t(pace);
    return allowed > nowMs ? int(allowed - nowMs) : 0;
}

bool FramePacer::PresentOverdue(uint64_t nowMs) const { return nowMs - lastPresentMs > kMaxPresentGapMs; }

void FramePacer::Presented(uint64_t startMs, uint64_t nowMs, bool loading) {
    Accrue(nowMs, false);
    lastPresentMs = nowMs;
    if (loading) {
        // A load frame that took 10 ms pushes the next present 50 ms on. If that is already past,
        // it moves to now.
        nextPresentMs += std::max<uint64_t>(nowMs - startMs, 15) + 35;
        if (nextPresentMs < nowMs) nextPresentMs = nowMs;
    } else {
        nextPresentMs = nowMs;
    }
}

}  // namespace Qorlu
