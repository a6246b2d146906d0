// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/image_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "tests/framework/fonts/font_fixture.h"

namespace Qorlu {
namespace {

using test::kBaseDescriptor;
using test::LoadFont;
using test::Narrow;
using test::SolidPicture;

// Prepare fills activeLayers. Each active layer is mapped back to its name by comparing base-layer
// pointers, and a set makes the result ignore stacking order.
std::set<std::wstring> ActiveNames(ImageFont& font) {
    font.Prepare();
    std::set<std::wstring> names;
    for (const ActiveFontLayer& active : font.activeLayers)
        for (const auto& [name, layer] : font.fontData->fontLayerMap)
            if (layer == active.baseLayer) names.insert(name);
    return names;
}

// -1 leaves one end of a point range open, and both ends are inclusive (20 and 15 match). A layer
// needs all of its required tags and none of its excluded ones, compared without regard to case.
TEST(ImageFont, PicksLayersByPointSizeAndTags) {
    auto data = LoadFont(
        L"SetDefaultPointSize 16;"
        L"CreateLayer Any;"
        L"CreateLayer Big; LayerPointRange Big 20 -1;"
        L"CreateLayer Small; LayerPointRange Small -1 15;"
        L"CreateLayer Shadow; LayerRequireTags Shadow ('shadow');"
        L"CreateLayer Both; LayerRequireTags Both ('shadow' 'glow');"
        L"CreateLayer Plain; LayerExcludeTags Plain ('outline' 'GLOW');");
    ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
    const struct {
        int pointSize;
        std::vector<std::string> tags;
        std::set<std::wstring> layers;
    } cases[] = {
        {16, {}, {L"ANY", L"PLAIN"}},
        {20, {}, {L"ANY", L"BIG", L"PLAIN"}},
        {15, {}, {L"ANY", L"SMALL", L"PLAIN"}},
        {16, {"shadow"}, {L"ANY", L"SHADOW", L"PLAIN"}},
        {16, {"Shadow", "glow"}, {L"ANY", L"SHADOW", L"BOTH"}},
        {16, {"outline"}, {L"ANY"}},
        {25, {"SHADOW"}, {L"ANY", L"BIG", L"SHADOW", L"PLAIN"}},
    };
    for (const auto& c : cases) {
        // A fresh font per case keeps tags from piling up; its point size starts at the
        // descriptor's default.
        ImageFont font(data);
        EXPECT_EQ(font.GetPointSize(), 16);
        font.SetPointSize(c.pointSize);
        // AddTag returns true only for a tag not yet held.
        for (const std::string& tag : c.tags) EXPECT_TRUE(font.AddTag(tag));
        EXPECT_EQ(ActiveNames(font), c.layers) << "point size " << c.pointSize;
    }
}

TEST(ImageFont, TagsAreCaseInsensitive) {
    ImageFont font(LoadFont(kBaseDescriptor));
    EXPECT_FALSE(font.HasTag("glow"));
    EXPECT_TRUE(font.AddTag("Glow"));
    EXPECT_TRUE(font.HasTag("glow"));
    // A tag differing only in case counts as already held.
    EXPECT_FALSE(font.AddTag("GLOW"));
    EXPECT_TRUE(font.RemoveTag("gLoW"));
    EXPECT_FALSE(font.RemoveTag("glow"));
    EXPECT_FALSE(font.HasTag("Glow"));
}

// Spacing and kerning are added for each character that has a successor, so a lone "A" is just 5.
// A character with no data adds 0 but still gets spacing after the one before it, and the char map
// applies before lookup.
TEST(ImageFont, WidthsAddSpacingAndKerningOfThePreviousCharacter) {
    ImageFont font(LoadFont(kBaseDescriptor + L"LayerSetSpacing Main 1; LayerSetKerningPairs Main ('AB' 'BB') (-2 3);"
                                              L"SetCharMap ('a' 'b') ('A' 'B');"));
    const struct {
        std::wstring text;
        int width;
    } cases[] = {
        {L"", 0},
        {L"A", 5},
        {L"B", 6},
        {L"AB", 5 + 6 + 1 - 2},
        {L"BA", 6 + 5 + 1},
        {L"BB", 6 + 6 + 1 + 3},
        {L"ab", 5 + 6 + 1 - 2},
        {L"AZ", 5 + 0 + 1},
        {L"\u4E00", 0},
        {L"A\U0001F600", 5 + 1},
    };
    for (const auto& c : cases) EXPECT_EQ(font.StringWidth(c.text), c.width) << Narrow(c.text);
    EXPECT_EQ(font.CharWidth('A'), 5);
    EXPECT_EQ(font.CharWidthKern('B', 'A'), 6 + 1 - 2);
    EXPECT_EQ(font.CharWidthKern('b', 'a'), 6 + 1 - 2);
    // With no next character (0), neither spacing nor kerning is added.
    EXPECT_EQ(font.CharWidthKern('B', 0), 6);
}

TEST(ImageFont, WidthIsTheWidestLayer) {
    // Wide copies Main before Main's spacing is set, so Wide's spacing stays 0.
    ImageFont font(LoadFont(kBaseDescriptor + L"CreateLayerFrom Wide Main; LayerSetCharWidths Wide ('A' 'B') (9 1);"
                                              L"LayerSetSpacing Main 4;"));
    // Each measure takes the largest over the active layers: A is max(5, 9) and B is max(6, 1).
    EXPECT_EQ(font.CharWidth('A'), 9);
    EXPECT_EQ(font.CharWidth('B'), 6);
    EXPECT_EQ(font.CharWidthKern('B', 'A'), 10);  // Main: 6 + 4 beats Wide: 1 + 0
}

// Second has no glyphs, so only its metrics take part.
TEST(ImageFont, MetricsCombineTheActiveLayers) {
    ImageFont font(LoadFont(kBaseDescriptor + L"LayerSetAscentPadding Main 2; LayerSetLineSpacingOffset Main -3;"
                                              L"CreateLayer Second; LayerSetAscent Second 10;"
                                              L"LayerSetAscentPadding Second 1; LayerSetLineSpacingOffset Second 5;"));
    // Ascent is the larger of the two layers: 10 against 8.
    EXPECT_EQ(font.GetAscent(), 10);
    EXPECT_EQ(font.GetHeight(), 8);  // Main's tallest glyph; Second has none
    // This equals height minus ascent: 8 - 10.
    EXPECT_EQ(font.GetDescent(), -2);
    EXPECT_EQ(font.GetAscentPadding(), 1);
    EXPECT_EQ(font.GetLineSpacingOffset(), 5);
    EXPECT_EQ(font.GetLineSpacing(), 13);
}

// The factor is the font's point size over the layer's point size: at 20 against 10, advances,
// ascent, height and glyph rectangles double.
TEST(ImageFont, LayerPointSizeScalesMeasuresAndGlyphs) {
    ImageFont font(LoadFont(kBaseDescriptor + L"LayerSetPointSize Main 10; SetDefaultPointSize 10;"));
    EXPECT_EQ(font.CharWidth('A'), 5);
    EXPECT_EQ(font.GetAscent(), 8);
    font.SetPointSize(20);
    EXPECT_EQ(font.CharWidth('A'), 10);
    EXPECT_EQ(font.GetAscent(), 16);
    EXPECT_EQ(font.GetHeight(), 16);
    ASSERT_EQ(font.activeLayers.size(), 1u);
    ASSERT_NE(font.activeLayers[0].scaledImage, nullptr);
    // B's source rectangle (4, 0, 4, 8) is doubled in the scaled picture.
    EXPECT_EQ(font.activeLayers[0].GlyphRect('B'), Rect(8, 0, 8, 16));

    MemoryImage canvas;
    canvas.Create(40, 40);
    Graphics g(&canvas);
    std::vector<Rect> rects;
    int width = 0;
    // Traced: A sits at x 3 and y = baseline 20 - ascent 16 = 4. B starts after A's doubled
    // advance, 3 + 10 = 13. The width is 10 + 12.
    font.DrawStringEx(&g, 3, 20, L"AB", Color::White, Rect(0, 0, 40, 40), &rects, &width);
    EXPECT_EQ(width, 22);
    EXPECT_EQ(rects, (std::vector<Rect>{Rect(3, 4, 8, 16), Rect(13, 4, 8, 16)}));
    EXPECT_EQ(canvas.GetPixel(3, 4), 0xFFFFFFFFu);
    // (10, 19) is the last column and row of A, which spans 3..10 and 4..19.
    EXPECT_EQ(canvas.GetPixel(10, 19), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(11, 19), 0u);  // between the glyphs
    EXPECT_EQ(canvas.GetPixel(3, 20), 0u);   // below the baseline

    font.SetPointSize(10);
    // The scale multiplies on top of the point-size factor, which is 1 again here.
    font.SetScale(0.5);
    EXPECT_EQ(font.CharWidth('A'), 2);  // (int)(0.5 * 5)
    EXPECT_EQ(font.GetAscent(), 4);
}

TEST(ImageFont, ScaledPicturesCanBeForcedWhite) {
    test::PictureShelf shelf;
    // A half-transparent coloured picture shows which parts the option changes.
    shelf.solidColors["fonts/glyphs.png"] = 0x80123456;
    ImageFont font(LoadFont(kBaseDescriptor, shelf));
    font.forceScaledImagesWhite = true;
    font.SetScale(2.0);
    font.Prepare();
    ASSERT_NE(font.activeLayers[0].scaledImage, nullptr);
    // The colour channels become white while the picture's alpha, 0x80, is kept.
    EXPECT_EQ(font.activeLayers[0].scaledImage->GetPixel(3, 3), 0x80FFFFFFu);
}

// Writes pixels directly, then flags and commits them as SolidPicture does.
MemoryImage FilledCanvas(int w, int h, uint32_t argb) {
    MemoryImage canvas;
    canvas.Create(w, h);
    std::fill(canvas.GetBits(), canvas.GetBits() + w * h, argb);
    canvas.BitsChanged();
    canvas.CommitBits();
    return canvas;
}

// Shift 16 picks red, 8 green and 0 blue from an ARGB pixel.
int Channel(uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

// Each channel is text colour times the layer's multiplier plus the layer's addition, scaled by
// 255. Traced: green 100 times 0.5 gives 49, and blue 50 + 0.2 × 255 gives 101.
TEST(ImageFont, LayerColoursMultiplyAndAddToTheTextColour) {
    const struct {
        const wchar_t* commands;
        Color text;
        Color expected;  // over opaque black
    } cases[] = {
        {L"", Color(200, 100, 50), Color(200, 100, 50)},
        {L"LayerSetColorMult Main (1 0.5 0 1);", Color(200, 100, 50), Color(200, 49, 0)},
        {L"LayerSetColorAdd Main (0 0 0.2 0);", Color(200, 100, 50), Color(200, 100, 101)},
        // White glyphs at the text's alpha times the layer's alpha factor.
        {L"LayerSetColorAdd Main (1 1 1 0);", Color(10, 20, 30, 255), Color(255, 255, 255)},
        {L"LayerSetColorAdd Main (1 1 1 0);", Color(10, 20, 30, 128), Color(127, 127, 127)},
        {L"LayerSetColorAdd Main (1 1 1 0); LayerSetColorMult Main (1 1 1 0.5);", Color(10, 20, 30, 255),
         Color(127, 127, 127)},
    };
    for (const auto& c : cases) {
        ImageFont font(LoadFont(kBaseDescriptor + c.commands));
        MemoryImage canvas = FilledCanvas(20, 20, 0xFF000000);
        Graphics g(&canvas);
        // A colour unlike any case's, so the restore check below is meaningful.
        g.SetColor(Color(1, 2, 3));
        font.DrawString(&g, 2, 10, L"A", c.text, Rect(0, 0, 20, 20));
        // A is drawn at x 2..5 and y 2..9 (baseline 10 minus ascent 8), so (3, 5) is inside it.
        uint32_t pixel = canvas.GetPixel(3, 5);
        EXPECT_NEAR(Channel(pixel, 16), c.expected.red, 1) << Narrow(c.commands);
        EXPECT_NEAR(Channel(pixel, 8), c.expected.green, 1) << Narrow(c.commands);
        EXPECT_NEAR(Channel(pixel, 0), c.expected.blue, 1) << Narrow(c.commands);
        EXPECT_EQ(canvas.GetPixel(1, 5), 0xFF000000u) << "left of the glyph";
        // Drawing must restore the caller's colour and leave image colourising off.
        EXPECT_EQ(g.GetColor(), Color(1, 2, 3));
        EXPECT_FALSE(g.GetColorizeImages());
    }
}

// Draw mode 1 adds the glyph to the canvas and clamps: red 128 + 100 = 228 and green 128 + 200 is
// capped at 255.
TEST(ImageFont, AdditiveLayersAddAndRestoreTheDrawMode) {
    ImageFont font(LoadFont(kBaseDescriptor + L"LayerSetDrawMode Main 1;"));
    MemoryImage canvas = FilledCanvas(20, 20, 0xFF808080);
    Graphics g(&canvas);
    font.DrawString(&g, 2, 10, L"A", Color(100, 200, 0), Rect(0, 0, 20, 20));
    uint32_t pixel = canvas.GetPixel(3, 5);
    EXPECT_NEAR(Channel(pixel, 16), 128 + 100, 1);
    EXPECT_EQ(Channel(pixel, 8), 255);
    EXPECT_EQ(Channel(pixel, 0), 128);
    EXPECT_EQ(g.GetDrawMode(), DRAWMODE_NORMAL);
}

// A picture whose glyph A is red and glyph B green, for telling glyphs apart.
std::shared_ptr<FontData> TwoColourFont(const std::wstring& commands) {
    // The loader ignores the path and returns this picture for any name.
    auto data = std::make_shared<FontData>([](const std::string&) {
        auto image = SolidPicture(32, 8, 0xFFFFFFFF);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) image->GetBits()[y * 32 + x] = x < 4 ? 0xFFFF0000 : 0xFF00FF00;
        image->BitsChanged();
        return image;
    });
    data->LoadFromText(kBaseDescriptor + L"LayerSetCharWidths Main ('A' 'B') (3 3);" + commands, "fonts/test.txt");
    return data;
}

// The base order sets a layer's place in the stack for the whole string. Within one order, a
// higher char order or a later glyph is drawn on top.
TEST(ImageFont, DrawsLayersInStackingOrderAcrossTheWholeString) {
    const uint32_t grey = 0xFF808080, black = 0xFF000000, red = 0xFFFF0000, green = 0xFF00FF00;
    const struct {
        const wchar_t* commands;
        std::vector<uint32_t> row;  // pixels x = 2 .. 11 on row 5
    } cases[] = {
        // Faces only: A at 4..7, B at 7..10, the later glyph on top.
        {L"", {grey, grey, red, red, red, green, green, green, green, grey}},
        // A higher char order lifts A above B.
        {L"LayerSetCharOrders Main ('A') (1);", {grey, grey, red, red, red, red, green, green, green, grey}},
        // A shadow layer two pixels left, below every face: B's shadow does
        // not cover A's face although it is queued after it.
        {L"CreateLayerFrom Shadow Main; LayerSetOffset Shadow (-2 0); LayerSetBaseOrder Shadow -1;"
         L"LayerSetColorMult Shadow (0 0 0 1);",
         {black, black, red, red, red, green, green, green, green, grey}},
        // The same shadow stacked above the faces.
        {L"CreateLayerFrom Shadow Main; LayerSetOffset Shadow (-2 0); LayerSetBaseOrder Shadow 1;"
         L"LayerSetColorMult Shadow (0 0 0 1);",
         {black, black, black, black, black, black, black, green, green, grey}},
        // Orders far outside the bucket range are clamped, not wrapped.
        {L"CreateLayerFrom Shadow Main; LayerSetOffset Shadow (-2 0); LayerSetBaseOrder Shadow -100000;"
         L"LayerSetBaseOrder Main 100000; LayerSetColorMult Shadow (0 0 0 1);",
         {black, black, red, red, red, green, green, green, green, grey}},
    };
    for (const auto& c : cases) {
        auto data = TwoColourFont(c.commands);
        ASSERT_TRUE(data->initialized) << Narrow(data->errorReport);
        ImageFont font(data);
        MemoryImage canvas = FilledCanvas(16, 10, grey);
        Graphics g(&canvas);
        // A is drawn at x 4..7 and B at 4 + 3 = 7..10, so pixel 7 shows which glyph is on top. A
        // shadow moved 2 left covers 2..5 for A and 5..8 for B.
        font.DrawString(&g, 4, 8, L"AB", Color::White, Rect(0, 0, 16, 10));
        std::vector<uint32_t> row;
        for (int x = 2; x < 12; ++x) row.push_back(canvas.GetPixel(x, 5));
        EXPECT_EQ(row, c.row) << Narrow(c.commands);
    }
}

// The empty clip rectangle still draws. The stale entry in rects must be replaced.
TEST(ImageFont, DrawStringExReportsRectanglesAndWidth) {
    ImageFont font(LoadFont(kBaseDescriptor + L"LayerSetSpacing Main 1; LayerSetOffset Main (1 2);"
                                              L"LayerSetCharOffsets Main ('B') ((0 -3));"));
    MemoryImage canvas;
    canvas.Create(40, 20);
    Graphics g(&canvas);
    std::vector<Rect> rects{Rect(9, 9, 9, 9)};
    int width = -1;
    font.DrawStringEx(&g, 10, 12, L"AB", Color::White, Rect(), &rects, &width);
    // x = pen + char offset + layer offset; y = baseline - (ascent - char y - layer y).
    EXPECT_EQ(rects, (std::vector<Rect>{Rect(11, 6, 4, 8), Rect(17, 3, 4, 8)}));
    EXPECT_EQ(width, font.StringWidth(L"AB"));
}

// Past the limit no more glyphs are drawn, and the reported width covers only the drawn ones: 4096
// advances of 5, not 5000. A null rects pointer is accepted.
TEST(ImageFont, DrawingStopsAfterTheCommandLimit) {
    ImageFont font(LoadFont(kBaseDescriptor));
    MemoryImage canvas;
    canvas.Create(8, 8);
    Graphics g(&canvas);
    int width = 0;
    font.DrawStringEx(&g, 0, 8, std::wstring(5000, L'A'), Color::White, Rect(), nullptr, &width);
    EXPECT_EQ(width, 4096 * 5);
}

// LayerSetDrawMode accepts only 0 or 1, so 2 fails the load.
TEST(ImageFont, FailedDescriptorDrawsAndMeasuresNothing) {
    auto data = LoadFont(kBaseDescriptor + L"LayerSetDrawMode Main 2;");
    ImageFont font(data);
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_NE(font.GetErrorReport().find(L"Invalid Paramater Type on Line 6"), std::wstring::npos);
    EXPECT_EQ(font.StringWidth(L"ABC"), 0);
    EXPECT_EQ(font.GetHeight(), 0);
    MemoryImage canvas = FilledCanvas(20, 20, 0xFF000000);
    Graphics g(&canvas);
    std::vector<Rect> rects{Rect(1, 1, 1, 1)};
    int width = 7;
    // Even with nothing to draw, DrawStringEx clears rects and sets width to 0.
    font.DrawStringEx(&g, 2, 10, L"A", Color::White, Rect(0, 0, 20, 20), &rects, &width);
    EXPECT_TRUE(rects.empty());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(canvas.GetPixel(3, 5), 0xFF000000u);

    // A font built from a missing path likewise reports not loaded and measures 0.
    ImageFont missing("no/such/font.txt");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.StringWidth(L"A"), 0);
}

TEST(ImageFont, DuplicateSharesDataAndCopiesState) {
    auto data = LoadFont(kBaseDescriptor + L"LayerSetPointSize Main 10; SetDefaultPointSize 10;");
    ImageFont font(data);
    font.SetPointSize(20);
    font.AddTag("glow");
    font.Prepare();
    // Duplicate shares the FontData and copies point size, tags and prepared layers. The copy gets
    // its own scaled pictures, and afterwards the two fonts change independently.
    std::unique_ptr<Font> copy(font.Duplicate());
    auto* twin = static_cast<ImageFont*>(copy.get());
    EXPECT_EQ(twin->fontData, data);
    // Three owners: data, font and twin.
    EXPECT_EQ(data.use_count(), 3);
    EXPECT_EQ(twin->GetPointSize(), 20);
    EXPECT_TRUE(twin->HasTag("GLOW"));
    ASSERT_EQ(twin->activeLayers.size(), 1u);
    EXPECT_NE(twin->activeLayers[0].scaledImage.get(), font.activeLayers[0].scaledImage.get());
    EXPECT_EQ(twin->CharWidth('A'), 10);
    twin->SetPointSize(10);
    EXPECT_EQ(twin->CharWidth('A'), 5);
    EXPECT_EQ(font.CharWidth('A'), 10);
    copy.reset();
    EXPECT_EQ(data.use_count(), 2);
}

// Lists are written with ", " between items, tokens keep their quotes, names ignore case, and an
// unknown name gives an empty string.
TEST(ImageFont, GetDefineWritesValuesAndLists) {
    ImageFont font(LoadFont(kBaseDescriptor + L"Define One 'x'; Define L (1 'a b' (2 3)); Define E ();"));
    EXPECT_EQ(font.GetDefine("one"), L"'x'");
    EXPECT_EQ(font.GetDefine("L"), L"(1, 'a b', (2, 3))");
    EXPECT_EQ(font.GetDefine("E"), L"()");
    EXPECT_EQ(font.GetDefine("none"), L"");
}

TEST(ImageFont, LoadsTheFixtureFontFromDisk) {
    ImageFont font(QORLU_TEST_DATA_DIR "/fonts/tiny.txt");
    ASSERT_TRUE(font.IsLoaded()) << Narrow(font.GetErrorReport());
    EXPECT_EQ(font.GetPointSize(), 10);
    // In the fixture font, the B glyph's offset or kerning pulls it back one pixel, so it starts
    // at x 2.
    EXPECT_EQ(font.StringWidth(L"AB"), 3 + 4 - 1);
    MemoryImage canvas;
    canvas.Create(10, 4);
    Graphics g(&canvas);
    font.DrawString(&g, 0, 4, L"AB", Color::White, Rect(0, 0, 10, 4));
    EXPECT_EQ(canvas.GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.GetPixel(1, 3), 0xFFFF0000u);
    EXPECT_EQ(canvas.GetPixel(2, 0), 0xFF00FF00u);  // B starts at 3 - 1
    EXPECT_EQ(canvas.GetPixel(4, 3), 0xFF00FF00u);
    EXPECT_EQ(canvas.GetPixel(5, 0), 0u);
}

}  // namespace
}  // namespace Qorlu
