// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/utf16_text.h"

#include "framework/util/codepage.h"

namespace Qorlu {
namespace {

std::wstring DecodeUtf16(const uint8_t* bytes, size_t size, bool littleEndian) {
    std::wstring units;
    units.reserve(size / 2);
    // The condition stops before a lone trailing byte, so an odd-sized input drops its last byte.
    for (size_t i = 0; i + 1 < size; i += 2) {
        unsigned low = littleEndian ? bytes[i] : bytes[i + 1];
        unsigned high = littleEndian ? bytes[i + 1] : bytes[i];
        // Each unit is stored as it stands, so surrogate pairs stay as two separate units.
        units += wchar_t(low | (high << 8));
    }
    return units;
}

std::wstring FoldLineEnds(const std::wstring& text) {
    std::wstring folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a carriage return directly followed by a line feed is dropped. A lone carriage
        // return is kept as text.
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        folded += text[i];
    }
    return folded;
}

void AppendProcessedLine(std::wstring_view raw, std::vector<std::wstring>& lines) {
    std::wstring line;
    line.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // The two-character escape, a backslash followed by "n", becomes one line feed inside the
        // line. A backslash before anything else is kept.
        if (raw[i] == L'\\' && i + 1 < raw.size() && raw[i + 1] == L'n') {
            line += L'\n';
            ++i;
        } else if (raw[i] == L'\t') {
            // A tab becomes four spaces.
            line += L"    ";
        } else {
            line += raw[i];
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::wstring DecodeTextFile(const std::vector<uint8_t>& bytes) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    // The byte-order marks are checked in turn: UTF-16 little-endian, UTF-16 big-endian, then
    // UTF-8. Each mark is skipped before decoding.
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) return FoldLineEnds(DecodeUtf16(data + 2, size - 2, true));
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) return FoldLineEnds(DecodeUtf16(data + 2, size - 2, false));
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        std::wstring codePoints = Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
        // UTF-8 text is turned into code points and then into UTF-16 units, so a character beyond
        // U+FFFF ends up as a surrogate pair, as it would from a UTF-16 file.
        std::u16string units = ToUtf16Units(codePoints);
        return FoldLineEnds(std::wstring(units.begin(), units.end()));
    }
    // Without a recognised mark, the bytes are read as UTF-16 little-endian.
    return FoldLineEnds(DecodeUtf16(data, size, true));
}

std::wstring DecodeUtf16Le(const std::vector<uint8_t>& bytes) { return DecodeUtf16(bytes.data(), bytes.size(), true); }

std::u16string ToUtf16Units(std::wstring_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (wchar_t ch : text) {
        // wchar_t is signed here; a negative value is no code point either.
        auto code = static_cast<uint32_t>(ch);
        if (code <= 0xFFFF) {
            units += char16_t(code);
        } else if (code <= 0x10FFFF) {
            // Example: U+1F600 minus 0x10000 is 0xF600. Shifting right by 10 gives 0x3D, so the
            // high unit is 0xD83D, and the low 10 bits 0x200 give 0xDE00.
            code -= 0x10000;
            units += char16_t(0xD800 + (code >> 10));
            units += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            // Anything above U+10FFFF, including a negative wchar_t cast to a large unsigned
            // value, becomes the replacement character.
            units += char16_t(0xFFFD);
        }
    }
    return units;
}

std::string EncodeUtf16Le(std::wstring_view text) {
    std::u16string units = ToUtf16Units(text);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        // Each unit is written low byte first. No byte-order mark is added.
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    return bytes;
}

std::vector<std::wstring> ReadTextLines(std::wstring_view units) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < units.size()) {
        size_t end = units.find(L'\n', start);
        if (end == std::wstring_view::npos) end = units.size();
        // Empty lines are skipped, so the result holds only non-empty lines, and a final line feed
        // adds nothing.
        if (end > start) AppendProcessedLine(units.substr(start, end - start), lines);
        start = end + 1;
    }
    return lines;
}

std::string AsciiForNumber(std::wstring_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    // Every unit outside 0 to 0x7F becomes 0x7F, one byte per unit, so a number parser sees a
    // non-digit there.
    for (wchar_t ch : text) ascii += (ch >= 0 && ch < 0x80) ? char(ch) : '\x7F';
    return ascii;
}

}  // namespace Qorlu
