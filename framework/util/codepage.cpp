// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/codepage.h"

#include <array>
#include <cstdint>

namespace Qorlu {
namespace {

using HighHalf = std::array<char16_t, 128>;  // code points of bytes 0x80..0xFF

// Each entry is the code point for byte 0x80 plus its index, so a byte is looked up at byte minus
// 0x80.
constexpr HighHalf kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Built at compile time: the first 32 entries, for bytes 0x80..0x9F, come from c1Block, and the
// rest map each byte to the code point with the same number.
constexpr HighHalf kCp1252 = [] {
    HighHalf table{};
    constexpr char16_t c1Block[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Index 0 is byte 0x80 and index 31 is byte 0x9F; index 32 then gets 0x80 + 32 = 0xA0.
    for (int i = 0; i < 32; ++i) table[i] = c1Block[i];
    // Above 0x9F the code page is Latin-1.
    for (int i = 32; i < 128; ++i) table[i] = char16_t(0x80 + i);
    return table;
}();

// Exactly one wide character per byte, so the reserve is exact. Bytes below 0x80 pass through
// unchanged.
std::wstring DecodeSingleByte(std::string_view text, const HighHalf& table) {
    std::wstring out;
    out.reserve(text.size());
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        out.push_back(byte < 0x80 ? wchar_t(byte) : wchar_t(table[byte - 0x80]));
    }
    return out;
}

// ASCII is tested first so it never needs the table. Anything else takes a linear search of all
// 128 entries; the first match gives the byte, and no match gives '?'.
char EncodeChar(wchar_t ch, const HighHalf& table) {
    if (ch >= 0 && ch < 0x80) return char(ch);
    for (int i = 0; i < 128; ++i) {
        if (wchar_t(table[i]) == ch) return char(0x80 + i);
    }
    return '?';
}

// One byte per wide character, so the output is as long as the input.
std::string EncodeSingleByte(std::wstring_view text, const HighHalf& table) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) out.push_back(EncodeChar(ch, table));
    return out;
}

constexpr char32_t kReplacement = 0xFFFD;

// Rejects the UTF-16 surrogate range and everything past the last Unicode code point.
bool IsValidCodePoint(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// Picks the 1 to 4 byte form from the value. For example, U+00E9 is below 0x800 and becomes
// 0xC0|0x03 = 0xC3 then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (!IsValidCodePoint(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// Decodes one sequence at text[pos]; advances pos past what it consumed.
char32_t DecodeUtf8At(std::string_view text, size_t& pos) {
    // The lead byte is always consumed, so the caller's loop moves forward by at least one byte on
    // every call.
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;

    int continuation;
    char32_t cp;
    char32_t smallest;  // below this the sequence is overlong
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms. Leads
    // above 0xF4 are left out because they would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        // A stray continuation byte or an unusable lead gives one U+FFFD for that byte alone.
        return kReplacement;
    }
    for (int i = 0; i < continuation; ++i) {
        if (pos >= text.size()) return kReplacement;
        auto byte = static_cast<unsigned char>(text[pos]);
        if ((byte & 0xC0) != 0x80) return kReplacement;  // leave it for the next sequence
        cp = (cp << 6) | (byte & 0x3F);
        ++pos;
    }
    // For example, E0 80 80 decodes to 0, which is below 0x800, so it is overlong and rejected. C3
    // A9 gives (0x03<<6)|0x29 = 0xE9.
    if (cp < smallest || !IsValidCodePoint(cp)) return kReplacement;
    return cp;
}

}  // namespace

std::wstring Cp1251ToWide(std::string_view text) { return DecodeSingleByte(text, kCp1251); }
std::string WideToCp1251(std::wstring_view text) { return EncodeSingleByte(text, kCp1251); }
std::wstring Cp1252ToWide(std::string_view text) { return DecodeSingleByte(text, kCp1252); }
std::string WideToCp1252(std::wstring_view text) { return EncodeSingleByte(text, kCp1252); }

// Each wchar_t is taken as one code point, so a surrogate or a negative value becomes U+FFFD
// through AppendUtf8.
std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) AppendUtf8(out, static_cast<char32_t>(ch));
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    // Each decode consumes at least one byte, so the output never has more characters than text
    // has bytes, and the reserve above is enough.
    size_t pos = 0;
    while (pos < text.size()) out.push_back(wchar_t(DecodeUtf8At(text, pos)));
    return out;
}

}  // namespace Qorlu
