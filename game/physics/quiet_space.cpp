// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/quiet_space.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace Qorlu {
namespace {

// Runs `work` with file descriptor 1 on /dev/null. Whatever was buffered
// before goes out first, and whatever `work` printed is flushed into
// /dev/null before the real output comes back. Anything another thread
// prints to standard output in those few microseconds is lost with it;
// the game's threads report on standard error.
template <typename Work>
void WithStdoutSilenced(Work work) {
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool redirected = saved >= 0 && null >= 0 && dup2(null, STDOUT_FILENO) >= 0;
    work();
    std::fflush(stdout);
    if (redirected) dup2(saved, STDOUT_FILENO);
    if (null >= 0) close(null);
    if (saved >= 0) close(saved);
}

}  // namespace

cpSpace* NewQuietSpace() {
    static std::once_flag bannerSpent;
    std::call_once(bannerSpent, [] { WithStdoutSilenced([] { cpSpaceFree(cpSpaceNew()); }); });
    return cpSpaceNew();
}

}  // namespace Qorlu
