// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one spelling under which archive entries are registered and looked
// up, so that "data/levels/level_1.xml", "DATA\\LEVELS\\LEVEL_1.XML" and
// "data//x/../levels/level_1.xml" all reach the same entry.

#include <string>
#include <string_view>

namespace Qorlu {

// Runs of "/" and "\" become one backslash, a ".." component removes the
// component before it, letters are upper-cased (ASCII), and an absolute
// name inside `currentDir` loses that prefix.
std::string NormalisePakName(std::string_view name, std::string_view currentDir);
// The same against the process's working folder.
std::string NormalisePakName(std::string_view name);

// Both arguments normalised. The pattern needs a "*": the name must start
// with the part before it and, unless the part after it is empty or ".*",
// end with the part after it.
bool MatchesPakPattern(std::string_view pattern, std::string_view name);

// Length of the folder part of a normalised pattern, its last backslash
// before the "*" included.
size_t PakPatternFolderLength(std::string_view pattern);

}  // namespace Qorlu
