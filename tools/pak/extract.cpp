// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/pak/file_time.h"
#include "framework/pak/pak_name.h"
#include "tools/pak/pak_tool.h"

namespace Qorlu {

namespace {

// Closes a descriptor it owns.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { Reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void Reset(int newFd) {
        if (fd >= 0) close(fd);
        fd = newFd;
    }
    int Get() const { return fd; }

private:
    int fd;
};

// Splits a stored name into folder components and the file name. False for
// anything that could leave the target folder or that names no file: an
// absolute name, a drive or stream colon, "." or "..", an empty component.
bool SplitSafeName(const std::string& name, std::vector<std::string>& components) {
    components.clear();
    if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    for (;;) {
        const size_t end = name.find_first_of("\\/", start);
        const std::string component = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (component.empty() || component == "." || component == "..") return false;
        components.push_back(component);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string Errno() { return std::strerror(errno); }

// Writes one entry below `root` without following any symbolic link, through
// a temporary file renamed into place.
bool ExtractEntry(int root, const std::vector<std::string>& components, const uint8_t* scrambled, size_t size,
                  uint64_t fileTime, std::string& error) {
    Descriptor folder(dup(root));
    for (size_t i = 0; i + 1 < components.size(); ++i) {
        if (mkdirat(folder.Get(), components[i].c_str(), 0755) != 0 && errno != EEXIST) {
            error = "cannot create folder \"" + components[i] + "\": " + Errno();
            return false;
        }
        const int next = openat(folder.Get(), components[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            error = "\"" + components[i] + "\" is not a folder (or is a symbolic link): " + Errno();
            return false;
        }
        folder.Reset(next);
    }

    const std::string temporary = ".qorlu-pak-" + std::to_string(getpid()) + ".tmp";
    Descriptor out(openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.Get() < 0) {
        error = "cannot create a temporary file: " + Errno();
        return false;
    }
    std::vector<uint8_t> contents(scrambled, scrambled + size);
    for (uint8_t& byte : contents) byte ^= kPakXorKey;
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = write(out.Get(), contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += size_t(n);
    }
    const timespec times[2] = {UnixFromFileTime(fileTime), UnixFromFileTime(fileTime)};
    const bool ok = written == contents.size() && futimens(out.Get(), times) == 0 && fsync(out.Get()) == 0;
    if (!ok) error = "write failed: " + Errno();
    out.Reset(-1);
    // renameat replaces a symbolic link in the way instead of following it.
    if (ok && renameat(folder.Get(), temporary.c_str(), folder.Get(), components.back().c_str()) == 0) return true;
    if (ok) error = "cannot put the file in place: " + Errno();
    unlinkat(folder.Get(), temporary.c_str(), 0);
    return false;
}

}  // namespace

int ExtractArchive(const std::string& archivePath, const std::string& targetDir) {
    LoadedArchive archive;
    if (!LoadArchive(archivePath, archive)) return kExitFailure;

    // Every name is checked before anything is written, so a hostile archive
    // leaves no partial output behind.
    std::vector<std::vector<std::string>> split(archive.entries.size());
    for (size_t i = 0; i < archive.entries.size(); ++i) {
        if (!SplitSafeName(archive.entries[i].name, split[i])) {
            ReportError(archivePath,
                        "entry \"" + archive.entries[i].name + "\" would be written outside the target folder");
            return kExitFailure;
        }
    }

    std::error_code error;
    std::filesystem::create_directories(targetDir, error);
    Descriptor root(open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.Get() < 0) {
        ReportError(targetDir, "cannot open the folder: " + Errno());
        return kExitFailure;
    }

    // The game reads the first of several entries under one name; so does
    // extraction.
    std::set<std::string> extracted;
    for (size_t i = 0; i < archive.entries.size(); ++i) {
        const PakDirectoryEntry& entry = archive.entries[i];
        if (!extracted.insert(NormalisePakName(entry.name, {})).second) continue;
        std::string message;
        if (!ExtractEntry(root.Get(), split[i], archive.bytes.data() + entry.offset, entry.size, entry.fileTime,
                          message)) {
            ReportError(archivePath, "entry \"" + entry.name + "\": " + message);
            return kExitFailure;
        }
    }
    return 0;
}

}  // namespace Qorlu
