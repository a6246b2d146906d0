// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/loading_thread.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace Qorlu {

LoadingThread::~LoadingThread() { Join(); }

void LoadingThread::Start(std::function<void()> work) {
    // exchange lets only the first Start run, even when two calls race.
    if (started.exchange(true)) return;
    thread = std::thread([this, work = std::move(work)] {
        work();
        timespec used{};
        // The clock measures the calling thread, so it is read on the worker. It is stored before
        // `completed`, so Completed implies CpuSeconds is set.
        if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) == 0)
            cpuSeconds = double(used.tv_sec) + double(used.tv_nsec) / 1e9;
        completed = true;
    });
}

void LoadingThread::Join() {
    // Not joinable when never started or already joined.
    if (thread.joinable()) thread.join();
}

double LoadingThread::Progress() const {
    if (finished) return 1.0;
    if (!started) return 0.0;
    const int count = taskCount;
    // No task count gives 0. If more tasks are done than counted, the result stays at 1.
    if (count <= 0) return 0.0;
    return std::min(1.0, double(tasksDone) / count);
}

}  // namespace Qorlu
