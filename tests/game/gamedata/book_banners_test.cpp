// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/gamedata/banners.h"
#include "game/gamedata/book.h"
#include "game/gamedata/game_texts.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"
#include "tests/game/gamedata/text_file_helpers.h"

namespace Qorlu {
namespace {

using testing_support::ScratchFolder;

GameTexts SampleTexts() {
    GameTexts texts;
    texts.Parse(L"100 Slow motion\n101 Time runs at half speed\n200 Rich man\n201 Collect coins");
    return texts;
}

// SampleTexts supplies ids 100, 101, 200 and 201, and each page attribute below names one of these
// ids, so header="100" must come back as "Slow motion".
TEST(BookTest, ReadsSpellAndAwardPagesWithTheirTexts) {
    // The expected counts show that only the first Spells section is read, since the second would
    // make three pages. Children count whatever their element name, as the award element named x
    // shows.
    std::unique_ptr<XmlNode> root = ParseXml(R"(<book>
        <Spells>
            <page icon="images/book/slowmo" header="100" text="101"/>
            <page text="999"/>
        </Spells>
        <Awards><x icon="images/hud/awards/award_rich_man_gold" header="200" text="201"/></Awards>
        <Spells><page header="200"/></Spells>
    </book>)");
    ASSERT_NE(root, nullptr);
    // ReadBook resolves each header and text id through the given table, so the book holds the
    // finished strings rather than the ids.
    Book book = ReadBook(*root, SampleTexts());

    ASSERT_EQ(book.spells.size(), 2u);
    EXPECT_EQ(book.spells[0].icon, "images/book/slowmo");
    EXPECT_EQ(book.spells[0].header, L"Slow motion");
    EXPECT_EQ(book.spells[0].text, L"Time runs at half speed");
    // Missing attributes and unknown text ids leave the fields empty.
    EXPECT_EQ(book.spells[1].icon, "");
    EXPECT_EQ(book.spells[1].header, L"");
    EXPECT_EQ(book.spells[1].text, L"");

    ASSERT_EQ(book.awards.size(), 1u);
    EXPECT_EQ(book.awards[0].header, L"Rich man");
    EXPECT_EQ(book.awards[0].text, L"Collect coins");
}

TEST(BookTest, MissingSectionsGiveEmptyBooks) {
    // The only Awards child is named p and is still counted; without a Spells element the spell
    // list is simply empty.
    std::unique_ptr<XmlNode> root = ParseXml("<book><Awards><p header=\"200\"/></Awards></book>");
    ASSERT_NE(root, nullptr);
    Book book = ReadBook(*root, SampleTexts());
    EXPECT_TRUE(book.spells.empty());
    EXPECT_EQ(book.awards.size(), 1u);
}

TEST(BookTest, MissingFileGivesEmptyBook) {
    ScratchFolder folder;
    // folder.Path only builds the name and writes nothing, so LoadBook sees a file that does not
    // exist and returns a book with both lists empty.
    Book book = LoadBook(SampleTexts(), folder.Path("absent.xml"));
    EXPECT_TRUE(book.spells.empty());
    EXPECT_TRUE(book.awards.empty());
}

TEST(BannersTest, ReadsLettersInFileOrder) {
    // The three letters use element names l, o and x, and all three are kept in document order. A
    // missing width reads as 0 and a missing name as an empty string.
    std::unique_ptr<XmlNode> root = ParseXml(
        R"(<banner><l name="images/banner/l" width="42.5"/><o name="images/banner/o"/><x width="7"/></banner>)");
    ASSERT_NE(root, nullptr);
    // bannerY is passed by reference and preset to the default, because ReadBannerStrip only
    // overwrites it when the root carries pos_y.
    float bannerY = kDefaultBannerY;
    std::vector<BannerLetter> letters = ReadBannerStrip(*root, bannerY);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].name, "images/banner/l");
    EXPECT_FLOAT_EQ(letters[0].width, 42.5f);
    EXPECT_EQ(letters[1].name, "images/banner/o");
    EXPECT_FLOAT_EQ(letters[1].width, 0.0f);
    EXPECT_EQ(letters[2].name, "");
    EXPECT_FLOAT_EQ(letters[2].width, 7.0f);
    EXPECT_FLOAT_EQ(bannerY, kDefaultBannerY) << "no pos_y keeps the position";
}

// One row describes a pair of banner files and what LoadBanners must make of them: winFile and
// startFile are file contents, bannerY is the resulting position, and the two counts are the
// letters read from each file.
struct BannerYCase {
    const char* label;
    const char* winFile;  // null: the file is missing
    const char* startFile;
    float bannerY;
    size_t winLetters;
    size_t startLetters;
};

class BannerYTest : public ::testing::TestWithParam<BannerYCase> {};

TEST_P(BannerYTest, StartFileIsReadLast) {
    const BannerYCase& c = GetParam();
    ScratchFolder folder;
    // A null content means the file is never written, so only its path exists and LoadBanners has
    // to cope with a missing file.
    std::string winPath = c.winFile ? folder.Write("win_images.xml", c.winFile) : folder.Path("win_images.xml");
    std::string startPath =
        c.startFile ? folder.Write("start_images.xml", c.startFile) : folder.Path("start_images.xml");
    Banners banners = LoadBanners(winPath, startPath);
    EXPECT_FLOAT_EQ(banners.bannerY, c.bannerY) << c.label;
    EXPECT_EQ(banners.win.size(), c.winLetters) << c.label;
    EXPECT_EQ(banners.start.size(), c.startLetters) << c.label;
}

// The win file is read before the start file, so a pos_y in the start file replaces the win
// file's. With neither set, 150 stays, which is kDefaultBannerY. A malformed "high" overwrites the
// default with 0. A start file that fails to parse leaves the win file's 80 in place and adds no
// start letters.
INSTANTIATE_TEST_SUITE_P(
    Files, BannerYTest,
    ::testing::Values(BannerYCase{"both set it: start wins", R"(<w pos_y="80"><l/></w>)",
                                  R"(<s pos_y="120"><l/><l/></s>)", 120, 1, 2},
                      BannerYCase{"only win sets it", R"(<w pos_y="80"><l/></w>)", R"(<s><l/></s>)", 80, 1, 1},
                      BannerYCase{"only start sets it", R"(<w/>)", R"(<s pos_y="60"/>)", 60, 0, 0},
                      BannerYCase{"neither", R"(<w/>)", R"(<s/>)", 150, 0, 0},
                      BannerYCase{"malformed value reads as 0", R"(<w pos_y="high"/>)", R"(<s/>)", 0, 0, 0},
                      BannerYCase{"missing files keep the default", nullptr, nullptr, 150, 0, 0},
                      BannerYCase{"malformed start file", R"(<w pos_y="80"><l/></w>)", "<s pos_y=\"9\"><l>", 80, 1,
                                  0}));

}  // namespace
}  // namespace Qorlu
