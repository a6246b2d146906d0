// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Qorlu {

namespace {

// A notifier that connected is given this long to send its eight bytes.
constexpr int PeerSendTimeoutMs = 200;
// Bounds the work one Poll does, whatever connects.
constexpr int MaxNotifiesPerPoll = 8;
// What the holder sends back once it has handled a notify.
constexpr char NotifyAnswer = 'K';

std::string SafeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.';
        out += ok ? c : '_';
    }
    if (out.empty() || out[0] == '.') out.insert(0, "_");
    return out;
}

// The folder must be a real directory that only we can reach, or another
// user could plant the socket or hold the lock in our place.
bool IsPrivateFolder(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

std::string TempFolderOfOurOwn() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    return folder + "/qorlu-" + std::to_string(getuid());
}

// Makes `path` (mode 0700) unless it is there; true when it is then a
// private folder. `made` tells whether this call made it.
bool MakePrivateFolder(const std::string& path, bool& made) {
    made = mkdir(path.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) return false;
    return IsPrivateFolder(path);
}

bool IsFileAtPath(int fd, const std::string& path) {
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

bool ReadNotify(int fd, int& code, int& data) {
    int32_t words[2];
    auto* bytes = reinterpret_cast<char*>(words);
    size_t got = 0;
    while (got < sizeof words) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, PeerSendTimeoutMs) <= 0) return false;
        ssize_t n = recv(fd, bytes + got, sizeof words - got, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        got += size_t(n);
    }
    code = words[0];
    data = words[1];
    return true;
}

}  // namespace

SingleInstance::SingleInstance(std::string name, std::string folder) {
    if (folder.empty()) {
        bool made = false;
        folder = DefaultRuntimeFolder(&made);
        if (made) madeFolder = folder;
    }
    if (folder.empty()) return;
    std::string base = folder + "/" + SafeFileName(name);
    lockPath = base + ".lock";
    socketPath = base + ".sock";
}

SingleInstance::~SingleInstance() {
    StopListening();
    if (lockFd >= 0) {
        // Removed while still locked, so that no start can lock this file
        // after us; one that opened it already sees it gone and tries anew.
        unlink(lockPath.c_str());
        close(lockFd);
    }
    // Fails, as it should, while another instance's lock or socket is in it.
    if (!madeFolder.empty()) rmdir(madeFolder.c_str());
}

void SingleInstance::StopListening() {
    if (listenFd < 0) return;
    close(listenFd);
    listenFd = -1;
    unlink(socketPath.c_str());  // ours: the lock is still held
}

std::string SingleInstance::DefaultRuntimeFolder(bool* made) {
    if (made) *made = false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
    const std::string folder = TempFolderOfOurOwn();
    bool madeNow = false;
    if (!MakePrivateFolder(folder, madeNow)) return {};
    if (made) *made = madeNow;
    return folder;
}

SingleInstance::Result SingleInstance::Acquire() {
    if (lockFd >= 0) return Result::Acquired;
    if (lockPath.empty()) return Result::Unavailable;
    // A holder removes the file as it leaves: a lock won on a file that is
    // no longer the one at the path counts for nothing, and we open again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == ENOENT && RemakeFolder()) continue;
        if (fd < 0) return Result::Unavailable;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            close(fd);
            return err == EWOULDBLOCK ? Result::AlreadyRunning : Result::Unavailable;
        }
        if (!IsFileAtPath(fd, lockPath)) {
            close(fd);
            continue;
        }
        lockFd = fd;
        Listen();  // without it still the only instance, just deaf to notifies
        return Result::Acquired;
    }
    return Result::Unavailable;
}

bool SingleInstance::RemakeFolder() {
    const std::string folder = lockPath.substr(0, lockPath.rfind('/'));
    bool made = false;
    if (folder != TempFolderOfOurOwn() || !MakePrivateFolder(folder, made)) return false;
    if (made) madeFolder = folder;
    return true;
}

void SingleInstance::Listen() {
    if (lockFd < 0 || listenFd >= 0) return;
    // Holding the lock makes any socket left at the path a stale one.
    sockaddr_un addr;
    if (!FillAddress(socketPath, addr)) return;
    unlink(socketPath.c_str());
    int sock = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock < 0) return;
    if (bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(sock, 4) != 0) {
        close(sock);
        return;
    }
    listenFd = sock;
}

bool SingleInstance::Notify(int code, int data, int answerTimeoutMs) const {
    sockaddr_un addr;
    if (socketPath.empty() || !FillAddress(socketPath, addr)) return false;
    int sock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return false;
    // A connection and a sent message prove nothing: the kernel queues both
    // for a holder that may be closing and never read them. Only its answer counts.
    bool answered = false;
    if (connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        int32_t words[2] = {int32_t(code), int32_t(data)};
        if (send(sock, words, sizeof words, MSG_NOSIGNAL) == ssize_t(sizeof words)) {
            pollfd p{sock, POLLIN, 0};
            char answer = 0;
            answered =
                poll(&p, 1, answerTimeoutMs) > 0 && recv(sock, &answer, 1, MSG_DONTWAIT) == 1 && answer == NotifyAnswer;
        }
    }
    close(sock);
    return answered;
}

void SingleInstance::Poll(const std::function<void(int code, int data)>& handler) {
    if (listenFd < 0) return;
    for (int i = 0; i < MaxNotifiesPerPoll; ++i) {
        int conn = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) return;
        int code = 0;
        int data = 0;
        bool ok = PeerIsSameUser(conn) && ReadNotify(conn, code, data);
        if (ok) {
            handler(code, data);
            send(conn, &NotifyAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        close(conn);
    }
}

}  // namespace Qorlu
