// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/dialogs/dialog_file.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

// Parses the text as XML and reads the root as a dialog file; when parsing gives no root, a
// default DialogFile comes back, so broken markup checks the defaults.
DialogFile Read(const char* text) {
    auto root = ParseXml(text);
    return root ? ReadDialogFile(*root) : DialogFile{};
}

TEST(DialogFileTest, ReadsTheLookAndThePagesInDocumentOrder) {
    // draw_image and arrow hold "name x y" values; the run of spaces in draw_image shows words may
    // be split by several spaces.
    const DialogFile file = Read(
        "<dialog big_dialog=\"1\" specail_marker=\"need_draw_bottle_2\" draw_image=\"images/x   12 34\" "
        "pos_y=\"320\" arrow=\"arrow_7 210 145\"><page text=\"100\"/><other text=\"102\"/><page/></dialog>");
    EXPECT_TRUE(file.big);
    EXPECT_EQ(file.marker, "need_draw_bottle_2");
    ASSERT_TRUE(file.drawImage);
    EXPECT_EQ(file.drawImage->name, "images/x");
    EXPECT_EQ(file.drawImage->x, 12);
    EXPECT_EQ(file.drawImage->y, 34);
    EXPECT_EQ(file.posY, 320);
    ASSERT_TRUE(file.arrow);
    EXPECT_EQ(file.arrow->name, "arrow_7");
    // Element names are not read; a page without a text is an empty page.
    EXPECT_EQ(file.pageTexts, (std::vector<int>{100, 102, -1}));
}

// A placed value counts only as exactly three space-separated words, whatever spaces lie around
// them.
TEST(DialogFileTest, PlacedValuesNeedExactlyThreeWords) {
    const struct {
        const char* value;
        bool placed;
    } cases[] = {
        {"arrow_1 300 460", true},
        {"  arrow_1   300  460 ", true},
        {"arrow_1 300", false},
        {"arrow_1 300 460 9", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePlacedName(c.value).has_value(), c.placed) << c.value;
}

TEST(DialogFileTest, BrokenAndHostileFilesGiveDefaultsAndBoundedPages) {
    // A file that cannot be opened gives the defaults: no pages and kDefaultPosY, unlike a
    // malformed pos_y below, which reads 0.
    const DialogFile missing = LoadDialogFile("/nonexistent/dialog.xml");
    EXPECT_TRUE(missing.pageTexts.empty());
    EXPECT_EQ(missing.posY, DialogFile::kDefaultPosY);

    // The unclosed page breaks the XML, so Read falls back to an empty file.
    EXPECT_TRUE(Read("<dialog><page text=\"1\"></dialog>").pageTexts.empty());
    // A marker holding "../../x" is dropped, and a big_dialog that is not a number reads false.
    const DialogFile odd = Read("<dialog specail_marker=\"../../x\" pos_y=\"abc\" big_dialog=\"x\"/>");
    EXPECT_TRUE(odd.marker.empty());
    EXPECT_EQ(odd.posY, 0);  // a malformed number reads as 0
    EXPECT_FALSE(odd.big);

    std::string many = "<dialog>";
    // A thousand pages are cut to kMaxPages.
    for (int i = 0; i < 1000; ++i) many += "<page text=\"1\"/>";
    many += "</dialog>";
    EXPECT_EQ(Read(many.c_str()).pageTexts.size(), DialogFile::kMaxPages);
}

}  // namespace
}  // namespace Qorlu
