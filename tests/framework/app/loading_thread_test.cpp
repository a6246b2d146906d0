// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/loading_thread.h"

#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace Qorlu {
namespace {

// Returns the processor time used by the calling thread alone, in seconds, from
// CLOCK_THREAD_CPUTIME_ID.
double ThisThreadCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

// Busy-waits until the calling thread's own clock reaches the total given, so seconds the thread
// has already used count toward it.
void BurnProcessorUntil(double threadSeconds) {
    while (ThisThreadCpuSeconds() < threadSeconds) {}
}

TEST(LoadingThread, RunsTheWorkOnceApartFromTheCaller) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> runs{0};
    std::thread::id workThread;
    LoadingThread loading;
    EXPECT_FALSE(loading.Started());
    // The work blocks on `released`, so the thread is still running while the checks below look at
    // its state.
    loading.Start([&] {
        workThread = std::this_thread::get_id();
        ++runs;
        released.wait();
    });
    // A second Start on an object already started must not run its work: `runs` stays 1.
    loading.Start([&] { ++runs; });
    EXPECT_TRUE(loading.Started());
    EXPECT_TRUE(loading.Running());
    EXPECT_FALSE(loading.Completed());
    EXPECT_EQ(loading.CpuSeconds(), 0.0) << "no figure before the work returned";

    // Releasing lets the work return, and Join waits for it before Completed is checked.
    release.set_value();
    loading.Join();
    EXPECT_TRUE(loading.Completed());
    EXPECT_FALSE(loading.Running());
    EXPECT_EQ(runs, 1);
    EXPECT_NE(workThread, std::this_thread::get_id());
}

TEST(LoadingThread, CountsTheProcessorTimeOfItsOwnThreadAlone) {
    // After this, the test thread has used 0.05 s, so a figure taken from the whole process would
    // reach 0.05 and fail the upper bound.
    BurnProcessorUntil(0.05);  // the process's time, not the thread's
    LoadingThread loading;
    // The new thread's clock starts near zero, so this burns about 2 ms on it.
    loading.Start([] { BurnProcessorUntil(0.002); });
    loading.Join();
    EXPECT_GE(loading.CpuSeconds(), 0.002);
    EXPECT_LT(loading.CpuSeconds(), 0.05);
}

// The cases cover progress reaching 1.0 when more tasks are done than were announced, a count of 0
// giving 0 rather than a division, and Finish giving 1.0 whatever the count.
TEST(LoadingThread, ProgressIsTheShareOfTasksDoneUntilFinished) {
    const struct {
        const char* what;
        bool start;
        int count;
        int done;
        bool finish;
        double progress;
    } cases[] = {
        {"not started", false, 4, 0, false, 0.0},   {"no tasks told yet", true, 0, 0, false, 0.0},
        {"three of four", true, 4, 3, false, 0.75}, {"more done than told", true, 2, 3, false, 1.0},
        {"finished", true, 4, 1, true, 1.0},
    };
    for (const auto& c : cases) {
        LoadingThread loading;
        if (c.start) {
            // The work calls SetTaskCount and TaskDone from inside the worker thread; Join comes
            // before Progress is read.
            loading.Start([&] {
                loading.SetTaskCount(c.count);
                for (int i = 0; i < c.done; ++i) loading.TaskDone();
            });
            loading.Join();
        }
        if (c.finish) loading.Finish();
        EXPECT_EQ(loading.Finished(), c.finish) << c.what;
        EXPECT_DOUBLE_EQ(loading.Progress(), c.progress) << c.what;
    }
}

TEST(LoadingThread, GoesOnlyAfterItsWorkReturned) {
    std::atomic<bool> workDone{false};
    {
        LoadingThread loading;
        // The 20 ms sleep makes it likely the work is still running when the scope closes, so the
        // destructor has to wait for it.
        loading.Start([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            workDone = true;
        });
    }
    EXPECT_TRUE(workDone);
    LoadingThread neverStarted;
    // Join on an object that was never started returns and leaves Completed false.
    neverStarted.Join();
    EXPECT_FALSE(neverStarted.Completed());
}

}  // namespace
}  // namespace Qorlu
