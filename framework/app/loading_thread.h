// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading thread: the program's loading work, run once on a thread of
// its own while the load screen shows. The work counts its tasks as it goes,
// for the load screen's progress; the main thread sees it complete and then
// takes the end of loading once (Finish), on an update of its choosing.
//
// Threads: the work calls SetTaskCount and TaskDone; Started, Completed and
// Running may be asked from any thread; Start, Join, Finish, Finished and
// Progress are the main thread's. The thread is joined before the object
// goes: work that may run long must stop when its owner asks (a flag of
// the owner's), or the destructor waits for it.

#include <atomic>
#include <functional>
#include <thread>

namespace Qorlu {

class LoadingThread {
public:
    LoadingThread() = default;
    ~LoadingThread();
    LoadingThread(const LoadingThread&) = delete;
    LoadingThread& operator=(const LoadingThread&) = delete;

    // Runs `work` on its own thread; a second Start does nothing.
    void Start(std::function<void()> work);
    bool Started() const { return started; }
    // The work has returned.
    bool Completed() const { return completed; }
    // Started and not yet completed: the main thread leaves the work time.
    bool Running() const { return started && !completed; }
    // Waits for the work to return; at once when it never started.
    void Join();

    void SetTaskCount(int count) { taskCount = count; }
    void TaskDone() { ++tasksDone; }

    // The main thread has taken the end of loading, after Completed.
    void Finish() { finished = true; }
    bool Finished() const { return finished; }
    // 0..1: the share of the tasks done, 1 once finished.
    double Progress() const;
    // Processor time the thread used, once it completed (0 before): the
    // loading work alone, without the load screen drawn meanwhile on the
    // main thread.
    double CpuSeconds() const { return cpuSeconds; }

private:
    std::thread thread;
    std::atomic<bool> started{false};
    std::atomic<bool> completed{false};
    std::atomic<double> cpuSeconds{0};
    std::atomic<int> taskCount{0};
    std::atomic<int> tasksDone{0};
    bool finished = false;
};

}  // namespace Qorlu
