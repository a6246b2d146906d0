// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another program run beside this one, for work that must not hold up the
// main loop: started with its arguments as they are (no shell ever reads
// them, so any character in them is just a character), its standard output
// and error read through a pipe without blocking, polled by the caller.
// The program runs in a process group of its own, so that ending it ends
// whatever it started as well; the destructor ends a program still running
// and waits for it, so none outlives its owner.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace Qorlu {

class ChildProcess {
public:
    // Runs `program` (a path; no search of PATH) with `arguments` after its
    // own name. Null, with `error` saying why, when it cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::string& program, const std::vector<std::string>& arguments,
                                               std::string& error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // What the program has written since the last call (standard output and
    // error together, in the order written); empty when nothing is waiting.
    // Never blocks.
    std::string ReadAvailable();
    // True once the program has ended and everything it wrote has been read.
    bool Finished();
    // The program's exit status once Finished; -1 when a signal ended it.
    int ExitStatus() const { return exitStatus; }
    // Ends the program and whatever it started, and waits for it.
    void Stop();

private:
    ChildProcess(pid_t pid, int output) : pid(pid), output(output) {}
    void Reap(bool wait);

    pid_t pid;
    int output;
    bool ended = false;
    bool outputClosed = false;
    int exitStatus = -1;
    // Read by Finished after the end, for the next ReadAvailable.
    std::string unread;
};

}  // namespace Qorlu
