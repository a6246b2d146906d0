// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/credits.h"

#include "framework/pak/pak.h"
#include "game/gamedata/game_texts.h"
#include "game/gamedata/utf16_text.h"

namespace Qorlu {

std::vector<std::wstring> SplitCreditsLines(std::wstring_view units) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (;;) {
        // Example: L"a\nb\n" gives "a", "b" and a final "". Empty input gives one empty line,
        // never an empty list.
        size_t end = units.find(L'\n', start);
        if (end == std::wstring_view::npos) {
            lines.emplace_back(units.substr(start));
            return lines;
        }
        lines.emplace_back(units.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::wstring> LoadCredits(const std::string& path) {
    std::vector<uint8_t> bytes;
    // A failed or oversized read returns an empty vector. An empty file instead gives one empty
    // line.
    if (!ReadWholeFile(path, bytes, kMaxTextFileBytes)) return {};
    // Carriage returns before line feeds are already removed by DecodeTextFile, so lines split
    // here carry none.
    return SplitCreditsLines(DecodeTextFile(bytes));
}

}  // namespace Qorlu
