// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running instance per user and product: an advisory lock file, and a
// local socket on which the holder hears from later starts.

#include <functional>
#include <string>

namespace Qorlu {

class SingleInstance {
public:
    enum class Result { Acquired, AlreadyRunning, Unavailable };

    // `folder` empty means DefaultRuntimeFolder(). The lock and the socket
    // are named after `name` (characters unsafe in a file name become '_').
    // A folder of our own in the temp folder that this instance made is
    // removed again with it, unless another instance's files are in it.
    explicit SingleInstance(std::string name, std::string folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Unavailable when no private folder or lock can be had; the caller then
    // runs without the guarantee rather than refusing to start.
    Result Acquire();
    bool IsHeld() const { return lockFd >= 0; }

    // Sends (code, data) to the instance holding the lock and waits up to
    // `answerTimeoutMs` for it to confirm. False when none listens or none
    // answers: a holder that is closing down takes nothing over any more.
    bool Notify(int code, int data, int answerTimeoutMs = DefaultAnswerTimeoutMs) const;

    // Hands every notify that arrived since the last call to `handler` and
    // confirms each to its sender. Never waits for a peer that has not connected.
    void Poll(const std::function<void(int code, int data)>& handler);

    // The holder is closing: later starts must wait for the lock instead of
    // handing over to an instance that will never show itself again.
    void StopListening();
    // Hears notifies (again) while the lock is held: Acquire starts it, and
    // a close that was called off resumes it.
    void Listen();

    static constexpr int DefaultAnswerTimeoutMs = 2000;

    const std::string& LockPath() const { return lockPath; }
    const std::string& SocketPath() const { return socketPath; }

    // $XDG_RUNTIME_DIR when set; otherwise a folder of our own, mode 0700,
    // in the temp folder (`made` tells whether this call made it). Empty when
    // neither is safe to use.
    static std::string DefaultRuntimeFolder(bool* made = nullptr);

private:
    // The lock's folder went away (the instance that made it closed
    // meanwhile): makes it again when it is our own temp folder. False when
    // it is another or cannot be made.
    bool RemakeFolder();

    std::string madeFolder;  // the temp folder this instance made, to remove
    std::string lockPath;
    std::string socketPath;
    int lockFd = -1;
    int listenFd = -1;
};

}  // namespace Qorlu
