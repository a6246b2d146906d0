// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every visible text of the game, addressed by an integer id and read once
// at start-up from "data/gametexts.txt".

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

inline constexpr const char* kGameTextsPath = "data/gametexts.txt";
// The game's text file is some hundred kilobytes; a larger one is damaged.
inline constexpr size_t kMaxTextFileBytes = 4u << 20;

class GameTexts {
public:
    // Replaces the table with the file's texts (through the archive or the
    // disk). A missing or oversized file leaves the table empty: false; so
    // does a file without a single text (damaged: random bytes read so).
    bool Load(const std::string& path = kGameTextsPath);
    // Reads a file's texts over the table: the texts it has replace those of
    // the same ids, the others stay (a translation read over the English
    // texts). A missing or damaged file changes nothing: false.
    bool LoadOver(const std::string& path);
    // Replaces the table with the texts of already decoded UTF-16 units.
    void Parse(std::wstring_view units);

    // A copy of the text, or an empty string for an id that was not read.
    std::wstring Get(int id) const;
    size_t Count() const { return texts.size(); }

private:
    static std::map<int, std::wstring> Read(std::wstring_view units);

    std::map<int, std::wstring> texts;
};

}  // namespace Qorlu
