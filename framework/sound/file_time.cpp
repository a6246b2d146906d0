// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/file_time.h"

#include <strings.h>

#include "framework/pak/pak.h"

namespace Qorlu {

bool GetFileWriteTime(const std::string& path, uint64_t& writeTime) {
    // The archive layer only reports times through its directory search, which
    // needs a "*" in the name part: search for stem*ext and pick the exact name.
    const size_t slash = path.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string fileName = path.substr(nameStart);
    if (fileName.empty()) return false;
    const size_t dot = fileName.rfind('.');
    const size_t stemLength = dot == std::string::npos || dot == 0 ? fileName.size() : dot;
    const std::string pattern =
        path.substr(0, nameStart) + fileName.substr(0, stemLength) + "*" + fileName.substr(stemLength);

    FindData found;
    PakFindHandle* search = PakFindFirstFile(pattern, &found);
    if (!search) return false;
    bool matched = false;
    do {
        if ((found.attributes & kFileAttributeDirectory) == 0 &&
            strcasecmp(found.fileName.c_str(), fileName.c_str()) == 0) {
            writeTime = found.writeTime;
            matched = true;
        }
    } while (!matched && PakFindNextFile(search, &found));
    PakFindClose(search);
    return matched;
}

}  // namespace Qorlu
