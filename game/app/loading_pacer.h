// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the main thread hand out the loading thread's work in measured
// portions and wait for each: a run on a fake clock then sees the same
// loading progress at the same update every time. Without a pacer the
// loading thread runs freely, as it does in the game.

#include <condition_variable>
#include <mutex>

namespace Qorlu {

class LoadingPacer {
public:
    // Loading thread: blocks until a unit of work is granted. Returns at
    // once after Abandon.
    void Acquire();
    // Loading thread: the granted unit is done.
    void Release();
    // Loading thread: there will be no more units.
    void Finish();

    // Main thread: grants `units` and waits until they are done or loading
    // has finished.
    void GrantAndWait(int units);
    // Main thread: stops pacing for good (shutdown), so the loading thread
    // never waits again.
    void Abandon();
    bool Finished() const;

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    long granted = 0;
    long taken = 0;
    long done = 0;
    bool finished = false;
    bool abandoned = false;
};

}  // namespace Qorlu
