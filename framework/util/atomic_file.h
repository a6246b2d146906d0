#pragma once
// Crash-safe replacement of a whole file: readers see either the old
// contents or the new ones, never a torn mix, even if the program or the
// machine dies half way.

#include <cstddef>
#include <string>
#include <string_view>

namespace Qorlu {

// Writes to a temporary file in the same folder, flushes it to disk, renames
// it over `path` and flushes the folder. Returns false on any failure; the
// previous file, if there was one, is then left untouched and the temporary
// file is removed. A replaced file keeps its permission bits.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size);
bool WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace Qorlu
