// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <ctime>

#include "framework/pak/file_time.h"
#include "tools/pak/pak_tool.h"

namespace Qorlu {

int ListArchive(const std::string& archivePath) {
    LoadedArchive archive;
    if (!LoadArchive(archivePath, archive)) return kExitFailure;
    for (const PakDirectoryEntry& entry : archive.entries) {
        // The entry's stored time is converted to Unix seconds and shown in UTC.
        const time_t seconds = UnixFromFileTime(entry.fileTime).tv_sec;
        tm utc{};
        // The "?" stays when gmtime_r cannot convert the time.
        char when[32] = "?";
        if (gmtime_r(&seconds, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &utc);
        // The size is right-aligned in ten columns, which fits any 32-bit size.
        std::printf("%10u  %s  %s\n", unsigned(entry.size), when, entry.name.c_str());
    }
    return 0;
}

}  // namespace Qorlu
