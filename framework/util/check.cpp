// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/check.h"

#include <cstdio>

namespace Qorlu {

// Writes the caller's sentence with the function, file and line that noticed the broken promise,
// as one line on standard error.
void ReportBrokenCheck(const char* file, int line, const char* function, const char* sentence) {
    std::fprintf(stderr, "Check failed in %s (%s:%d): %s\n", function, file, line, sentence);
}

}  // namespace Qorlu
