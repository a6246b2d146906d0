// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tools/pak/pak_tool.h"

namespace Qorlu {

// Every message goes to standard error as "qorlu-pak: FILE: MESSAGE".
void ReportError(const std::string& file, const std::string& message) {
    std::fprintf(stderr, "qorlu-pak: %s: %s\n", file.c_str(), message.c_str());
}

bool LoadArchive(const std::string& path, LoadedArchive& archive) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportError(path, std::strerror(errno));
        return false;
    }
    archive.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only bad() counts as a failure here, because reading to the end also sets eof and fail.
    if (in.bad()) {
        ReportError(path, "read failed");
        return false;
    }
    std::string error;
    // The entries' offsets index into archive.bytes, so the whole file stays in memory for as long
    // as the entries are used.
    if (!ReadPakDirectory(archive.bytes.data(), archive.bytes.size(), archive.entries, error)) {
        ReportError(path, error);
        return false;
    }
    return true;
}

}  // namespace Qorlu
