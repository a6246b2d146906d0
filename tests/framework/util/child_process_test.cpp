// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Qorlu {
namespace {

// Everything the program writes until it ends, and how many reads brought
// something while it still ran.
struct Collected {
    std::string text;
    // A count of 2 or more shows that output was handed over while the program ran, not all at
    // once when it ended.
    int piecesWhileRunning = 0;
};

// Polls every 5 ms for up to 20 seconds. Finished is read before the read, so the pass that sees
// the end also reads what the program wrote last, and the loop stops only after that read.
Collected CollectAll(ChildProcess& child) {
    Collected collected;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const bool finished = child.Finished();
        std::string piece = child.ReadAvailable();
        if (!piece.empty() && !finished) ++collected.piecesWhileRunning;
        collected.text += piece;
        if (finished) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return collected;
}

// Uses EXPECT because the helper returns a value; callers then ASSERT on the pointer.
std::unique_ptr<ChildProcess> Shell(const std::string& script) {
    std::string error;
    auto child = ChildProcess::Start("/bin/sh", {"-c", script}, error);
    EXPECT_TRUE(child) << error;
    return child;
}

// A process that has ended and been reaped, or lingers only as a zombie.
bool IsGone(pid_t pid) {
    // Signal 0 only tests whether the process exists. Otherwise the third field of
    // /proc/<pid>/stat is its state, and "Z" is a zombie.
    if (kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    stat >> pidText >> name >> state;
    return state == "Z";
}

TEST(ChildProcessTest, ArgumentsReachTheProgramVerbatim) {
    const std::vector<std::string> arguments = {
        "%s|", "two words", "it's \"quoted\"", "a; rm -rf x", "$(reboot)", "`id`", "*", ""};
    std::string error;
    auto child = ChildProcess::Start("/usr/bin/printf", arguments, error);
    ASSERT_TRUE(child) << error;
    // printf reuses the format "%s|" for each remaining argument, so every argument appears whole,
    // with shell characters left literal, and the empty last one adds just "|".
    EXPECT_EQ(CollectAll(*child).text, "two words|it's \"quoted\"|a; rm -rf x|$(reboot)|`id`|*||");
    EXPECT_EQ(child->ExitStatus(), 0);
}

TEST(ChildProcessTest, OutputArrivesInPiecesWhileTheProgramRuns) {
    // The line sent to stderr must arrive in the same stream, in order between the other two
    // lines.
    auto child = Shell("echo first; sleep 0.4; echo second >&2; sleep 0.4; echo third");
    ASSERT_TRUE(child);
    const Collected collected = CollectAll(*child);
    EXPECT_EQ(collected.text, "first\nsecond\nthird\n");
    EXPECT_GE(collected.piecesWhileRunning, 2);
}

TEST(ChildProcessTest, ReadingNeverWaitsForTheProgram) {
    auto child = Shell("sleep 5");
    ASSERT_TRUE(child);
    // Called right after start, while the 5-second sleep runs, the read must return empty at once
    // instead of blocking.
    EXPECT_EQ(child->ReadAvailable(), "");
    EXPECT_FALSE(child->Finished());
}

TEST(ChildProcessTest, ExitStatusIsTheProgramsOwn) {
    struct Case {
        const char* script;
        int status;
    };
    // A program killed by a signal has status -1, not a number derived from the signal.
    for (const Case& c : {Case{"exit 0", 0}, Case{"exit 3", 3}, Case{"echo x; exit 1", 1}, Case{"kill -9 $$", -1}}) {
        auto child = Shell(c.script);
        ASSERT_TRUE(child);
        CollectAll(*child);
        EXPECT_TRUE(child->Finished()) << c.script;
        EXPECT_EQ(child->ExitStatus(), c.status) << c.script;
    }
}

TEST(ChildProcessTest, OutputWrittenJustBeforeTheEndIsKept) {
    // Produces far more output than one read takes, so the lines that are still in the pipe at
    // exit must still be collected.
    auto child = Shell("i=0; while [ $i -lt 2000 ]; do echo line $i; i=$((i+1)); done");
    ASSERT_TRUE(child);
    const std::string text = CollectAll(*child).text;
    EXPECT_NE(text.find("line 0\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "line 1999\n");
}

TEST(ChildProcessTest, DestroyingEndsTheProgramAndWhatItStarted) {
    // The shell prints its own pid and the background sleep's pid, and wait keeps it alive.
    auto child = Shell("sleep 60 & echo $$ $!; wait");
    ASSERT_TRUE(child);
    std::string text;
    // Waits for up to about 10 seconds for the first full line.
    for (int i = 0; i < 2000 && text.find('\n') == std::string::npos; ++i) {
        text += child->ReadAvailable();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_t shell = 0, sleeper = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d", &shell, &sleeper), 2) << text;
    const auto start = std::chrono::steady_clock::now();
    // Destroying the object must end the shell within 10 seconds, and the background sleep within
    // a further 2 seconds of polling.
    child.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(IsGone(shell));
    for (int i = 0; i < 200 && !IsGone(sleeper); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(IsGone(sleeper));
}

TEST(ChildProcessTest, AProgramThatIsNotThereIsNamed) {
    std::string error;
    // The error text must contain the path that could not be run.
    EXPECT_FALSE(ChildProcess::Start("/nonexistent/qorlu-helper", {}, error));
    EXPECT_NE(error.find("/nonexistent/qorlu-helper"), std::string::npos) << error;
}

}  // namespace
}  // namespace Qorlu
