// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/fonts/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "framework/util/codepage.h"
#include "tools/assetgen/fonts/font_descriptor.h"
#include "tools/assetgen/fonts/font_styles.h"
#include "tools/assetgen/fonts/glyph_atlas.h"
#include "tools/assetgen/fonts/glyph_rasterizer.h"

namespace Qorlu {

namespace {

// Passed as maxWidth to GlyphAtlas. A row breaks before a cell would pass 512 pixels, but a single
// wider cell still gets a row of its own, so the picture can end up wider.
constexpr int kAtlasWidth = 512;

// Latin with the Western European letters, Russian, and the typographic
// marks game texts use. The space has no picture, only an advance.
std::vector<uint32_t> CharacterSet() {
    // Codes go in ascending order with no repeats: 94 printable ASCII, 94 from U+00A1 to U+00FF
    // without the soft hyphen, U+0401 and U+0451 around the 64 letters of U+0410 to U+044F, and
    // eleven marks, 265 in all.
    std::vector<uint32_t> codes;
    for (uint32_t c = 0x21; c <= 0x7E; ++c) codes.push_back(c);
    for (uint32_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) codes.push_back(c);  // the soft hyphen is never drawn
    codes.push_back(0x401);
    for (uint32_t c = 0x410; c <= 0x44F; ++c) codes.push_back(c);
    codes.push_back(0x451);
    for (uint32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x2116, 0x2122})
        codes.push_back(c);
    return codes;
}

// The standard set and every further character a translation uses. A
// character the face lacks would be drawn as nothing: the run fails and
// names each one.
std::vector<uint32_t> CodesToRender(const AssetContext& ctx, const GlyphSet& set, const GlyphRasterizer& face) {
    // Standard codes the face lacks are not checked here; RenderGlyphSet skips them through
    // HasGlyph without a failure. Only translation characters are reported, and repeats are kept
    // once by the linear search.
    std::vector<uint32_t> codes = CharacterSet();
    std::string lacking;
    for (const char32_t c : ctx.TextCharacters()) {
        if (c == U' ') continue;  // an advance, never a picture
        if (face.HasGlyph(c)) {
            if (std::find(codes.begin(), codes.end(), uint32_t(c)) == codes.end()) codes.push_back(c);
            continue;
        }
        // Each lacking character adds " U+XXXX " (at least four hex digits) and then the character
        // in UTF-8. It stays out of the list, and the set still renders.
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X ", unsigned(c));
        lacking += code + WideToUtf8(std::wstring(1, wchar_t(c)));
    }
    // One failure per set, filed under its face picture, names every lacking character at once.
    if (!lacking.empty())
        ctx.RecordFailure(
            "fonts/" + set.name + "_face.png",
            "the face " + set.faceFile + " has no glyph for these characters of the translations:" + lacking);
    // Translation extras were appended at the end. Sorting puts them among their neighbours, since
    // GlyphAtlas packs cells in this order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Letters and the punctuation that meets them: the pairs worth kerning.
std::vector<uint32_t> KerningCandidates() {
    std::vector<uint32_t> codes;
    for (uint32_t c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
    for (uint32_t c = 'a'; c <= 'z'; ++c) codes.push_back(c);
    for (uint32_t c = 0x410; c <= 0x44F; ++c) codes.push_back(c);
    for (uint32_t c : {uint32_t('.'), uint32_t(','), uint32_t('-'), uint32_t('\''), uint32_t('"'), 0x401u, 0x451u})
        codes.push_back(c);
    return codes;
}

// The pairs that look loosest without kerning, in both alphabets. Faces
// without a kerning table, and small sizes that round the face's values
// away, still get a pixel for them.
constexpr const wchar_t* kHandPairs[] = {
    L"AV", L"AW", L"AY", L"AT",           L"LT",           L"LV",           L"LY",           L"TA",          L"Ta",
    L"Te", L"To", L"Ty", L"VA",           L"Va",           L"Ve",           L"Vo",           L"WA",          L"Wa",
    L"YA", L"Ya", L"Yo", L"\u0413\u0430", L"\u0413\u043E", L"\u0422\u0430", L"\u0422\u043E", L"\u0423\u0430"};

// Face pairs come first, each non-zero value clamped to -128..127. A hand pair is added only when
// the face gave no non-zero value for it, so the face's value wins. The hand offset is at least
// one pixel: sizes 12 and 15 give -1, and 24 gives -2.
std::vector<KerningPair> Kerning(const GlyphRasterizer& face, int pixelSize) {
    std::vector<KerningPair> pairs;
    const std::vector<uint32_t> codes = KerningCandidates();
    for (uint32_t first : codes)
        for (uint32_t second : codes)
            if (const int offset = face.Kerning(first, second); offset != 0)
                pairs.push_back({wchar_t(first), wchar_t(second), std::clamp(offset, -128, 127)});
    const int handOffset = -std::max(1, pixelSize / 12);
    for (const wchar_t* hand : kHandPairs) {
        const bool known = std::any_of(pairs.begin(), pairs.end(), [hand](const KerningPair& p) {
            return p.first == hand[0] && p.second == hand[1];
        });
        if (!known) pairs.push_back({hand[0], hand[1], handOffset});
    }
    return pairs;
}

struct RenderedSet {
    GlyphAtlas atlas;
    int spaceAdvance = 0;
    int lineHeight = 0;
    int ascender = 0;
    int capHeight = 0;
    std::vector<KerningPair> kerning;
};

// One grey per picture row, running from shadeTop at a cell's first row to shadeBottom at its
// last, repeated in every atlas row. With cell height 21 and 1.0 to 0.82, cell row 10 gives t =
// 0.5 and grey 0.91. The max keeps a one-pixel cell from dividing by zero.
std::vector<float> FaceShading(const GlyphSet& set, const GlyphAtlas& atlas) {
    std::vector<float> shade(size_t(atlas.Height()));
    for (int y = 0; y < atlas.Height(); ++y) {
        const float t = float(y % atlas.CellHeight()) / float(std::max(1, atlas.CellHeight() - 1));
        shade[size_t(y)] = set.shadeTop + (set.shadeBottom - set.shadeTop) * t;
    }
    return shade;
}

// Without a shade the picture is white, so only the face layer carries the bevel. A shade needs
// one value per picture row.
bool WritePicture(const AssetContext& ctx, const GlyphSet& set, const char* layer, const GlyphAtlas& atlas,
                  const std::vector<float>& coverage, const std::vector<float>& shade = {}) {
    const std::vector<uint32_t> bits = MaskPicture(coverage, shade);
    return ctx.WritePng("fonts/" + set.name + "_" + layer + ".png", bits.data(), atlas.Width(), atlas.Height());
}

// Renders the glyphs of a set and writes its layer pictures; false when
// the face cannot be opened.
bool RenderGlyphSet(const AssetContext& ctx, const GlyphSet& set, std::map<std::string, RenderedSet>& rendered) {
    const std::string facePath = std::string(kDejaVuFolder) + set.faceFile;
    const GlyphRasterizer face(facePath, set.pixelSize);
    // No RenderedSet is stored for this set, so each style drawing from it later fails in
    // GenerateFonts.
    if (!face.Ok()) {
        ctx.RecordFailure("fonts/" + set.name + "_face.png", "cannot open the font face " + facePath);
        return false;
    }
    std::vector<GlyphBitmap> glyphs;
    for (uint32_t code : CodesToRender(ctx, set, face))
        if (face.HasGlyph(code)) glyphs.push_back(face.Render(code));

    // simplefont_big: 2 + 2 + 1 = 5. snowFont: ceil(1.2) = 2, plus 3, plus 1 = 6.
    const int margin = int(std::ceil(set.outline)) + std::max({set.shadowBlur, set.glowBlur, 0}) + 1;
    // Initialisers follow RenderedSet's field order. The space gives only an advance, since it has
    // no ink and so no cell. capHeight is the rendered H's top above the baseline, or 0 if H
    // cannot be rendered.
    RenderedSet out{GlyphAtlas(glyphs, margin, kAtlasWidth),
                    face.Render(' ').advance,
                    face.LineHeight(),
                    face.Ascender(),
                    face.Render('H').top,
                    Kerning(face, set.pixelSize)};
    const GlyphAtlas& atlas = out.atlas;
    const int w = atlas.Width(), h = atlas.Height();

    WritePicture(ctx, set, "face", atlas, atlas.Coverage(), FaceShading(set, atlas));
    // Shadow and glow grow from this coverage, so they follow the outline when there is one and
    // the bare ink when there is not.
    const std::vector<float> outline =
        set.outline > 0.0f ? Dilate(atlas.Coverage(), w, h, set.outline) : atlas.Coverage();
    if (set.outline > 0.0f) WritePicture(ctx, set, "outline", atlas, outline);
    // A shadow blur of 0 still writes an unblurred copy of the outline, because Blur returns its
    // input for radius 0; only -1 leaves the layer out.
    if (set.shadowBlur >= 0) WritePicture(ctx, set, "shadow", atlas, Blur(outline, w, h, set.shadowBlur));
    if (set.glowBlur > 0)
        WritePicture(ctx, set, "glow", atlas, Blur(Dilate(outline, w, h, float(set.glowBlur)), w, h, set.glowBlur));
    // emplace keeps an existing entry, so when two sets share a name, styles get the first one
    // rendered.
    rendered.emplace(set.name, std::move(out));
    return true;
}

}  // namespace

void GenerateFonts(const AssetContext& ctx) { GenerateFonts(ctx, GlyphSets(), FontStyles()); }

void GenerateFonts(const AssetContext& ctx, const std::vector<GlyphSet>& sets, const std::vector<FontStyle>& styles) {
    std::map<std::string, RenderedSet> rendered;
    // Every set is rendered before any descriptor; a failing set has already recorded its failure.
    for (const GlyphSet& set : sets) RenderGlyphSet(ctx, set, rendered);

    for (const FontStyle& style : styles) {
        const auto set =
            std::find_if(sets.begin(), sets.end(), [&](const GlyphSet& s) { return s.name == style.glyphSet; });
        const auto found = rendered.find(style.glyphSet);
        // A style whose set name matches nothing, or whose face did not open, gets a failure and
        // no descriptor.
        if (set == sets.end() || found == rendered.end()) {
            ctx.RecordFailure("fonts/" + style.name + ".txt", "no glyph pictures for its set " + style.glyphSet);
            continue;
        }
        DescriptorInput input;
        input.style = &style;
        input.glyphs = &*set;
        input.atlas = &found->second.atlas;
        input.spaceAdvance = found->second.spaceAdvance;
        input.lineHeight = found->second.lineHeight;
        input.ascender = found->second.ascender;
        input.capHeight = found->second.capHeight;
        input.kerning = found->second.kerning;
        const std::vector<uint8_t> bytes = DescriptorBytes(DescriptorText(input));
        ctx.WriteFile("fonts/" + style.name + ".txt", bytes.data(), bytes.size());
    }
}

}  // namespace Qorlu
