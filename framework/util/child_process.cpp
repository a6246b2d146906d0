// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace Qorlu {
namespace {

// How long a program asked to end may take to tidy up before it is killed.
constexpr auto kStopGrace = std::chrono::seconds(2);
constexpr auto kStopPoll = std::chrono::milliseconds(10);
// Read per call at most, so that a chatty program never stalls a frame.
constexpr size_t kReadLimit = 64 * 1024;

// Signals the program starts with at their defaults, whatever this program
// did with them (an ignored SIGPIPE or SIGTERM would otherwise carry over).
constexpr int kDefaultSignals[] = {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD, SIGUSR1, SIGUSR2};

std::string Describe(const std::string& program, int error) { return program + ": " + std::strerror(error); }

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                                                  std::string& error) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = Describe(program, errno);
        return nullptr;
    }
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int signal : kDefaultSignals) sigaddset(&defaults, signal);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        error = Describe(program, spawned);
        return nullptr;
    }
    fcntl(pipeEnds[0], F_SETFL, fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, pipeEnds[0]));
}

ChildProcess::~ChildProcess() {
    Stop();
    if (output >= 0) close(output);
}

std::string ChildProcess::ReadAvailable() {
    std::string text = std::move(unread);
    unread.clear();
    char buffer[4096];
    while (!outputClosed && text.size() < kReadLimit) {
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, size_t(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // 0: every writer has closed it; EAGAIN: nothing more for now.
            outputClosed = got == 0 || errno != EAGAIN;
            break;
        }
    }
    return text;
}

bool ChildProcess::Finished() {
    if (!ended) Reap(false);
    if (!ended) return false;
    // What it wrote last is kept for the next ReadAvailable. A program it
    // started may still hold the pipe open: its end is not waited for.
    while (!outputClosed) {
        std::string more = ReadAvailable();
        if (more.empty()) break;
        unread = std::move(more) + unread;
    }
    return true;
}

void ChildProcess::Stop() {
    if (ended) return;
    kill(-pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
    siginfo_t info{};
    while (std::chrono::steady_clock::now() < deadline) {
        info.si_pid = 0;
        // WNOWAIT: the group's number stays taken until the reaping below,
        // so the kill that follows can reach no one else.
        if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) break;
        std::this_thread::sleep_for(kStopPoll);
    }
    kill(-pid, SIGKILL);
    Reap(true);
}

void ChildProcess::Reap(bool wait) {
    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return;
    ended = true;
    if (done == pid && WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
}

}  // namespace Qorlu
