// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/assetgen/content/text_files.h"

namespace Qorlu {
namespace {

// Each encoding starts with FF FE, then writes each UTF-16 unit low byte first. Empty text is the
// mark alone. U+1F600 becomes the surrogate pair D83D DE00, written as 3D D8 00 DE.
TEST(ContentTextFiles, Utf16FileIsLittleEndianWithByteOrderMark) {
    struct Case {
        std::wstring text;
        std::string bytes;
    };
    // The literal is split so that "\xFE" is not joined to the following A as a hex digit. Each
    // length is given explicitly because the bytes contain NULs.
    const Case cases[] = {
        {L"", std::string("\xFF\xFE", 2)},
        {L"A\n", std::string("\xFF\xFE"
                             "A\0\n\0",
                             6)},
        {L"\x0416", std::string("\xFF\xFE\x16\x04", 4)},              // Cyrillic Zhe
        {L"\U0001F600", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)},  // beyond the basic plane
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeUtf16File(c.text), c.bytes);
}

// EF BB BF is the UTF-8 mark and is dropped. Each CR LF becomes LF. C3 A9 decodes to U+00E9.
TEST(ContentTextFiles, SourceDecodingDropsCarriageReturnsAndTheUtf8Mark) {
    std::wstring text;
    std::string error;
    ASSERT_TRUE(
        DecodeTextSource("\xEF\xBB\xBF"
                         "1 a\r\n2 \xC3\xA9\r\n",
                         text, error));
    EXPECT_EQ(text, L"1 a\n2 \x00E9\n");
}

TEST(ContentTextFiles, MalformedUtf8IsRefusedWithItsLine) {
    std::wstring text;
    std::string error;
    // C3 starts a two-byte sequence, but '(' is not a continuation byte. The error counts lines
    // from 1.
    EXPECT_FALSE(DecodeTextSource("1 fine\n2 bad \xC3(\n", text, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(ContentTextFiles, GameTextLinesFollowTheFormat) {
    struct Case {
        const wchar_t* line;
        bool fine;
    };
    const Case cases[] = {
        {L"12 Two\\nlines", true},
        {L"7  leading space kept", true},
        {L"10 Welcome, ", true},
        {L"# a note", true},
        {L"", true},
        {L"2147483647 largest", true},
        {L"0 the game would skip this", false},
        {L"012 leading zero", false},
        {L"word first", false},
        {L"12", false},
        {L"12 ", false},
        {L"12\ttab instead of space", false},
        {L"12x glued", false},
        {L" 12 space first", false},
        {L"2147483648 too large", false},
        {L"99999999999999999999999 far too large", false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = GameTextProblems("t.txt", std::wstring(c.line) + L"\n");
        EXPECT_EQ(problems.empty(), c.fine) << std::string(c.line, c.line + wcslen(c.line));
        for (const std::string& problem : problems) EXPECT_EQ(problem.rfind("t.txt:1: ", 0), 0u) << problem;
    }
}

TEST(ContentTextFiles, ANumberGivenTwiceNamesBothLines) {
    const std::vector<std::string> problems = GameTextProblems("t.txt", L"5 first\n# note\n\n5 second\n6 other");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "t.txt:4: text 5 was already given on line 1");
}

}  // namespace
}  // namespace Qorlu
