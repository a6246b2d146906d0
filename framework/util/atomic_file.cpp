// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>

namespace Qorlu {
namespace {

// Closes the descriptor on every exit path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Reports the result of close(): on some file systems a deferred write
    // error only shows up here.
    bool Close() {
        if (fd < 0) return true;
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// O_EXCL with a per-process counter gives every writer its own temporary
// name, so two threads saving the same file never share one.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        // Mode 0666 lets the umask decide, as for any newly created file.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolder(const std::string& folder) {
    // Best effort: the rename already happened and some file systems refuse
    // to fsync a directory; the data itself is safe either way.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

// Writes `path` whole and flushes it, taking over the permission bits of
// `modeFrom` when that file exists.
bool WriteAndFlush(int fd, const std::string& modeFrom, const void* data, size_t size) {
    struct stat existing;
    bool ok = true;
    if (::stat(modeFrom.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, static_cast<const char*>(data), size);
    return ok && ::fsync(fd) == 0;
}

std::string NextPath(const std::string& path) { return path + ".next"; }

bool FileExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// The part of a group write after its commit point; running it again after
// a crash half way through completes it.
// The renames go in order and stop at the first that fails: a later file
// never gets ahead of an earlier one (the names never ahead of the profiles
// they name). The marker stays while a file is still waiting, so that the
// next recovery tries again.
bool FinishGroup(const std::string& commitMarker, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::string next = NextPath(path);
        if (!FileExists(next)) continue;
        if (::rename(next.c_str(), path.c_str()) != 0) return false;
        SyncFolder(FolderOf(path));
    }
    if (::unlink(commitMarker.c_str()) == 0) SyncFolder(FolderOf(commitMarker));
    return true;
}

}  // namespace

void RecoverFileGroup(const std::string& commitMarker, const std::vector<std::string>& paths) {
    if (FileExists(commitMarker)) {
        FinishGroup(commitMarker, paths);
        return;
    }
    for (const std::string& path : paths) ::unlink(NextPath(path).c_str());
}

bool WriteFileGroupAtomically(const std::string& commitMarker, const std::vector<FileReplacement>& files) {
    std::vector<std::string> paths;
    for (const FileReplacement& file : files) {
        if (file.path.empty()) return false;
        paths.push_back(file.path);
    }
    if (commitMarker.empty()) return false;
    // A group an earlier failure left half done is finished first: its new
    // files are older than these.
    RecoverFileGroup(commitMarker, paths);

    bool ok = true;
    for (const FileReplacement& file : files) {
        FileDescriptor next(::open(NextPath(file.path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        ok = next.Get() >= 0 && WriteAndFlush(next.Get(), file.path, file.contents.data(), file.contents.size()) &&
             next.Close();
        if (!ok) break;
    }
    if (ok) {
        FileDescriptor marker(::open(commitMarker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        ok = marker.Get() >= 0 && ::fsync(marker.Get()) == 0 && marker.Close();
        if (ok)
            SyncFolder(FolderOf(commitMarker));
        else
            ::unlink(commitMarker.c_str());
    }
    if (!ok) {
        for (const std::string& path : paths) ::unlink(NextPath(path).c_str());
        return false;
    }
    return FinishGroup(commitMarker, paths);
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size) {
    if (path.empty() || (data == nullptr && size > 0)) return false;

    std::string tempPath;
    FileDescriptor file(CreateTemporaryBeside(path, tempPath));
    if (file.Get() < 0) return false;

    bool ok = WriteAndFlush(file.Get(), path, data, size);
    ok = file.Close() && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data) {
    return WriteFileAtomically(path, data.data(), data.size());
}

}  // namespace Qorlu
