// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crash-safe replacement of a whole file: readers see either the old
// contents or the new ones, never a torn mix, even if the program or the
// machine dies half way.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

// Writes to a temporary file in the same folder, flushes it to disk, renames
// it over `path` and flushes the folder. Returns false on any failure; the
// previous file, if there was one, is then left untouched and the temporary
// file is removed. A replaced file keeps its permission bits.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size);
bool WriteFileAtomically(const std::string& path, std::string_view data);

// Several files that only make sense together (one file's lines naming the
// entries of another) are replaced as one: whatever moment the program
// dies at, once RecoverFileGroup has run they hold either all their old
// contents or all their new ones.
//
// Each new file is written beside its old one as "<path>.next" and
// flushed; creating `commitMarker` then makes the new set the one that
// counts; the files are renamed into place and the marker removed. False
// on any failure: before the marker the old files stay as they were, after
// it the files are renamed in order up to the first that cannot be, and the
// next RecoverFileGroup goes on from there.
struct FileReplacement {
    std::string path;
    std::string contents;
};
bool WriteFileGroupAtomically(const std::string& commitMarker, const std::vector<FileReplacement>& files);

// Finishes a group whose marker is there (its ".next" files renamed into
// place), or drops the ".next" files of one that never got its marker.
// Readers call it before reading the group's files.
void RecoverFileGroup(const std::string& commitMarker, const std::vector<std::string>& paths);

}  // namespace Qorlu
