// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/profile_files.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"
#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::AsciiUtf16;

// Copies each char into a byte unchanged, so a std::string from a Format function can be compared
// with a byte table built by AsciiUtf16 or written out literally.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Appends the parts in the order given; used to splice raw UTF-16LE units, or a single stray byte,
// into text that is otherwise built from ASCII.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Binary mode keeps line endings and non-ASCII bytes as they are on disk. A fixture that cannot be
// opened reads as an empty string, so the comparisons fail instead of the test crashing.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(QORLU_SOURCE_DIR) + "/tests/game/profiles/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Two players: the active one has a name outside the 8-bit code pages.
const std::wstring kActiveName =
    L"\x0416"
    L"a";

// The first player has medals and scores keyed by level text, including an empty medal set for
// "2". The second keeps the default level and medals but changes difficulty and timeToBoss, so
// both kinds of field are covered by the round trip.
std::vector<Profile> SampleProfiles() {
    Profile first;
    first.name = kActiveName;
    first.level = 4;
    first.medals["3"] = {"level_complete_flag"};
    first.scores["3"] = 1200;
    first.medals["2"] = {};
    first.medals["12"] = {"level_complete_flag", "award_rich_man_gold", "award_level_silver"};
    first.scores["12"] = 700;
    first.scores["30"] = 99;  // no medal entry: not stored
    Profile second;
    second.name = L"Ann";
    second.difficulty = 2;
    second.timeToBoss = 35;
    return {first, second};
}

// Going by the manager test, which expects {30, L"Ann", 2, 1, 1} after two gold, one silver and
// one bronze medal, the fields are total score, name, then gold, silver and bronze counts. The
// first name ends in U+1F600 held as a single wchar_t. The second entry has a negative score and
// an empty name.
std::vector<HallOfFameEntry> SampleHallOfFame() {
    return {{1900,
             std::wstring(L"\x0416"
                          L"a") +
                 wchar_t(0x1F600),
             0, 1, 0},
            {-5, L"", 3, 2, 1}};
}

TEST(ProfilesXmlTest, WritesTheFixtureByteForByte) {
    std::unique_ptr<XmlNode> root = BuildProfilesXml(SampleProfiles(), kActiveName, SampleHallOfFame());
    EXPECT_EQ(FormatXml(*root), ReadFixture("profiles.xml"));
}

// Reading works in the other direction from the same fixture. Only the XML is parsed here, so each
// expected name is reset to a default-constructed Profile's name.
TEST(ProfilesXmlTest, ReadsTheFixtureBack) {
    std::unique_ptr<XmlNode> root = ParseXml(ReadFixture("profiles.xml"));
    ASSERT_NE(root, nullptr);
    std::vector<Profile> expected = SampleProfiles();
    for (Profile& profile : expected) profile.name = Profile().name;  // names come from their own file
    // The score for "30" has no medal entry, so it never reaches the XML and cannot come back.
    expected[0].scores.erase("30");
    EXPECT_EQ(ReadProfiles(*root), expected);

    std::vector<HallOfFameEntry> hall = SampleHallOfFame();
    // The astral character comes back as the two units it was stored as.
    hall[0].name = std::wstring(
        L"\x0416"
        L"a\xD83D\xDE00");
    EXPECT_EQ(ReadHallOfFame(*root), hall);
}

// The XML shows how lenient the reader is. Any child tag of root counts as a profile, and any
// child of hall_of_fame counts as an entry. Under the first medals element, every attribute except
// level_scores is a medal name. A level_ prefix is removed from the element name to give the key,
// so level_5 becomes "5" and bonus_level_8 becomes "level_8", while lvl_7 stays as written. The
// second medals element contributes nothing.
TEST(ProfilesXmlTest, ReaderTakesAnyProfileTagAndMedalAttribute) {
    std::unique_ptr<XmlNode> root = ParseXml(R"(<root>
        <hall_of_fame><x scores="3" name="66 "/></hall_of_fame>
        <player level="9">
            <medals>
                <level_5 level_scores="10" anything="award_level_gold" medal_0="level_complete_flag"/>
                <lvl_7 medal_0="a"/>
                <bonus_level_8 level_scores="4"/>
            </medals>
            <medals><level_6 medal_0="ignored"/></medals>
        </player>
        <user time_to_boss="x" difficult="0"/>
    </root>)");
    ASSERT_NE(root, nullptr);
    std::vector<Profile> profiles = ReadProfiles(*root);
    ASSERT_EQ(profiles.size(), 2u);

    const Profile& first = profiles[0];
    EXPECT_EQ(first.level, 9);
    EXPECT_EQ(first.difficulty, 1) << "missing attributes keep the defaults";
    using Marks = std::set<std::string>;
    EXPECT_EQ(first.medals,
              (std::map<std::string, Marks>{
                  {"5", {"award_level_gold", "level_complete_flag"}}, {"lvl_7", {"a"}}, {"level_8", {}}}));
    // bonus_level_8 has a score but no medal attribute, so it has both an empty medal set and an
    // entry in scores.
    EXPECT_EQ(first.scores, (std::map<std::string, int>{{"5", 10}, {"level_8", 4}}));

    EXPECT_EQ(profiles[1].timeToBoss, 0) << "a malformed number reads as 0";
    // The attribute read for difficulty is named "difficult", as in the XML above; its value "0"
    // overrides the default of 1.
    EXPECT_EQ(profiles[1].difficulty, 0);
    EXPECT_TRUE(profiles[1].medals.empty());

    // The hall of fame name passes through HallOfFameNameFromText, so the text "66 " gives the
    // single unit 66, which is L"B".
    ASSERT_EQ(ReadHallOfFame(*root).size(), 1u);
    EXPECT_EQ(ReadHallOfFame(*root)[0].name, L"B");
}

// Twenty entries are written with scores from 20 down to 1. The reader keeps ten of them, from 20
// down to 11. The entries have no name attribute, which exercises the default name.
TEST(ProfilesXmlTest, HallOfFameReadsAtMostTenEntries) {
    std::string document = "<root><hall_of_fame>";
    for (int i = 20; i > 0; --i) document += "<result scores=\"" + std::to_string(i) + "\"/>";
    document += "</hall_of_fame></root>";
    std::unique_ptr<XmlNode> root = ParseXml(document);
    ASSERT_NE(root, nullptr);
    std::vector<HallOfFameEntry> hall = ReadHallOfFame(*root);
    ASSERT_EQ(hall.size(), kHallOfFameSize);
    EXPECT_EQ(hall.front().scores, 20);
    EXPECT_EQ(hall.back().scores, 11);
    EXPECT_EQ(hall.back().name, L"empty") << "a missing name keeps the default";
}

// A wide name, and the narrow bytes ActiveUserNameForXml should give for it.
struct ActiveNameCase {
    std::wstring name;
    std::string stored;
};

class ActiveUserNameTest : public ::testing::TestWithParam<ActiveNameCase> {};

// Each name maps to Windows-1252 bytes: é becomes 0xE9 and € becomes 0x80. A literal '?' is kept.
// A name containing any character outside the code page, such as Ж in "Bo\x0416", gives an empty
// string, not a partly converted one.
TEST_P(ActiveUserNameTest, StoresWindows1252OrNothing) {
    EXPECT_EQ(ActiveUserNameForXml(GetParam().name), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, ActiveUserNameTest,
                         ::testing::Values(ActiveNameCase{L"Bob", "Bob"}, ActiveNameCase{L"Ren\x00E9", "Ren\xE9"},
                                           ActiveNameCase{L"\x20AC", "\x80"}, ActiveNameCase{L"Who?", "Who?"},
                                           ActiveNameCase{L"Bo\x0416", ""}, ActiveNameCase{L"", ""}));

// Text of decimal numbers separated by spaces, and the wide name it should decode to.
struct NumericNameCase {
    std::string text;
    std::wstring name;
};

class HallOfFameNameTest : public ::testing::TestWithParam<NumericNameCase> {};

// Each space-separated word that parses as a number from 1 to 65535 becomes one UTF-16 unit. Runs
// of spaces and a trailing space make no difference. A word that is not a number, zero, a negative
// value, 65536 and an oversized number such as 99999999999 are each skipped. For example, "x 0 -3
// 65536 67" keeps only 67, giving "C".
TEST_P(HallOfFameNameTest, ReadsUnitsAndSkipsWhatIsNoUnit) {
    EXPECT_EQ(HallOfFameNameFromText(GetParam().text), GetParam().name) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, HallOfFameNameTest,
                         ::testing::Values(NumericNameCase{"65 66 ", L"AB"}, NumericNameCase{"65  66", L"AB"},
                                           NumericNameCase{"1046 ", L"\x0416"}, NumericNameCase{"", L""},
                                           NumericNameCase{"x 0 -3 65536 67", L"C"},
                                           NumericNameCase{"65535 ", L"\xFFFF"},
                                           NumericNameCase{"99999999999 65", L"A"}));

// Each UTF-16 unit is written in decimal followed by one space. U+1F600 therefore splits into its
// surrogate pair, 55357 and 56832. An empty name gives empty text, with no trailing space.
TEST(HallOfFameNameTest, WritesUnitsEachFollowedByASpace) {
    EXPECT_EQ(HallOfFameNameToText(L"AB"), "65 66 ");
    EXPECT_EQ(HallOfFameNameToText(std::wstring(1, wchar_t(0x1F600))), "55357 56832 ");
    EXPECT_EQ(HallOfFameNameToText(L""), "");
}

// The active name comes first, then one line per profile. Every unit is two bytes, low byte first,
// and each line ends in the unit 0x000A. No byte order mark is written. Ж is stored as 0x16 0x04
// and U+1F600 as surrogates D83D and DE00.
TEST(ProfileNamesTest, WritesUtf16LeLinesWithoutMark) {
    std::vector<Profile> profiles(2);
    profiles[0].name = L"Ann";
    profiles[1].name = std::wstring(L"\x0416") + wchar_t(0x1F600);
    std::string written = FormatProfileNames(L"Ann", profiles);
    std::vector<uint8_t> expected = {'A',  0,    'n',  0,    'n',  0,    '\n', 0,   // active
                                     'A',  0,    'n',  0,    'n',  0,    '\n', 0,   // first
                                     0x16, 0x04, 0x3D, 0xD8, 0x00, 0xDE, '\n', 0};  // second
    EXPECT_EQ(Bytes(written), expected);
}

// Raw file bytes, how many profiles to fill, and the expected active name and names in profile
// order.
struct NamesCase {
    const char* label;
    std::vector<uint8_t> bytes;
    int profiles;
    std::wstring active;
    std::vector<std::wstring> names;
};

class ProfileNamesReadTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ProfileNamesReadTest, AssignsLinesInOrder) {
    const NamesCase& c = GetParam();
    std::vector<Profile> profiles(size_t(c.profiles));
    // Starting from "before" shows that the reader overwrites the active name even when the file
    // gives it nothing, as in the empty-file case.
    std::wstring active = L"before";
    ReadProfileNames(c.bytes, active, profiles);
    EXPECT_EQ(active, c.active) << c.label;
    std::vector<std::wstring> names;
    for (const Profile& profile : profiles) names.push_back(profile.name);
    EXPECT_EQ(names, c.names) << c.label;
}

// In every case the first line is the active name and each following line names the next profile
// by position. Profiles beyond the last line get an empty name. Backslash-n and tab are kept as
// literal characters. A final line without its feed is still read. A trailing odd byte, which is
// half a unit, is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileNamesReadTest,
    ::testing::Values(
        NamesCase{"one line per profile", AsciiUtf16("Bo\nAl\nBo\n"), 2, L"Bo", {L"Al", L"Bo"}},
        NamesCase{"names past the end are empty", AsciiUtf16("Bo\nAl\n"), 3, L"Bo", {L"Al", L"", L""}},
        NamesCase{"empty file", {}, 1, L"", {L""}},
        NamesCase{"empty active name keeps the others in place", AsciiUtf16("\nAl\nBo\n"), 2, L"", {L"Al", L"Bo"}},
        NamesCase{"backslash n and tab are kept as typed",
                  AsciiUtf16("a\\nb\na\\nb\nx\ty\n"),
                  2,
                  L"a\\nb",
                  {L"a\\nb", L"x\ty"}},
        NamesCase{"last line without its feed", AsciiUtf16("Bo\nAl"), 1, L"Bo", {L"Al"}},
        NamesCase{"truncated inside a unit", Join({AsciiUtf16("Bo\nAl"), {'x'}}), 1, L"Bo", {L"Al"}},
        NamesCase{"non-Latin names", {0x16, 0x04, '\n', 0, 0x16, 0x04, '\n', 0}, 1, L"\x0416", {L"\x0416"}}));

// Kinds are written in the order big, medium, small, each with its ten lines in the form "kind
// name scores second-figure " followed by a feed, all in UTF-16LE. An empty name is written as
// "empty", as medium[0] shows.
TEST(BestResultsTest, WritesKindsInOrderBestFirst) {
    BestResultTables tables = ReadBestResults({});
    tables.big[0] = {120, 45, L"Bob"};
    tables.medium[0] = {7, 8, L""};
    tables.small[0] = {3, 1, L"\x0416"};
    std::vector<uint8_t> expectedBytes = AsciiUtf16("big Bob 120 45 \n");
    for (int i = 1; i < 10; ++i) expectedBytes = Join({expectedBytes, AsciiUtf16("big empty 0 0 \n")});
    expectedBytes = Join({expectedBytes, AsciiUtf16("medium empty 7 8 \n")});
    for (int i = 1; i < 10; ++i) expectedBytes = Join({expectedBytes, AsciiUtf16("medium empty 0 0 \n")});
    expectedBytes = Join({expectedBytes, AsciiUtf16("small "), {0x16, 0x04}, AsciiUtf16(" 3 1 \n")});
    for (int i = 1; i < 10; ++i) expectedBytes = Join({expectedBytes, AsciiUtf16("small empty 0 0 \n")});
    EXPECT_EQ(Bytes(FormatBestResults(tables)), expectedBytes);
}

// Empty input fills each table with kBestResultsSize padding entries of {0, 0, "empty"}, so
// callers can index any of the slots without checking the size first.
TEST(BestResultsTest, MissingFileGivesThreeTablesOfEmptyEntries) {
    BestResultTables tables = ReadBestResults({});
    for (const auto* table : {&tables.big, &tables.medium, &tables.small}) {
        ASSERT_EQ(table->size(), kBestResultsSize);
        for (const BestResult& entry : *table) EXPECT_EQ(entry, (BestResult{0, 0, L"empty"}));
    }
}

struct ResultLineCase {
    const char* label;
    std::string file;
    // Only the big table is checked. Lines of other kinds must not leak into it.
    std::vector<BestResult> bigTop;  // the leading entries of the big table
};

class BestResultsReadTest : public ::testing::TestWithParam<ResultLineCase> {};

TEST_P(BestResultsReadTest, ReadsLines) {
    BestResultTables tables = ReadBestResults(AsciiUtf16(GetParam().file));
    ASSERT_EQ(tables.big.size(), kBestResultsSize) << GetParam().label;
    for (size_t i = 0; i < GetParam().bigTop.size(); ++i)
        EXPECT_EQ(tables.big[i], GetParam().bigTop[i]) << GetParam().label << ", entry " << i;
    // The slot just after the expected entries must be padding, so an extra entry read from the
    // file would be caught. When bigTop is empty, this checks big[0].
    EXPECT_EQ(tables.big[GetParam().bigTop.size()], (BestResult{0, 0, L"empty"})) << GetParam().label;
}

// A line splits on runs of spaces, and empty lines are skipped. The name is every word between the
// kind and the last two, joined by single spaces. A line needs at least four words, which rejects
// "big 5 6". The kind must match exactly, which rejects "Big". A figure that does not parse reads
// as 0, "7y" reads as 7, and negatives become 0. Entries are ranked by the first figure, highest
// first, with ties keeping file order ahead of the padding.
INSTANTIATE_TEST_SUITE_P(
    Lines, BestResultsReadTest,
    ::testing::Values(
        ResultLineCase{"the written form", "big Bob 120 45 \n", {{120, 45, L"Bob"}}},
        ResultLineCase{"runs of spaces and empty lines", "\n\n  big   Bob  120   45\n\n", {{120, 45, L"Bob"}}},
        ResultLineCase{"a name with spaces survives", "big Ann  Lee 90 30 \n", {{90, 30, L"Ann Lee"}}},
        ResultLineCase{"too few words", "big Bob 120\nbig 5 6\n", {}},
        ResultLineCase{"unknown kind", "huge Bob 120 45 \nBig Bob 1 1\n", {}},
        ResultLineCase{"malformed numbers read as 0", "big Bob x 7y \n", {{0, 7, L"Bob"}}},
        ResultLineCase{"negative figures read as 0 and rank with the padding",
                       "big Bob -5 -7 \nbig Al 3 -1 \n",
                       {{3, 0, L"Al"}, {0, 0, L"Bob"}}},
        ResultLineCase{"other kinds go to their tables", "small A 5 5 \nmedium B 6 6 \nbig C 7 7", {{7, 7, L"C"}}},
        ResultLineCase{"unsorted entries are ranked, equal ones keep their order",
                       "big A 10 1 \nbig B 30 2 \nbig C 10 3 \n",
                       {{30, 2, L"B"}, {10, 1, L"A"}, {10, 3, L"C"}}}));

// P1 to P15 score 1 to 15. After ranking, the ten best remain, so the table runs from 15 at the
// front to 6 at the back.
TEST(BestResultsTest, KeepsTheTenBestOfALongerTable) {
    std::string file;
    for (int i = 1; i <= 15; ++i) file += "big P" + std::to_string(i) + " " + std::to_string(i) + " 0 \n";
    BestResultTables tables = ReadBestResults(AsciiUtf16(file));
    ASSERT_EQ(tables.big.size(), kBestResultsSize);
    EXPECT_EQ(tables.big.front().scores, 15);
    EXPECT_EQ(tables.big.back().scores, 6);
}

// A multi-word name and a name holding a surrogate pair as two separate wchar_t units must both
// survive a write followed by a read.
TEST(BestResultsTest, ReadsBackWhatItWrites) {
    BestResultTables tables = ReadBestResults({});
    tables.big[0] = {500, 61, L"Ann Lee"};
    tables.big[1] = {400, 60, std::wstring(L"\x0416") + wchar_t(0xD83D) + wchar_t(0xDE00)};
    tables.small[0] = {9, 9, L"z"};
    BestResultTables reread = ReadBestResults(Bytes(FormatBestResults(tables)));
    EXPECT_EQ(reread, tables);
}

// Entries the reader could not give back as they are (negative figures,
// names without words or with runs of spaces or a line feed) are written
// as the reader would keep them, so that they do not move on the next load.
TEST(BestResultsTest, WritesEntriesAsTheReaderKeepsThem) {
    // Going by the expected lines, the name "  Ann   Lee " is written as "Ann Lee" and "a\nb" as
    // "a b". A name of only spaces is written as "empty". Every negative figure is written as 0.
    // The entries keep their table order.
    BestResultTables tables = ReadBestResults({});
    tables.small[0] = {5, -2, L"  Ann   Lee "};
    tables.small[1] = {-1, 3, L"a\nb"};
    tables.small[2] = {-4, -4, L"   "};
    std::vector<uint8_t> written = Bytes(FormatBestResults(tables));
    std::string smallLines = "small Ann Lee 5 0 \nsmall a b 0 3 \n";
    for (int i = 2; i < 10; ++i) smallLines += "small empty 0 0 \n";
    std::vector<uint8_t> expectedEnd = AsciiUtf16(smallLines);
    // Only the tail is compared, because the big and medium lines come first.
    ASSERT_GE(written.size(), expectedEnd.size());
    EXPECT_EQ(std::vector<uint8_t>(written.end() - ptrdiff_t(expectedEnd.size()), written.end()), expectedEnd);

    BestResultTables reread = ReadBestResults(written);
    EXPECT_EQ(reread.small[0], (BestResult{5, 0, L"Ann Lee"}));
    EXPECT_EQ(reread.small[1], (BestResult{0, 3, L"a b"}));
    // A second write and read of what was reread changes nothing, which shows the normalised form
    // is stable.
    EXPECT_EQ(ReadBestResults(Bytes(FormatBestResults(reread))), reread);
}

// Whatever a file holds, what is read from it, written and read again is
// what was read the first time. The first case is the smallest file found
// by fuzzing that once failed: the UTF-16LE text "big B -2 b".
TEST(BestResultsTest, AFileReadWrittenAndReadAgainIsUnchanged) {
    // These files cover a missing fourth word after a negative figure, figures that overflow, a
    // leading '+', leading zeros, carriage returns, a line whose name is empty, raw units spliced
    // into a name, and a final line cut short.
    const std::vector<std::vector<uint8_t>> files = {
        AsciiUtf16("big B -2 b"),
        AsciiUtf16("big A -1 5\nbig B 0 0\nbig C 1 -1\n"),
        AsciiUtf16("small   x  3 4\nsmall y 99999999999 -99999999999\nsmall z +7 007\n"),
        AsciiUtf16("medium empty 0 0 \nmedium  0 1 2 3\nmedium \r 4 4\r\n"),
        Join({AsciiUtf16("big "), {0x00, 0xD8, 0x16, 0x04}, AsciiUtf16(" 1 1 \nbig Bo 2")}),
    };
    // "big B -2 b" is ten ASCII characters at two bytes each, which confirms that AsciiUtf16 adds
    // no mark or terminator.
    ASSERT_EQ(files[0].size(), 20u);
    for (size_t i = 0; i < files.size(); ++i) {
        BestResultTables read = ReadBestResults(files[i]);
        // The property is checked on what was read, not on the raw file. The file itself need not
        // be in normal form.
        EXPECT_EQ(ReadBestResults(Bytes(FormatBestResults(read))), read) << "file " << i;
    }
}

}  // namespace
}  // namespace Qorlu
