// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/loading_pacer.h"

namespace Qorlu {

void LoadingPacer::Acquire() {
    std::unique_lock<std::mutex> lock(mutex);
    // Waits for a unit that has been granted but not yet taken. After Abandon it returns with no
    // grant, and `taken` is still counted.
    changed.wait(lock, [this] { return abandoned || taken < granted; });
    ++taken;
}

void LoadingPacer::Release() {
    std::lock_guard<std::mutex> lock(mutex);
    ++done;
    changed.notify_all();
}

void LoadingPacer::Finish() {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    changed.notify_all();
}

void LoadingPacer::GrantAndWait(int units) {
    std::unique_lock<std::mutex> lock(mutex);
    // Once loading has finished or been abandoned, grants are ignored and the call returns at
    // once.
    if (finished || abandoned) return;
    granted += units;
    changed.notify_all();
    // `granted` and `done` are running totals. Two calls of GrantAndWait(2) wait first for done ≥
    // 2 and then for done ≥ 4.
    changed.wait(lock, [this] { return finished || abandoned || done >= granted; });
}

void LoadingPacer::Abandon() {
    std::lock_guard<std::mutex> lock(mutex);
    abandoned = true;
    changed.notify_all();
}

bool LoadingPacer::Finished() const {
    std::lock_guard<std::mutex> lock(mutex);
    return finished;
}

}  // namespace Qorlu
