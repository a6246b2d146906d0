// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands of qorlu-pak. Each returns the process exit status and reports
// failures on standard error, naming the file.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/pak/pak_format.h"

namespace Qorlu {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int CreateArchive(const std::string& archivePath, const std::string& sourceDir);
int ListArchive(const std::string& archivePath);
int ExtractArchive(const std::string& archivePath, const std::string& targetDir);

void ReportError(const std::string& file, const std::string& message);

struct LoadedArchive {
    std::vector<uint8_t> bytes;
    std::vector<PakDirectoryEntry> entries;
};

// Reports and returns false when the file cannot be read or is no archive.
bool LoadArchive(const std::string& path, LoadedArchive& archive);

}  // namespace Qorlu
