// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/codepage.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

struct SingleByteCase {
    const char* label;
    std::string bytes;
    std::wstring wide;
};

// Each case is checked in both directions, and a byte with no character in the code page maps to
// the code point of the same number.
TEST(Cp1251, DecodesAndEncodesBothWays) {
    const SingleByteCase cases[] = {
        {"ascii", "Level 7!", L"Level 7!"},
        {"cyrillic", "\xCF\xF0\xE8\xE2\xE5\xF2", L"\u041F\u0440\u0438\u0432\u0435\u0442"},  // Привет
        {"yo and ukrainian", "\xA8\xB8\xAA\xBA\xAF\xBF\xB2\xB3\xA5\xB4",
         L"\u0401\u0451\u0404\u0454\u0407\u0457\u0406\u0456\u0490\u0491"},
        {"punctuation", "\x85\x96\x97\xAB\xBB\xB9\x88", L"\u2026\u2013\u2014\u00AB\u00BB\u2116\u20AC"},
        {"undefined byte keeps its number", "\x98", L"\u0098"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1251ToWide(c.bytes), c.wide) << c.label;
        EXPECT_EQ(WideToCp1251(c.wide), c.bytes) << c.label;
    }
}

// The five undefined bytes map to the same-numbered C1 code points and back again.
TEST(Cp1252, DecodesAndEncodesBothWays) {
    const SingleByteCase cases[] = {
        {"latin-1 accented", "Caf\xE9 na\xEFve \xC5ngstr\xF6m \xDF", L"Caf\u00E9 na\u00EFve \u00C5ngstr\u00F6m \u00DF"},
        {"windows block", "\x80\x8A\x9C\x9F\x99", L"\u20AC\u0160\u0153\u0178\u2122"},
        {"undefined bytes keep their numbers", "\x81\x8D\x8F\x90\x9D", L"\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToWide(c.bytes), c.wide) << c.label;
        EXPECT_EQ(WideToCp1252(c.wide), c.bytes) << c.label;
    }
}

// All 256 bytes, including NUL and the undefined ones, must decode to characters that encode back
// to the same byte.
TEST(SingleByteCodePages, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    EXPECT_EQ(WideToCp1251(Cp1251ToWide(all)), all);
    EXPECT_EQ(WideToCp1252(Cp1252ToWide(all)), all);
}

// Any character outside the target code page, including supplementary ones and a negative wchar_t,
// becomes one '?'.
TEST(SingleByteCodePages, UnmappableCharactersBecomeQuestionMarks) {
    // Cyrillic has no 1252 code, accented Latin mostly no 1251 code, CJK neither.
    EXPECT_EQ(WideToCp1252(L"a\u0416b"), "a?b");
    EXPECT_EQ(WideToCp1251(L"\u00E9\u00A9"), "?\xA9");
    EXPECT_EQ(WideToCp1251(L"\u4E2D\U0001F600"), "??");
    EXPECT_EQ(WideToCp1252(std::wstring(1, wchar_t(-5))), "?");
}

// The cases span one- to four-byte sequences and an embedded NUL, so both directions must use the
// full length instead of stopping at a zero.
TEST(Utf8, EncodesAndDecodesValidText) {
    const std::pair<std::string, std::wstring> cases[] = {
        {"plain", L"plain"},
        {"\xD0\x96\xC3\xA9", L"\u0416\u00E9"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const auto& [utf8, wide] : cases) {
        EXPECT_EQ(WideToUtf8(wide), utf8);
        EXPECT_EQ(Utf8ToWide(utf8), wide);
    }
}

// A truncated sequence yields one replacement and leaves the following ASCII byte intact.
TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    const std::pair<std::string, std::wstring> cases[] = {
        {"a\x80z", L"a\uFFFDz"},          // stray continuation byte
        {"\xC0\xAF", L"\uFFFD\uFFFD"},    // 0xC0 can only start an overlong form
        {"\xE0\x80\xAF", L"\uFFFD"},      // overlong three-byte form
        {"\xED\xA0\x80", L"\uFFFD"},      // encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82", L"\uFFFD"},          // truncated at the end
        {"\xE2\x82z", L"\uFFFDz"},        // truncated before a new character
    };
    for (const auto& [utf8, wide] : cases) EXPECT_EQ(Utf8ToWide(utf8), wide) << utf8.size();
}

TEST(Utf8, InvalidCodePointsAreNotEncoded) {
    // A lone surrogate and a value above U+10FFFF each encode as U+FFFD, which is EF BF BD in
    // UTF-8.
    EXPECT_EQ(WideToUtf8(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(WideToUtf8(std::wstring(1, wchar_t(0x110000))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Qorlu
