// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An always-on check of what a caller promised at a public entry point.
// A broken promise is said in one sentence on standard error, with the place
// that noticed it, and the check yields false so that the entry point can
// refuse the call and carry on: misuse is reported, never swallowed in
// silence, and never ends a game in play.
//
//   if (!QORLU_CHECK(body != nullptr, "A body to remove is given.")) return;

namespace Qorlu {

void ReportBrokenCheck(const char* file, int line, const char* function, const char* sentence);

}  // namespace Qorlu

#define QORLU_CHECK(condition, sentence) \
    ((condition) ? true : (::Qorlu::ReportBrokenCheck(__FILE__, __LINE__, __func__, sentence), false))
