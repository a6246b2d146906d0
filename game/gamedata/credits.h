// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the credits dialog, read from "data/credits.txt" each time
// the dialog opens. Nothing in the text is interpreted.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

inline constexpr const char* kCreditsPath = "data/credits.txt";

// Split at every line feed; the text after the last one is the final line,
// empty when the text ends in a line feed.
std::vector<std::wstring> SplitCreditsLines(std::wstring_view units);

// Empty when the file is missing or oversized.
std::vector<std::wstring> LoadCredits(const std::string& path = kCreditsPath);

}  // namespace Qorlu
