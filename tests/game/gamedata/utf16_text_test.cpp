// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/utf16_text.h"

#include <gtest/gtest.h>

#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::Units;

// Each case gives the raw file bytes and the 16-bit units DecodeTextFile must return.
struct DecodeCase {
    const char* label;
    std::vector<uint8_t> bytes;
    std::u16string expected;
};

class DecodeTextFileTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextFileTest, DecodesUnits) {
    EXPECT_EQ(DecodeTextFile(GetParam().bytes), Units(GetParam().expected)) << GetParam().label;
}

// The mark decides the encoding: FF FE or no mark means little-endian, FE FF means big-endian, and
// EF BB BF means UTF-8, decoded into UTF-16 units so U+1F600 becomes a surrogate pair. CR LF folds
// to LF but a lone CR stays. An odd last byte forms no unit.
INSTANTIATE_TEST_SUITE_P(
    Marks, DecodeTextFileTest,
    ::testing::Values(DecodeCase{"little-endian mark is dropped", {0xFF, 0xFE, 'A', 0, 0x16, 0x04}, u"A\u0416"},
                      DecodeCase{"no mark reads little-endian", {'A', 0, 0x16, 0x04}, u"A\u0416"},
                      DecodeCase{"big-endian mark", {0xFE, 0xFF, 0, 'A', 0x04, 0x16}, u"A\u0416"},
                      DecodeCase{"UTF-8 mark, astral character becomes a surrogate pair",
                                 {0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80},
                                 u"a\u00E9\U0001F600"},
                      DecodeCase{"carriage return and line feed fold", {'a', 0, '\r', 0, '\n', 0, 'b', 0}, u"a\nb"},
                      DecodeCase{"lone carriage return stays", {'a', 0, '\r', 0, 'b', 0}, u"a\rb"},
                      DecodeCase{"folding also after a UTF-8 mark", {0xEF, 0xBB, 0xBF, 'a', '\r', '\n'}, u"a\n"},
                      DecodeCase{"odd trailing byte is no unit", {'a', 0, 'b'}, u"a"},
                      DecodeCase{"mark alone", {0xFF, 0xFE}, u""}, DecodeCase{"empty file", {}, u""}));

TEST(DecodeUtf16LeTest, KeepsMarksAndLineEndsAsUnits) {
    std::vector<uint8_t> bytes = {0xFF, 0xFE, '\r', 0, '\n', 0, '\\', 0, 'n', 0};
    // DecodeUtf16Le is the raw decoder. It keeps the mark as U+FEFF, leaves CR LF unfolded, and
    // does not turn the backslash-n escape into a line feed.
    EXPECT_EQ(DecodeUtf16Le(bytes), Units(u"\uFEFF\r\n\\n"));
}

struct EncodeCase {
    const char* label;
    std::wstring text;
    std::vector<uint8_t> bytes;
};

class EncodeUtf16LeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeUtf16LeTest, WritesLittleEndianUnits) {
    // The result is a byte string with each unit written low byte first.
    std::string encoded = EncodeUtf16Le(GetParam().text);
    EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), GetParam().bytes) << GetParam().label;
}

// A value above 0xFFFF becomes a surrogate pair: 0x1F600 gives D83D DE00, written as 3D D8 00 DE.
// Values past 0x10FFFF and negative values become 0xFFFD, written as FD FF. A lone surrogate is
// written as it stands.
INSTANTIATE_TEST_SUITE_P(
    Units, EncodeUtf16LeTest,
    ::testing::Values(EncodeCase{"ASCII and Cyrillic", L"A\x0416", {'A', 0, 0x16, 0x04}},
                      EncodeCase{"unit above the Latin range", std::wstring(1, wchar_t(0xFFFE)), {0xFE, 0xFF}},
                      EncodeCase{"lone surrogate unit passes through", std::wstring(1, wchar_t(0xD800)), {0x00, 0xD8}},
                      EncodeCase{"astral character", std::wstring(1, wchar_t(0x1F600)), {0x3D, 0xD8, 0x00, 0xDE}},
                      EncodeCase{"beyond Unicode", std::wstring(1, wchar_t(0x110000)), {0xFD, 0xFF}},
                      EncodeCase{"negative value", std::wstring(1, wchar_t(-5)), {0xFD, 0xFF}},
                      EncodeCase{"empty", L"", {}}));

TEST(EncodeUtf16LeTest, RoundTripsEveryUnitThroughTheRawDecoder) {
    std::wstring all;
    // All 65536 units, surrogates included, must come back unchanged from encoding followed by raw
    // decoding.
    for (int unit = 0; unit <= 0xFFFF; ++unit) all += wchar_t(unit);
    std::string encoded = EncodeUtf16Le(all);
    EXPECT_EQ(DecodeUtf16Le(std::vector<uint8_t>(encoded.begin(), encoded.end())), all);
}

struct LinesCase {
    const char* label;
    std::u16string units;
    std::vector<std::u16string> lines;
};

class ReadTextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReadTextLinesTest, SplitsAndRewrites) {
    std::vector<std::wstring> expected;
    for (const auto& line : GetParam().lines) expected.push_back(Units(line));
    // ReadTextLines works on decoded units: it splits at line feeds, then rewrites escapes and
    // tabs inside each line.
    EXPECT_EQ(ReadTextLines(Units(GetParam().units)), expected) << GetParam().label;
}

// Unlike the credits split, empty lines are dropped. A line holding only the escape becomes a line
// feed and is kept. In "\\\\n" the first backslash is taken as plain, so the second pairs with n
// and the result is a backslash followed by a line feed. A CR is kept as part of the line.
INSTANTIATE_TEST_SUITE_P(Rules, ReadTextLinesTest,
                         ::testing::Values(LinesCase{"empty lines are skipped", u"\n\na\n\nb\n\n", {u"a", u"b"}},
                                           LinesCase{"last line without feed counts", u"a\nb", {u"a", u"b"}},
                                           LinesCase{"backslash n becomes a line feed", u"x\\ny", {u"x\ny"}},
                                           LinesCase{"a line of only the escape is not empty", u"\\n", {u"\n"}},
                                           LinesCase{"tab becomes four spaces", u"a\tb", {u"a    b"}},
                                           LinesCase{"other escapes stay", u"a\\tb\\", {u"a\\tb\\"}},
                                           LinesCase{"escape is read left to right", u"\\\\n", {u"\\\n"}},
                                           LinesCase{"carriage return is an ordinary unit", u"a\r\n", {u"a\r"}},
                                           LinesCase{"nothing", u"", {}}));

}  // namespace
}  // namespace Qorlu
