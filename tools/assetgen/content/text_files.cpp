// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/content/text_files.h"

#include <climits>
#include <map>

#include "framework/util/codepage.h"

namespace Qorlu {

// Only a byte-order mark at the very start is removed. Carriage returns are dropped wherever they
// occur, so CRLF becomes LF and a lone CR simply vanishes. line counts the line feeds seen so far,
// so an error names the right line. On failure, text holds what was decoded before the bad
// character.
bool DecodeTextSource(std::string_view utf8, std::wstring& text, std::string& error) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (utf8.substr(0, kUtf8Bom.size()) == kUtf8Bom) utf8.remove_prefix(kUtf8Bom.size());
    const std::wstring decoded = Utf8ToWide(utf8);
    text.clear();
    text.reserve(decoded.size());
    int line = 1;
    for (const wchar_t c : decoded) {
        if (c == 0xFFFD) {
            error = "line " + std::to_string(line) + ": not valid UTF-8";
            return false;
        }
        if (c == L'\r') continue;
        if (c == L'\n') ++line;
        text += c;
    }
    return true;
}

std::string EncodeUtf16File(std::wstring_view text) {
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + text.size() * 2);
    const auto put = [&bytes](uint32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    for (const wchar_t c : text) {
        const auto code = static_cast<uint32_t>(c);
        // Each 16-bit unit goes out low byte first, after the FF FE mark. Example: U+1F600 minus
        // 0x10000 is 0xF600, which gives the pair D83D, DE00.
        if (code >= 0x10000) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes;
}

std::vector<std::string> GameTextProblems(std::string_view name, std::wstring_view text) {
    std::vector<std::string> problems;
    std::map<long long, int> firstLineOf;
    int lineNumber = 0;
    size_t start = 0;
    // The <= lets a text ending in a line feed produce one last empty line, which is then skipped.
    // Line numbers start at 1.
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos) end = text.size();
        const std::wstring_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == L'#') continue;

        const std::string where = std::string(name) + ":" + std::to_string(lineNumber) + ": ";
        size_t digits = 0;
        long long id = 0;
        // Reading stops as soon as the number passes INT_MAX, so id cannot overflow. For example,
        // "2147483648 x" ends with id 2147483648 and is reported below.
        while (digits < line.size() && line[digits] >= L'0' && line[digits] <= L'9' && id <= INT_MAX) {
            id = id * 10 + (line[digits] - L'0');
            ++digits;
        }
        // A leading zero is refused, which rules out both 0 and forms such as 012.
        if (digits == 0 || line[0] == L'0' || id > INT_MAX) {
            problems.push_back(where + "expected a positive number, a space and a text, or a note starting with '#'");
            continue;
        }
        // Exactly one space must follow the number, with at least one character after it. "12 "
        // and "12x" fail, while "12  a" passes, with the second space counted as part of the text.
        if (digits + 1 >= line.size() || line[digits] != L' ') {
            problems.push_back(where + "text " + std::to_string(id) + " has no text after its number and one space");
            continue;
        }
        // emplace leaves the first entry in place, so every repeat of a number names the line
        // where it first appeared.
        const auto [previous, added] = firstLineOf.emplace(id, lineNumber);
        if (!added)
            problems.push_back(where + "text " + std::to_string(id) + " was already given on line " +
                               std::to_string(previous->second));
    }
    return problems;
}

}  // namespace Qorlu
