// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a fatal signal leaves behind: a report next to the player files with
// the program's version, the seed, the screen, the last input handled and a
// backtrace, and the demo being recorded, closed where the run stopped.
//
// Everything the handler writes is prepared beforehand in fixed storage, so
// that the handler itself calls only functions that are safe in a signal
// handler (open, write, close, and backtrace, which is loaded at install).

#include <cstdint>
#include <string>

namespace Qorlu {

class DemoRecorder;

namespace CrashReport {

// Installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT; the
// report goes to `reportPath`.
void Install(const std::string& reportPath, const std::string& programVersion);
void Uninstall();

// Kept current by the application as the run goes on.
void SetSeed(uint32_t seed);
void SetScreen(const std::string& screen);
void NoteInput(uint32_t update, const std::string& description);
void SetUpdate(uint32_t update);
void SetRecorder(DemoRecorder* recorder);

// The report as the handler would write it, up to the backtrace (tests).
std::string Preview();

}  // namespace CrashReport
}  // namespace Qorlu
