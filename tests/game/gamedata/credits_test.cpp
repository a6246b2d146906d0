// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/credits.h"

#include <gtest/gtest.h>

#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::ScratchFolder;
using testing_support::Utf16LeBytes;

struct SplitCase {
    const char* label;
    std::wstring text;
    std::vector<std::wstring> lines;
};

class CreditsSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Each line feed ends a line, so text holding n feeds yields n + 1 lines.
TEST_P(CreditsSplitTest, SplitsAtEveryLineFeed) {
    EXPECT_EQ(SplitCreditsLines(GetParam().text), GetParam().lines) << GetParam().label;
}

// The "\\n" and "\t" in the escapes case are kept as characters, unlike in the game texts, where
// "\n" becomes a line feed.
INSTANTIATE_TEST_SUITE_P(
    Lines, CreditsSplitTest,
    ::testing::Values(SplitCase{"a final line feed gives an empty last line", L"a\nb\n", {L"a", L"b", L""}},
                      SplitCase{"text after the last feed is the last line", L"a\nb", {L"a", L"b"}},
                      SplitCase{"empty lines are kept", L"\n\na", {L"", L"", L"a"}},
                      SplitCase{"escapes and tabs are not interpreted", L"a\\n\tb", {L"a\\n\tb"}},
                      SplitCase{"empty text is one empty line", L"", {L""}}));

TEST(CreditsTest, LoadsFileWithMarkAndWindowsLineEnds) {
    ScratchFolder folder;
    // The file has a byte order mark and CR LF endings. Decoding drops the mark and folds each CR
    // LF to a line feed, so the trailing break gives a fourth, empty line.
    std::string path = folder.Write("credits.txt", Utf16LeBytes(u"Design\r\n\r\nCode\r\n", true));
    EXPECT_EQ(LoadCredits(path), (std::vector<std::wstring>{L"Design", L"", L"Code", L""}));
}

TEST(CreditsTest, MissingFileGivesNoLines) {
    ScratchFolder folder;
    // A missing file yields no lines at all, whereas splitting empty text yields one empty line.
    EXPECT_TRUE(LoadCredits(folder.Path("absent.txt")).empty());
}

}  // namespace
}  // namespace Qorlu
