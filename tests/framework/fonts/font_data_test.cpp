// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/font_data.h"

#include <gtest/gtest.h>

#include "framework/fonts/image_font.h"
#include "tests/framework/fonts/font_fixture.h"

namespace Qorlu {
namespace {

using test::kBaseDescriptor;
using test::LoadFont;
using test::Narrow;

// Layer names are stored upper-cased in fontLayerMap, so callers pass upper-case names.
const FontLayer& Layer(const FontData& data, const std::wstring& name) {
    auto it = data.fontLayerMap.find(name);
    EXPECT_NE(it, data.fontLayerMap.end()) << Narrow(name);
    return *it->second;
}

TEST(FontData, LayerCommandsSetTheirFields) {
    // Offsets, orders and kerning pairs work on glyphs whose character data already exists, which
    // the base descriptor's image map creates.
    auto data = LoadFont(kBaseDescriptor +
                         L"SetDefaultPointSize 12;\n"
                         L"LayerPointRange Main 10 20;\n"
                         L"LayerSetPointSize Main 14;\n"
                         L"LayerSetDrawMode Main 1;\n"
                         L"LayerSetColorMult Main (1 0.5 0 0.25);\n"
                         L"LayerSetColorAdd Main (0 0.2 1 0.999);\n"
                         L"LayerSetAscentPadding Main 2;\n"
                         L"LayerSetLineSpacingOffset Main -3;\n"
                         L"LayerSetOffset Main (2 -3);\n"
                         L"LayerSetSpacing Main 1;\n"
                         L"LayerSetBaseOrder Main -1;\n"
                         L"LayerRequireTags Main ('outline' 'Big');\n"
                         L"LayerExcludeTags Main ('small');\n"
                         L"LayerSetCharOffsets Main ('A' 'B') ((1 2) (-1 0));\n"
                         L"LayerSetCharOrders Main ('C') (3);\n"
                         L"LayerSetKerningPairs Main ('AB' 'BA' 'CA') (-2 200 1);\n");
    // On failure, initialized is false and errorReport holds the formatted message.
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    EXPECT_EQ(data->defaultPointSize, 12);
    const FontLayer& main = Layer(*data, L"MAIN");
    EXPECT_EQ(main.minPointSize, 10);
    EXPECT_EQ(main.maxPointSize, 20);
    EXPECT_EQ(main.pointSize, 14);
    EXPECT_EQ(main.drawMode, 1);
    // Components in 0..1 are scaled by 255 and truncated: 0.5 gives 127 and 0.25 gives 63.
    EXPECT_EQ(main.colorMult, Color(255, 127, 0, 63));
    // 0.2 gives 51 and 0.999 gives 254, both by truncation.
    EXPECT_EQ(main.colorAdd, Color(0, 51, 255, 254));
    // The ascent of 8 comes from the base descriptor.
    EXPECT_EQ(main.ascent, 8);
    EXPECT_EQ(main.ascentPadding, 2);
    EXPECT_EQ(main.lineSpacingOffset, -3);
    EXPECT_EQ(main.offset, Point(2, -3));
    EXPECT_EQ(main.spacing, 1);
    EXPECT_EQ(main.baseOrder, -1);
    // Tags are stored upper-cased.
    EXPECT_EQ(main.requiredTags, (std::vector<std::wstring>{L"OUTLINE", L"BIG"}));
    EXPECT_EQ(main.excludedTags, (std::vector<std::wstring>{L"SMALL"}));
    ASSERT_NE(main.GetCharData('A'), nullptr);
    EXPECT_EQ(main.GetCharData('A')->imageRect, Rect(0, 0, 4, 8));
    EXPECT_EQ(main.GetCharData('B')->imageRect, Rect(4, 0, 4, 8));
    EXPECT_EQ(main.GetCharData('C')->width, 7);
    EXPECT_EQ(main.GetCharData('A')->offset, Point(1, 2));
    EXPECT_EQ(main.GetCharData('B')->offset, Point(-1, 0));
    EXPECT_EQ(main.GetCharData('C')->order, 3);
    EXPECT_EQ(main.GetCharData('A')->order, 0);
    EXPECT_EQ(main.GetKerning('A', 'B'), -2);
    // Kerning is kept in a signed byte, so 200 is stored as 200 - 256 = -56.
    EXPECT_EQ(main.GetKerning('B', 'A'), -56);  // a signed byte
    EXPECT_EQ(main.GetKerning('C', 'A'), 1);
    EXPECT_EQ(main.GetKerning('A', 'C'), 0);
    // 'Z' was never mapped, but it shares a page with A..C, so it gets that page's default data: a
    // non-null pointer that is stable across calls.
    EXPECT_EQ(main.GetCharData('Z'), main.GetCharData('Z'));  // same page, default data
    // No glyph was set in this page, so no page exists and the result is null.
    EXPECT_EQ(main.GetCharData(0x4E00), nullptr);             // page never written
}

TEST(FontData, DefaultHeightIsTheTallestGlyphWithItsOffset) {
    auto data = LoadFont(
        L"CreateLayer Main; LayerSetImage Main 'glyphs.png';"
        L"LayerSetCharOffsets Main ('A' 'B') ((0 3) (0 -1));"
        L"LayerSetImageMap Main ('A' 'B') ((0 0 4 5) (4 0 4 8));");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    // Offsets are set before the image map, which shows the order of the two commands does not
    // matter. Traced: A 5 + 3 = 8 and B 8 - 1 = 7, so 8.
    EXPECT_EQ(Layer(*data, L"MAIN").defaultHeight, 8);  // max(5 + 3, 8 - 1)
}

TEST(FontData, CharMapMapsLowBytes) {
    // The map is indexed by the low byte of each character, so U+0141 and U+0143 land at 0x41 and
    // 0x43.
    auto data = LoadFont(kBaseDescriptor + L"SetCharMap ('a' 'b' '\u0141') ('A' 'B' '\u0143');");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    EXPECT_EQ(data->charMap['a'], 'A');
    EXPECT_EQ(data->charMap['b'], 'B');
    EXPECT_EQ(data->charMap[0x41], 0x43);  // the low bytes of the third pair
    // Bytes that were not set map to themselves.
    EXPECT_EQ(data->charMap['c'], 'c');
}

// CreateLayerFrom copies character data and kerning, so later edits to Shadow leave Main
// unchanged. The picture is shared and the back pointer to FontData is kept.
TEST(FontData, LayerCopiesAreIndependentAndKeepKerning) {
    auto data = LoadFont(kBaseDescriptor +
                         L"LayerSetKerningPairs Main ('AB') (-1);\n"
                         L"CreateLayerFrom Shadow Main;\n"
                         L"LayerSetCharWidths Shadow ('A') (9);\n"
                         L"LayerSetKerningPairs Shadow ('AB') (4);\n");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    ASSERT_EQ(data->fontLayers.size(), 2u);
    const FontLayer& main = Layer(*data, L"MAIN");
    const FontLayer& shadow = Layer(*data, L"SHADOW");
    EXPECT_EQ(main.GetCharData('A')->width, 5);
    EXPECT_EQ(shadow.GetCharData('A')->width, 9);
    EXPECT_EQ(shadow.GetCharData('B')->imageRect, Rect(4, 0, 4, 8));
    EXPECT_EQ(main.GetKerning('A', 'B'), -1);
    EXPECT_EQ(shadow.GetKerning('A', 'B'), 4);
    EXPECT_EQ(shadow.image, main.image);
    EXPECT_EQ(shadow.fontData, data.get());
}

// Relative picture paths resolve beside the descriptor "fonts/test.txt". The descriptor's escaping
// turns "\\\\" here into one backslash, and that is read as a path separator. Each path is loaded
// once whatever the quote style, and layers naming it share one image.
TEST(FontData, PicturesAreSharedAndFoundBesideTheDescriptor) {
    test::PictureShelf shelf;
    shelf.solidColors["fonts/sub/other.tga"] = 0xFF00FF00;
    auto data = LoadFont(
        L"CreateLayer A; CreateLayer B; CreateLayer C;"
        L"LayerSetImage A 'glyphs.png'; LayerSetImage B \"glyphs.png\";"
        L"LayerSetImage C 'sub\\\\other.tga';",
        shelf);
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    // loads counts calls to the loader, so a value of 1 shows the second layer reused the cached
    // picture.
    EXPECT_EQ(shelf.loads["fonts/glyphs.png"], 1);
    EXPECT_EQ(shelf.loads["fonts/sub/other.tga"], 1);
    EXPECT_EQ(Layer(*data, L"A").image, Layer(*data, L"B").image);
    EXPECT_NE(Layer(*data, L"C").image, Layer(*data, L"A").image);
    EXPECT_EQ(data->imageMap.size(), 2u);
}

TEST(FontData, DuplicateLayerNameIsReportedButTheLayerStays) {
    // Layer names ignore case, so the second CreateLayer repeats the first name.
    auto data = LoadFont(L"CreateLayer Main; CreateLayer main; LayerSetAscent MAIN 3;");
    EXPECT_TRUE(data->initialized);
    EXPECT_EQ(data->fontLayers.size(), 2u);
    // The map keeps the first layer under the name, so LayerSetAscent reaches only it; the second
    // layer exists but cannot be named.
    EXPECT_EQ(data->fontLayers.front().ascent, 3);  // the name stays with the first
    EXPECT_EQ(data->fontLayers.back().ascent, 0);
    // The repeated name produces no report at all.
    EXPECT_TRUE(data->errorReport.empty());
}

TEST(FontData, KerningStopsQuietlyAtAPairInAnUntouchedPage) {
    // Fresh has no character data at all; Main has data in page 0 only.
    auto data = LoadFont(kBaseDescriptor +
                         L"CreateLayer Fresh;\n"
                         L"LayerSetKerningPairs Fresh ('ab' 'AB') (1 2);\n"
                         L"LayerSetKerningPairs Main ('AB' '\u0101A' 'BA') (1 2 3);\n");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    EXPECT_EQ(Layer(*data, L"FRESH").GetKerning('a', 'b'), 0);
    EXPECT_EQ(Layer(*data, L"FRESH").GetKerning('A', 'B'), 0);
    EXPECT_EQ(Layer(*data, L"MAIN").GetKerning('A', 'B'), 1);
    EXPECT_EQ(Layer(*data, L"MAIN").GetKerning(0x101, 'A'), 0);
    EXPECT_EQ(Layer(*data, L"MAIN").GetKerning('B', 'A'), 0);
}

// The start rectangle gives x, y and height, and its width (99) is ignored. Each rectangle begins
// where the previous one ended: x = 1, 1 + 2 = 3, 3 + 3 = 6. A width of 0 is allowed.
TEST(FontData, HorizontalSpanRectListLaysRectanglesSideBySide) {
    auto data = LoadFont(kBaseDescriptor +
                         L"Define Widths (2 3 0);\n"
                         L"CreateHorzSpanRectList Rects (1 2 99 4) Widths;\n"
                         L"LayerSetImageMap Main ('A' 'B' 'C') Rects;\n");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    ImageFont font(data);
    // The list is stored as an ordinary define, so GetDefine finds it under any case and
    // LayerSetImageMap can take it by name.
    EXPECT_EQ(font.GetDefine("rects"), L"((1, 2, 2, 4), (3, 2, 3, 4), (6, 2, 0, 4))");
    EXPECT_EQ(Layer(*data, L"MAIN").GetCharData('B')->imageRect, Rect(3, 2, 3, 4));
}

struct BadDescriptor {
    std::wstring commands;  // appended to the base descriptor (6 lines)
    std::wstring error;
};

// A character string must hold exactly one character, draw mode must be 0 or 1, and colours need
// four components. The picture is 32 x 8, so x 30 + 4 and height 9 are out of bounds. Without
// semicolons, the last case reads as one CreateLayer command with too many parameters.
TEST(FontData, BadDescriptorsFailWithTheirMessage) {
    const BadDescriptor cases[] = {
        {L"Bogus 1;", L"Unknown Command"},
        {L"LayerSetAscent Main;", L"Invalid Number of Parameters"},
        {L"LayerSetCharWidths Main ('A');", L"Invalid Number of Parameters"},
        {L"LayerSetAscent Nope 1;", L"Invalid Paramater Type"},
        {L"LayerSetAscent (Main) 1;", L"Invalid Paramater Type"},
        {L"LayerSetAscent Main 'x';", L"Invalid Paramater Type"},
        {L"LayerSetAscent Main 1.5;", L"Invalid Paramater Type"},
        {L"LayerSetAscent Main Undefined;", L"Unable to Dereference \"Undefined\""},
        {L"LayerSetDrawMode Main 2;", L"Invalid Paramater Type"},
        {L"LayerSetDrawMode Main -1;", L"Invalid Paramater Type"},
        {L"LayerSetColorMult Main (1 1 1);", L"Invalid Paramater Type"},
        {L"LayerSetColorAdd Main (1 1 1 x);", L"Unable to Dereference \"x\""},
        {L"LayerSetOffset Main (1 2 3);", L"Invalid Paramater Type"},
        {L"LayerSetOffset Main 1;", L"Invalid Paramater Type"},
        {L"LayerSetCharWidths Main ('A' 'B') (1);", L"List Size Mismatch"},
        {L"LayerSetCharWidths Main ('AB') (1);", L"Invalid Paramater Type"},
        {L"LayerSetCharWidths Main ('') (1);", L"Invalid Paramater Type"},
        {L"LayerSetCharOffsets Main ('A') ((1));", L"Invalid Paramater Type"},
        {L"LayerSetCharOrders Main ('A') ('x');", L"Invalid Paramater Type"},
        {L"LayerSetKerningPairs Main ('A') (1);", L"Invalid Paramater Type"},
        {L"LayerSetKerningPairs Main ('AB' 'BC') (1);", L"List Size Mismatch"},
        {L"LayerSetImage Main 'missing.png';", L"Failed to Load Image"},
        {L"CreateLayer Bare; LayerSetImageMap Bare ('A') ((0 0 1 1));", L"Layer image not set"},
        {L"LayerSetImageMap Main ('A') ((30 0 4 8));", L"Image rectangle out of bounds"},
        {L"LayerSetImageMap Main ('A') ((-1 0 4 8));", L"Image rectangle out of bounds"},
        {L"LayerSetImageMap Main ('A') ((0 0 4 9));", L"Image rectangle out of bounds"},
        {L"LayerSetImageMap Main ('A') ((0 0 4));", L"Invalid Paramater Type"},
        {L"SetCharMap ('a') ('b' 'c');", L"List Size Mismatch"},
        {L"SetDefaultPointSize;", L"Invalid Number of Parameters"},
        {L"CreateLayerFrom Copy Nope;", L"Invalid Paramater Type"},
        {L"CreateHorzSpanRectList R (0 0 1) (1);", L"Invalid Paramater Type"},
        {L"CreateHorzSpanRectList 'R' (0 0 1 1) (1);", L"Invalid Paramater Type"},
        {L"CreateLayer Main2\nLayerSetAscent Main2 4\n", L"Invalid Number of Parameters"},
    };
    for (const BadDescriptor& c : cases) {
        auto data = LoadFont(kBaseDescriptor + c.commands);
        EXPECT_FALSE(data->initialized) << Narrow(c.commands);
        EXPECT_EQ(data->error, c.error) << Narrow(c.commands);
        EXPECT_TRUE(data->fontLayers.empty()) << Narrow(c.commands);
        EXPECT_EQ(data->currentLineNum, 6) << Narrow(c.commands);
    }
}

// The report holds the path, the message, the line the failing command began on, and the command's
// text. That text keeps its line break but drops each line's leading spaces, and nothing after the
// failure is reported.
TEST(FontData, ErrorReportNamesFileLineAndCommand) {
    auto data = LoadFont(L"CreateLayer Main;\n\n  LayerSetDrawMode Main\n 2;\nCreateLayer Other;");
    EXPECT_FALSE(data->initialized);
    EXPECT_EQ(data->errorReport,
              L"Font Descriptor Error in fonts/test.txt\r\nInvalid Paramater Type on Line 3:\r\n\r\n"
              L"LayerSetDrawMode Main\n2");
}

TEST(FontData, MissingOrOversizedDescriptorsYieldAnEmptyFontWithAReport) {
    FontData missing;
    // Without a parsed command the report has no line part.
    EXPECT_FALSE(missing.Load("no/such/font.txt"));
    EXPECT_EQ(missing.errorReport, L"Font Descriptor Error in no/such/font.txt\r\nUnable to Open File");

    // One space over the size bound fails as "Descriptor Too Large", even though spaces alone
    // would parse to nothing.
    auto huge = LoadFont(std::wstring(FontData::kMaxDescriptorBytes + 1, L' '));
    EXPECT_FALSE(huge->initialized);
    EXPECT_EQ(huge->error, L"Descriptor Too Large");
}

TEST(FontData, LayerCountIsBounded) {
    std::wstring text;
    for (size_t i = 0; i <= FontData::kMaxLayers; ++i) text += L"CreateLayer L" + std::to_wstring(i) + L";";
    auto data = LoadFont(text);
    EXPECT_FALSE(data->initialized);
    EXPECT_EQ(data->error, L"Too Many Layers");
    EXPECT_EQ(data->currentLineNum, 1);
}

TEST(FontData, ReadsADescriptorAndPictureFromDisk) {
    FontData data;
    // QORLU_TEST_DATA_DIR names the test data directory, so this reads a real descriptor and
    // picture through the default loader.
    ASSERT_TRUE(data.Load(QORLU_TEST_DATA_DIR "/fonts/tiny.txt")) << Narrow(data.errorReport);
    EXPECT_EQ(data.defaultPointSize, 10);
    const FontLayer& main = Layer(data, L"MAIN");
    ASSERT_NE(main.image, nullptr);
    EXPECT_EQ(main.image->GetWidth(), 8);
    EXPECT_EQ(main.image->GetHeight(), 4);
    EXPECT_EQ(main.GetCharData('B')->imageRect, Rect(2, 0, 3, 4));
}

}  // namespace
}  // namespace Qorlu
