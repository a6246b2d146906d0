// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_clock.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Qorlu {

namespace {

double Ms(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

// The launch in ms since boot: field 22 of /proc/self/stat, in clock ticks.
double LaunchMs() {
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold blanks; the fields after it never do.
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) return double(std::stoull(field)) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return 0;
}

}  // namespace

StartupMoment StartupNow() {
    static const double launch = LaunchMs();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    StartupMoment moment;
    moment.wallMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 - launch;
    moment.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    return moment;
}

std::string Describe(const StartupMoment& moment) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f ms (cpu %.0f ms)", moment.wallMs, moment.cpuMs);
    return text;
}

}  // namespace Qorlu
