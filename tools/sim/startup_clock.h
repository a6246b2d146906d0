// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times since the process was launched, for the start-up report: wall time
// (from the kernel's record of the launch, so loading the program counts)
// and the processor time all threads have used.

#include <string>

namespace Qorlu {

struct StartupMoment {
    double wallMs = 0;
    double cpuMs = 0;
};

StartupMoment StartupNow();
// "1234 ms (cpu 987 ms)".
std::string Describe(const StartupMoment& moment);

}  // namespace Qorlu
