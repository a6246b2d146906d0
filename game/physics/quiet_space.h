// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new physics space, without the library's greeting on standard output.
//
// A Chipmunk built with its debug checks (as Debian builds it) prints
// "Initializing cpSpace - Chipmunk v7 (Debug Enabled)" and a hint about
// NDEBUG the first time a process makes a space. The checks themselves stay
// on; only that one-time banner is sent nowhere, before the first real space.

struct cpSpace;

namespace Qorlu {

// As cpSpaceNew(); the first call of the process makes and frees one space
// with standard output pointed at /dev/null, which spends the banner.
cpSpace* NewQuietSpace();

}  // namespace Qorlu
