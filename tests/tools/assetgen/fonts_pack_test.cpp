// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/pak/pak.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/fonts/fonts.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

// Shared by the suite setup and the second-generation check, so both runs use the same seed.
constexpr uint64_t kFontSeed = 0x5EED;

// The colour cast expected of the face when text is drawn in white; FacesCarryTheirColours checks
// the drawn sample against it.
enum class Tint { Neutral, Green, Blue, Gold, Violet };

struct FontCase {
    const char* name;
    Tint tint;  // of the face when drawn in white
};

// Eleven fonts, each loaded from fonts/<name>.txt.
const FontCase kFonts[] = {
    {"simplefont", Tint::Neutral},     {"simpleFont_green", Tint::Green}, {"simplefont_small", Tint::Neutral},
    {"simplefont_big", Tint::Neutral}, {"simplefont_med", Tint::Neutral}, {"dialogsFont", Tint::Neutral},
    {"tipsFont", Tint::Gold},          {"scoresFont", Tint::Gold},        {"snowFont", Tint::Blue},
    {"fogFont", Tint::Violet},         {"headlinefont", Tint::Gold},
};

// Every character the game's texts are written with.
std::wstring Alphabet() {
    // The 94 printable ASCII characters from '!' to '~'. Space is checked separately.
    std::wstring text;
    for (wchar_t c = L'!'; c <= L'~'; ++c) text += c;
    // The 64 Cyrillic letters from U+0410 to U+044F.
    for (wchar_t c = 0x410; c <= 0x44F; ++c) text += c;
    // Ё, ё, «, », ©, em dash, ellipsis and №.
    text += L"\u0401\u0451\u00AB\u00BB\u00A9\u2014\u2026\u2116";
    return text;
}

struct Drawn {
    // Number of pixels that differ from the background.
    int changed = 0;
    // Mean colour of the brightest drawn pixels: the face, not the outline.
    double red = 0, green = 0, blue = 0;
};

// Draws white text on a 480 by 100 dark grey image and measures the result in two passes.
Drawn DrawSample(ImageFont& font, const std::wstring& text) {
    const uint32_t background = 0xFF404040u;
    MemoryImage image;
    image.Create(480, 100);
    uint32_t* bits = image.GetBits();
    std::fill(bits, bits + 480 * 100, background);
    image.BitsChanged();
    Graphics g(&image);
    font.DrawString(&g, 10, 60, text, Color(255, 255, 255), Rect(0, 0, 480, 100));

    Drawn drawn;
    int brightest = 0;
    bits = image.GetBits();
    for (int i = 0; i < 480 * 100; ++i) {
        if (bits[i] == background) continue;
        ++drawn.changed;
        const Color c = Color::FromPacked(bits[i]);
        // The first pass counts changed pixels and finds the brightest r+g+b sum.
        brightest = std::max(brightest, c.red + c.green + c.blue);
    }
    int counted = 0;
    for (int i = 0; i < 480 * 100; ++i) {
        const Color c = Color::FromPacked(bits[i]);
        // The second pass averages only pixels at least 3/4 as bright as the brightest. For white
        // at 765, the cut-off is 573, which leaves out the darker outline and shadow.
        if (bits[i] == background || c.red + c.green + c.blue < brightest * 3 / 4) continue;
        drawn.red += c.red, drawn.green += c.green, drawn.blue += c.blue;
        ++counted;
    }
    // With nothing drawn, the means stay 0.
    if (counted > 0) drawn.red /= counted, drawn.green /= counted, drawn.blue /= counted;
    return drawn;
}

// Fonts are generated once per suite. The context is kept so later tests can read its failures and
// reuse it for the second generation, and it is reset before its folder is removed.
class FontPack : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = MakeTempFolder("qorlu-fonts-");
        context = std::make_unique<AssetContext>(folder, kFontSeed);
        GenerateFonts(*context);
    }
    static void TearDownTestSuite() {
        context.reset();
        std::filesystem::remove_all(folder);
    }
    static std::string Descriptor(const char* name) { return folder + "/fonts/" + name + ".txt"; }

    static inline std::string folder;
    static inline std::unique_ptr<AssetContext> context;
};

TEST_F(FontPack, WritesEveryFontTheGameLoads) {
    ASSERT_FALSE(folder.empty());
    // Any manifest entry MissingEntries reports for the folder may not be a font.
    EXPECT_EQ(context->Failures(), 0);
    for (const ManifestEntry& entry : MissingEntries(folder)) EXPECT_NE(entry.kind, ResourceKind::Font) << entry.path;
}

TEST_F(FontPack, EveryFontLoadsMeasuresAndDraws) {
    const std::wstring alphabet = Alphabet();
    for (const FontCase& c : kFonts) {
        ImageFont font(Descriptor(c.name));
        EXPECT_TRUE(font.IsLoaded()) << c.name;
        EXPECT_TRUE(font.GetErrorReport().empty())
            << c.name << ": " << std::string(font.GetErrorReport().begin(), font.GetErrorReport().end());
        EXPECT_GT(font.GetAscent(), 0) << c.name;
        EXPECT_GT(font.GetHeight(), font.GetAscent()) << c.name;
        EXPECT_GT(font.GetLineSpacing(), font.GetAscent()) << c.name;
        // Every character of the alphabet needs a positive width. The hex code in the message
        // names the missing one.
        for (wchar_t ch : alphabet) EXPECT_GT(font.CharWidth(ch), 0) << c.name << " lacks U+" << std::hex << int(ch);
        EXPECT_GT(font.CharWidth(L' '), 0) << c.name;
        // A no-break space must take exactly the width of an ordinary space.
        EXPECT_EQ(font.CharWidth(L'\u00A0'), font.CharWidth(L' ')) << c.name;
        EXPECT_GT(font.StringWidth(L"Qorlu 123 \u041F\u0440\u0438\u0432\u0435\u0442"), 0) << c.name;
        // More than 100 changed pixels shows the glyphs were actually drawn, not just measured.
        EXPECT_GT(DrawSample(font, L"Qorlu 123 \u041F\u0440\u0438\u0432\u0435\u0442").changed, 100) << c.name;
    }
}

// A face over at least one effect layer, the effects stacked below it, and
// kerning that the descriptor carried over from the typeface.
TEST_F(FontPack, LayersStackUnderTheFaceAndKern) {
    for (const FontCase& c : kFonts) {
        ImageFont font(Descriptor(c.name));
        const std::list<FontLayer>& layers = font.fontData->fontLayers;
        // The front layer is the face with baseOrder 0, and every later layer must have a negative
        // order, which puts it beneath the face.
        ASSERT_GE(layers.size(), 2u) << c.name;
        EXPECT_EQ(layers.front().baseOrder, 0) << c.name;
        for (auto layer = std::next(layers.begin()); layer != layers.end(); ++layer)
            EXPECT_LT(layer->baseOrder, 0) << c.name;
        EXPECT_LT(layers.front().GetKerning(L'A', L'V'), 0) << c.name;
        // With negative kerning, "AV" must come out narrower than the two widths plus the layer
        // spacing.
        EXPECT_LT(font.StringWidth(L"AV"), font.CharWidth(L'A') + font.CharWidth(L'V') + layers.front().spacing)
            << c.name;
    }
}

TEST_F(FontPack, FacesCarryTheirColours) {
    for (const FontCase& c : kFonts) {
        ImageFont font(Descriptor(c.name));
        // Round, solid glyphs give many bright face pixels to average.
        const Drawn d = DrawSample(font, L"OOOO 0000");
        switch (c.tint) {
            case Tint::Neutral:
                // Neutral means red and green each stay within 60 of blue on the 0 to 255 scale.
                EXPECT_LT(std::abs(d.red - d.blue), 60) << c.name;
                EXPECT_LT(std::abs(d.green - d.blue), 60) << c.name;
                break;
            case Tint::Green:
                EXPECT_GT(d.green, d.red + 30) << c.name;
                EXPECT_GT(d.green, d.blue + 30) << c.name;
                break;
            case Tint::Blue: EXPECT_GT(d.blue, d.red + 20) << c.name; break;
            case Tint::Gold:
                EXPECT_GT(d.red, d.blue + 40) << c.name;
                EXPECT_GT(d.green, d.blue) << c.name;
                break;
            case Tint::Violet:
                EXPECT_GT(d.blue, d.green) << c.name;
                EXPECT_GT(d.red, d.green) << c.name;
                break;
        }
    }
}

TEST_F(FontPack, FlatTagDropsTheShadowInkTheOutlineTooAndPointSizeScales) {
    ImageFont font(Descriptor("simplefont"));
    // Prepare builds activeLayers from the current tags, so it is called again after each tag
    // change.
    font.Prepare();
    const size_t withShadow = font.activeLayers.size();
    EXPECT_TRUE(font.AddTag("ink"));
    font.Prepare();
    // With ink, only the front layer, the face, remains.
    ASSERT_EQ(font.activeLayers.size(), 1u) << "ink on paper is the face alone";
    EXPECT_EQ(font.activeLayers[0].baseLayer, &font.fontData->fontLayers.front()) << "the face";
    EXPECT_TRUE(font.RemoveTag("ink"));
    EXPECT_TRUE(font.AddTag("flat"));
    font.Prepare();
    // flat removes exactly one layer from the untagged set. The flat tag stays on while the size
    // is checked below.
    EXPECT_EQ(font.activeLayers.size(), withShadow - 1);

    const int height = font.GetHeight();
    const int width = font.StringWidth(L"Qorlu");
    font.SetPointSize(font.GetDefaultPointSize() * 2);
    // Doubling the point size must roughly double the height, within 2, and the width, within 6.
    EXPECT_NEAR(font.GetHeight(), 2 * height, 2);
    EXPECT_NEAR(font.StringWidth(L"Qorlu"), 2 * width, 6);
    EXPECT_GT(DrawSample(font, L"Qorlu").changed, 100);
}

TEST_F(FontPack, TwoGenerationsGiveTheSameBytes) {
    // Gives the suite's context, folder and seed with a lambda that reruns GenerateFonts.
    ExpectSameBytesOnSecondGeneration(*context, folder, kFontSeed, [](const AssetContext& c) { GenerateFonts(c); });
}

}  // namespace
}  // namespace Qorlu
