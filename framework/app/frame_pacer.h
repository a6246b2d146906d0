// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main loop's pace: logical updates at a fixed interval with bounded
// catch-up, a bounded batch of updates between two drawings, frames
// presented no faster than the display shows them (slower still for
// scenery nobody attends to), and how long the loop may sleep meanwhile.
// The times are the loop's clock in milliseconds.

#include <cstdint>

namespace Qorlu {

class FramePacer {
public:
    // Real time owed to updating is never more than this.
    static constexpr int kMaxBacklogMs = 200;
    // Without a key, click, wheel or mouse move for this long, nobody
    // attends to the screen.
    static constexpr int kAttendedMs = 3000;

    // --- Updates ------------------------------------------------------------
    // Owing starts afresh from `nowMs` (at the start, after a new window).
    void Restart(uint64_t nowMs);
    // Adds the time since the last call to what updating owes; a paused
    // loop owes nothing.
    void Accrue(uint64_t nowMs, bool paused);
    // Whether one more update runs before the next drawing: the time owed
    // covers one `intervalMs`, and the batch since the last drawing is
    // within bounds (`multiplier` updates a frame time; none while loading).
    bool UpdateDue(double intervalMs, double multiplier, bool loading);
    void UpdateRan(double intervalMs) { owedMs -= intervalMs; }
    // The loop draws or sleeps: the next batch counts from here.
    void BatchEnded() { updatesSinceDraw = 0; }
    // How long the loop may sleep before the next update or present.
    int SleepMs(double intervalMs, int presentWaitMs) const;
    // While loading, the loading thread gets about twice the main thread's
    // working time: how long to sleep after `workedMs` of work.
    static int LoadingYieldMs(int workedMs, int sleptMs);
    void NoteSleep() { ++sleeps; }
    int Sleeps() const { return sleeps; }

    // --- Presents ------------------------------------------------------------
    // The display's pace (0: present whenever something changed).
    void SetDisplayPace(int ms) { displayPaceMs = ms; }
    int DisplayPace() const { return displayPaceMs; }
    // Scenery that merely sways (a menu in the wind) need not be shown at
    // the display's full rate while nobody uses the screen: `owner` asks for
    // frames at most every `paceMs` once no input came for kAttendedMs; any
    // input brings the display's own pace back at once. Only the owner's
    // ClearUnattendedPace (or another Set) ends it.
    void SetUnattendedPace(const void* owner, int paceMs);
    void ClearUnattendedPace(const void* owner);
    void NoteInput(uint64_t nowMs) { lastInputMs = nowMs; }
    // How long a new frame waits for its turn at `nowMs`.
    int MsUntilPresentAllowed(uint64_t nowMs) const;
    // Whether nothing was presented for about a second.
    bool PresentOverdue(uint64_t nowMs) const;
    // While loading, frames are spaced out to leave the loading thread its time.
    bool PresentHeldForLoading(uint64_t nowMs) const { return nowMs < nextPresentMs; }
    uint64_t LastPresentMs() const { return lastPresentMs; }
    // A frame drawn from `startMs` was presented at `nowMs`.
    void Presented(uint64_t startMs, uint64_t nowMs, bool loading);

private:
    double owedMs = 0;
    uint64_t lastAccrueMs = 0;
    int updatesSinceDraw = 0;
    int sleeps = 0;
    int displayPaceMs = 0;
    const void* unattendedOwner = nullptr;
    int unattendedPaceMs = 0;
    uint64_t lastInputMs = 0;
    uint64_t lastPresentMs = 0;
    uint64_t nextPresentMs = 0;
};

}  // namespace Qorlu
