// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/game_texts.h"

#include "framework/pak/pak.h"
#include "framework/util/number_parse.h"
#include "game/gamedata/utf16_text.h"

namespace Qorlu {

bool GameTexts::Load(const std::string& path) {
    // The table is cleared before reading, so a failed read leaves it empty rather than keeping
    // older texts.
    texts.clear();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxTextFileBytes)) return false;
    Parse(DecodeTextFile(bytes));
    return !texts.empty();
}

bool GameTexts::LoadOver(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxTextFileBytes)) return false;
    // The file is read into a separate map, so a file that fails or yields no texts leaves the
    // current table untouched.
    std::map<int, std::wstring> read = Read(DecodeTextFile(bytes));
    if (read.empty()) return false;
    // Ids in the file overwrite existing ones, and ids only in the table keep their texts.
    for (auto& [id, text] : read) texts[id] = std::move(text);
    return true;
}

void GameTexts::Parse(std::wstring_view units) { texts = Read(units); }

std::map<int, std::wstring> GameTexts::Read(std::wstring_view units) {
    std::map<int, std::wstring> texts;
    for (std::wstring& line : ReadTextLines(units)) {
        // The id is the text before the first space. The rest of the line after that single space
        // is the text, leading spaces included.
        size_t space = line.find(L' ');
        std::wstring_view word = std::wstring_view(line).substr(0, space);
        // Non-ASCII units become 0x7F, which is no digit, so the parse sees the word as no number
        // rather than as a truncated one.
        int id = ParseInt(AsciiForNumber(word));
        // Id 0 also stands for a first word that is no number: comments.
        if (id == 0) continue;
        // Example: "12 Hello" maps 12 to "Hello", while "12" alone maps 12 to an empty text. A
        // repeated id keeps the later line's text.
        texts[id] = space == std::wstring::npos ? std::wstring() : line.substr(space + 1);
    }
    return texts;
}

std::wstring GameTexts::Get(int id) const {
    auto found = texts.find(id);
    // The text is returned by value, so the caller's string does not depend on the table's later
    // loads.
    return found == texts.end() ? std::wstring() : found->second;
}

}  // namespace Qorlu
