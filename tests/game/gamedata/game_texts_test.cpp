// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/game_texts.h"

#include <gtest/gtest.h>

#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::ScratchFolder;
using testing_support::Units;
using testing_support::Utf16LeBytes;

// Each case gives the raw file units, which Units widens to wchar_t, and the full set of ids the
// parse must yield.
struct TextCase {
    const char* label;
    std::u16string file;
    // The ids the file must define, with their texts; no others.
    std::vector<std::pair<int, std::u16string>> texts;
};

class GameTextsLineTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(GameTextsLineTest, ReadsTexts) {
    GameTexts texts;
    texts.Parse(Units(GetParam().file));
    // The count must equal the listed pairs, so any extra id that a rule should have skipped fails
    // the case.
    EXPECT_EQ(texts.Count(), GetParam().texts.size()) << GetParam().label;
    for (const auto& [id, text] : GetParam().texts)
        EXPECT_EQ(texts.Get(id), Units(text)) << GetParam().label << ", id " << id;
}

// Worked traces: in "3\tx" the tab becomes four spaces, the first space separates the id, and
// three spaces stay in the text. In "12abc text" the number prefix 12 is the id and the text
// follows the first word. In "\\n13 x" the escape becomes a line feed, which the number read skips
// as white space. A full-width digit or a leading space leaves the line without an id, so it is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameTextsLineTest,
    ::testing::Values(
        TextCase{"escaped line feed gives two lines", u"12 one\\ntwo", {{12, u"one\ntwo"}}},
        TextCase{"id 0 and a word that is no number are comments", u"0 comment\nhello there\n5 kept\n", {{5, u"kept"}}},
        TextCase{"a later line replaces an earlier one", u"5 first\n5 second\n", {{5, u"second"}}},
        TextCase{"only one character after the id goes", u"7  word", {{7, u" word"}}},
        TextCase{"tab after the id is expanded before the split", u"3\tx", {{3, u"   x"}}},
        TextCase{"empty lines between texts", u"\n\n4 a\n\n\n9 b", {{4, u"a"}, {9, u"b"}}},
        TextCase{"an id without text", u"8", {{8, u""}}},
        TextCase{"the number prefix of the first word is the id", u"12abc text", {{12, u"text"}}},
        TextCase{"negative id", u"-3 neg", {{-3, u"neg"}}},
        TextCase{"a leading space makes an empty first word", u" 5 x", {}},
        TextCase{"further spaces stay in the text", u"6 a  b ", {{6, u"a  b "}}},
        TextCase{"non-Latin text is kept",
                 u"11 \u041F\u0440\u0438\u0432\u0435\u0442",
                 {{11, u"\u041F\u0440\u0438\u0432\u0435\u0442"}}},
        TextCase{"full-width digits are no number", u"\uFF11 x", {}},
        TextCase{"leading white space of the number", u"\\n13 x", {{13, u"x"}}}));

TEST(GameTextsTest, UnknownIdIsEmpty) {
    GameTexts texts;
    // Parse accepts a wide string directly; Load reads a file and then parses it in the same way.
    texts.Parse(L"1 Title");
    EXPECT_EQ(texts.Get(1), L"Title");
    EXPECT_EQ(texts.Get(2), L"");
}

TEST(GameTextsTest, LoadsFileWithMarkAndWindowsLineEnds) {
    ScratchFolder folder;
    // The "// comment" line starts with a word that is no number, so it is skipped. Together with
    // the mark and CR LF endings this leaves exactly two texts.
    std::string path = folder.Write("gametexts.txt", Utf16LeBytes(u"1 Qorlu\r\n// comment\r\n2 Play\r\n", true));
    GameTexts texts;
    ASSERT_TRUE(texts.Load(path));
    EXPECT_EQ(texts.Get(1), L"Qorlu");
    EXPECT_EQ(texts.Get(2), L"Play");
    EXPECT_EQ(texts.Count(), 2u);
}

TEST(GameTextsTest, MissingFileLeavesNoTexts) {
    ScratchFolder folder;
    GameTexts texts;
    texts.Parse(L"1 old");
    // A failed Load clears what an earlier Parse put there, so the table holds nothing afterwards.
    EXPECT_FALSE(texts.Load(folder.Path("absent.txt")));
    EXPECT_EQ(texts.Count(), 0u);
}

// Random bytes (a damaged file) decode to lines without a text id: the file
// counts as unreadable, so that the game names it.
TEST(GameTextsTest, FileWithoutASingleTextIsRefused) {
    ScratchFolder folder;
    std::vector<uint8_t> noise(4096);
    uint32_t state = 7;
    // A linear congruential step with a fixed seed takes the top byte of each state, giving the
    // same 4096 bytes on every run.
    for (uint8_t& b : noise) b = uint8_t((state = state * 1103515245u + 12345u) >> 24);
    GameTexts texts;
    EXPECT_FALSE(texts.Load(folder.Write("noise.txt", noise)));
    // A file of nothing but comment lines is refused just like noise, because neither yields a
    // single id.
    EXPECT_FALSE(texts.Load(folder.Write("comments.txt", Utf16LeBytes(u"// only a comment\n"))));
    EXPECT_EQ(texts.Count(), 0u);
}

TEST(GameTextsTest, OversizedFileIsRefused) {
    ScratchFolder folder;
    std::vector<uint8_t> bytes = Utf16LeBytes(u"1 x\n");
    // Zero bytes pad the file to kMaxTextFileBytes + 2, one 16-bit unit over the limit. The valid
    // text at its start shows that the size check alone refuses it.
    bytes.resize(kMaxTextFileBytes + 2, 0);
    GameTexts texts;
    EXPECT_FALSE(texts.Load(folder.Write("big.txt", bytes)));
    // Get(1) comes back empty, so nothing from the oversized file was parsed.
    EXPECT_EQ(texts.Get(1), L"");
}

// A language's table read over the English one: its texts replace those of
// the same number, every other text stays English.
TEST(GameTextsTest, TranslationReadOverEnglishKeepsWhatItLacks) {
    ScratchFolder folder;
    GameTexts texts;
    ASSERT_TRUE(texts.Load(folder.Write("en.txt", Utf16LeBytes(u"1 Qorlu\n11 Easy\n12 Normal\n", true))));
    // "# de" is a comment line. Id 700, which the English table lacks, is added, while ids 1 and
    // 12 keep their English texts.
    ASSERT_TRUE(texts.LoadOver(folder.Write("de.txt", Utf16LeBytes(u"# de\n11 Leicht\n700 Neu\n", true))));
    EXPECT_EQ(texts.Get(11), L"Leicht");
    EXPECT_EQ(texts.Get(12), L"Normal");
    EXPECT_EQ(texts.Get(1), L"Qorlu");
    EXPECT_EQ(texts.Get(700), L"Neu");
}

TEST(GameTextsTest, MissingOrDamagedTranslationLeavesEnglish) {
    ScratchFolder folder;
    GameTexts texts;
    texts.Parse(L"11 Easy");
    // Unlike Load, a failed LoadOver leaves the table as it was, so a missing or comment-only
    // translation keeps the English text and the count of 1.
    EXPECT_FALSE(texts.LoadOver(folder.Path("absent.txt")));
    EXPECT_FALSE(texts.LoadOver(folder.Write("notes.txt", Utf16LeBytes(u"# nothing but notes\n"))));
    EXPECT_EQ(texts.Get(11), L"Easy");
    EXPECT_EQ(texts.Count(), 1u);
}

}  // namespace
}  // namespace Qorlu
