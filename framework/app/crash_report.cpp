// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "framework/app/demo_session.h"

namespace Qorlu::CrashReport {

namespace {

// Each of these signals gets Handler, and gPrevious keeps the action each had before, at the same
// index, for Uninstall.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kInputLines = 24;
constexpr size_t kLineBytes = 96;

// Everything the handler reads lives in fixed arrays filled in by the setters, so writing the
// report needs no allocation. Longer strings are cut to fit by snprintf.
struct Storage {
    char path[1024] = {};
    char version[64] = {};
    char seed[32] = {};
    char screen[256] = {};
    // A ring of the last kInputLines inputs: nextInput is the slot written next, which is also the
    // oldest once the ring is full.
    char inputs[kInputLines][kLineBytes] = {};
    int nextInput = 0;
    uint32_t update = 0;
    DemoRecorder* recorder = nullptr;
    bool installed = false;
};

Storage gStore;
// Set by the first signal handled, so a second crash, inside the handler or in another thread,
// skips the report and goes straight to dying.
std::atomic<bool> gHandling{false};
struct sigaction gPrevious[sizeof kSignals / sizeof kSignals[0]];

void Copy(char* to, size_t size, const std::string& from) { std::snprintf(to, size, "%s", from.c_str()); }

// Stops as soon as write fails or writes nothing, and the rest of the text is dropped.
void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

// Decimal digits without the formatting functions, which are not safe here.
void PutNumber(int fd, uint64_t value) {
    char digits[24];
    int n = 0;
    // A do-while, so 0 still gives "0". Digits come out lowest first (205 gives "502") and are
    // reversed below; 24 bytes hold the 20 digits of the largest uint64_t.
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    char text[24];
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    text[n] = '\0';
    Put(fd, text);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGABRT: return "SIGABRT (aborted)";
    }
    return "a fatal signal";
}

void WriteBody(int fd) {
    Put(fd, "Version: ");
    Put(fd, gStore.version);
    Put(fd, "\nSeed: ");
    Put(fd, gStore.seed);
    Put(fd, "\nScreen: ");
    Put(fd, gStore.screen);
    Put(fd, "\nUpdate: ");
    PutNumber(fd, gStore.update);
    Put(fd, "\nLast input (oldest first):\n");
    // Starts at nextInput so lines come oldest first. After 30 notes nextInput is 6, giving slots
    // 6..23 then 0..5; slots never written are empty and skipped.
    for (int i = 0; i < kInputLines; ++i) {
        const char* line = gStore.inputs[(gStore.nextInput + i) % kInputLines];
        if (line[0] == '\0') continue;
        Put(fd, "  ");
        Put(fd, line);
        Put(fd, "\n");
    }
}

void Handler(int sig, siginfo_t*, void*) {
    if (!gHandling.exchange(true)) {
        int fd = ::open(gStore.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            Put(fd, "Qorlu crashed: ");
            Put(fd, SignalName(sig));
            Put(fd, "\n");
            WriteBody(fd);
            Put(fd, "Backtrace:\n");
            void* frames[64];
            int count = backtrace(frames, 64);
            backtrace_symbols_fd(frames, count, fd);
            ::close(fd);
        }
        // The recorder gets the last update noted, so its demo ends where the run stopped.
        if (gStore.recorder) gStore.recorder->SaveFromSignal(gStore.update);
        Put(STDERR_FILENO, "Qorlu crashed; a report was written to ");
        Put(STDERR_FILENO, gStore.path);
        Put(STDERR_FILENO, "\n");
    }
    // Die of the signal as if there were no handler, so the system still
    // sees (and may dump) the crash.
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

void Install(const std::string& reportPath, const std::string& programVersion) {
    Copy(gStore.path, sizeof gStore.path, reportPath);
    Copy(gStore.version, sizeof gStore.version, programVersion);
    // backtrace loads its unwinder on first use, which allocates: do it now.
    void* warmUp[4];
    backtrace(warmUp, 4);
    struct sigaction action = {};
    action.sa_sigaction = Handler;
    // SA_RESETHAND puts the default action back as the handler is entered, so a fault of the same
    // signal inside the handler ends the process.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
    gStore.installed = true;
}

void Uninstall() {
    if (!gStore.installed) return;
    // Restores the saved actions. The recorder is forgotten too, so a later Install starts without
    // one until SetRecorder is called.
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    gStore.installed = false;
    gStore.recorder = nullptr;
}

void SetSeed(uint32_t seed) { std::snprintf(gStore.seed, sizeof gStore.seed, "%u", seed); }

void SetScreen(const std::string& screen) { Copy(gStore.screen, sizeof gStore.screen, screen); }

void NoteInput(uint32_t update, const std::string& description) {
    char* line = gStore.inputs[gStore.nextInput];
    std::snprintf(line, kLineBytes, "update %u: %s", update, description.c_str());
    // snprintf cuts a line to kLineBytes - 1 characters. nextInput then moves on, wrapping after
    // the last slot.
    gStore.nextInput = (gStore.nextInput + 1) % kInputLines;
}

void SetUpdate(uint32_t update) { gStore.update = update; }

void SetRecorder(DemoRecorder* recorder) { gStore.recorder = recorder; }

std::string Preview() {
    // mkstemp replaces the X's with a unique name and creates the file. The body is written by the
    // same WriteBody a crash uses, read back, and the file removed; an empty string means the file
    // could not be made.
    char name[] = "/tmp/qorlu-crash-preview-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return {};
    WriteBody(fd);
    ::close(fd);
    std::string text;
    if (std::FILE* file = std::fopen(name, "rb")) {
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
        std::fclose(file);
    }
    ::unlink(name);
    return text;
}

}  // namespace Qorlu::CrashReport
