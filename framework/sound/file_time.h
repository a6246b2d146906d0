// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace Qorlu {

// The last-write time of `path` as the archive layer reports it (Windows file
// time units), from a loaded archive or the disk. False when there is no
// such file.
bool GetFileWriteTime(const std::string& path, uint64_t& writeTime);

}  // namespace Qorlu
