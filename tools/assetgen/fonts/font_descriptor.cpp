// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/fonts/font_descriptor.h"

#include <algorithm>
#include <cstdio>

namespace Qorlu {

namespace {

// Turns a font's style, glyph set and atlas into a script of descriptor commands, then encodes
// that script as bytes. DescriptorText collects every line in a CommandText buffer: it first
// defines, for each atlas row, lists of characters, cells, advances and offsets. Then the Face
// layer maps those lists, and optional Outline, Shadow and Glow layers are copied from Face.
// DescriptorBytes turns the finished text into UTF-16 little-endian with a byte order mark. The
// three input pointers are dereferenced without checks, so each must be set.
std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring Number(int value) { return std::to_wstring(value); }

std::wstring Number(float value) {
    char text[32];
    // Three significant digits: 0.125f gives "0.125" and 1.5f gives "1.5", but 1234.0f gives
    // "1.23e+03".
    std::snprintf(text, sizeof text, "%.3g", double(value));
    return Widen(text);
}

// Written as four space-separated numbers in parentheses, e.g. (1 0.5 0 1).
std::wstring ColorList(const LayerColor& c) {
    return L"(" + Number(c.r) + L" " + Number(c.g) + L" " + Number(c.b) + L" " + Number(c.a) + L")";
}

// Take moves the buffer out, so it is called once, after the last line is added.
class CommandText {
public:
    void Comment(const std::string& text) { out += L"# " + Widen(text) + L"\n"; }
    void Blank() { out += L"\n"; }
    // Every command ends in a semicolon and a newline; comment lines carry neither.
    void Command(const std::wstring& text) { out += text + L";\n"; }
    std::wstring Take() { return std::move(out); }

private:
    std::wstring out;
};

// The commands that give a derived layer its own picture and colours; the
// cells, widths and kerning come from the face it is copied from.
void DerivedLayer(CommandText& text, const std::wstring& name, const std::string& picture, const LayerColor& mult,
                  int baseOrder) {
    // The copy takes whatever Face holds at this point, so this runs only after Face's widths,
    // offsets, image maps and kerning are set.
    text.Command(L"CreateLayerFrom " + name + L" Face");
    text.Command(L"LayerSetImage " + name + L" " + QuotedText(Widen(picture)));
    text.Command(L"LayerSetColorMult " + name + L" " + ColorList(mult));
    // Face has its own additive colour by now; zeroing it keeps that tint off the derived layer.
    text.Command(L"LayerSetColorAdd " + name + L" (0 0 0 0)");
    // The callers pass -1, -2 and -3, which stack outline, shadow and glow in that order under the
    // face.
    text.Command(L"LayerSetBaseOrder " + name + L" " + Number(baseOrder));
}

}  // namespace

std::wstring QuotedText(const std::wstring& text) {
    // Single quotes unless the text holds one, then double quotes. For example, a'b"c becomes
    // "a'b""c", and a lone backslash becomes '\\'.
    const wchar_t quote = text.find(L'\'') == std::wstring::npos ? L'\'' : L'"';
    std::wstring token(1, quote);
    for (wchar_t c : text) {
        if (c == L'\\') token += L'\\';  // a backslash escapes the next character
        if (c == quote) token += quote;  // a doubled quote stands for one
        token += c;
    }
    token += quote;
    return token;
}

std::wstring DescriptorText(const DescriptorInput& input) {
    const FontStyle& style = *input.style;
    const GlyphSet& glyphs = *input.glyphs;
    const GlyphAtlas& atlas = *input.atlas;
    CommandText text;

    text.Comment(style.purpose);
    text.Comment("Glyphs of " + glyphs.faceFile + " at " + std::to_string(glyphs.pixelSize) +
                 " px. The layers are cut from the same cells and share");
    text.Comment("widths and kerning; they differ in picture, colour and stacking order.");
    text.Blank();
    text.Command(L"SetDefaultPointSize " + Number(glyphs.pixelSize));
    text.Comment("A no-break space is drawn as a space.");
    text.Command(L"SetCharMap (" + QuotedText(L"\u00A0") + L") (' ')");
    text.Blank();

    text.Comment("One row of the pictures per list: characters, cells, advances and where each cell");
    text.Comment("starts relative to the pen. Cells reach above the ascent for accents and effects.");
    const std::vector<AtlasRow>& rows = atlas.Rows();
    // Every cell shares this vertical offset. With ascender 20 and baseline 24 it is -4, so each
    // cell starts 4 px above the pen's ascent.
    const int cellTop = input.ascender - atlas.Baseline();
    // No command sets a layer's height: it follows from the lowest cell
    // bottom, and the line spacing is brought back to the face's own.
    const int height = atlas.CellHeight() + cellTop;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::wstring n = Number(int(r));
        std::wstring chars, widths, advances, offsets;
        for (const GlyphCell& cell : rows[r].cells) {
            // The first entry opens the list with "("; the commands below append the closing ")".
            const wchar_t sep = chars.empty() ? L'(' : L' ';
            chars += sep + QuotedText(std::wstring(1, wchar_t(cell.code)));
            widths += sep + Number(cell.width);
            advances += sep + Number(cell.advance);
            offsets += sep + (L"(" + Number(cell.offsetX) + L" " + Number(cellTop) + L")");
        }
        text.Command(L"Define Chars" + n + L" " + chars + L")");
        // The row's top y and the shared cell height come first, followed by the row's cell
        // widths.
        text.Command(L"CreateHorzSpanRectList Cells" + n + L" (0 " + Number(rows[r].y) + L" 0 " +
                     Number(atlas.CellHeight()) + L") " + widths + L")");
        text.Command(L"Define Advances" + n + L" " + advances + L")");
        text.Command(L"Define Offsets" + n + L" " + offsets + L")");
    }
    if (!input.kerning.empty()) {
        std::wstring pairs, amounts;
        for (const KerningPair& pair : input.kerning) {
            const wchar_t sep = pairs.empty() ? L'(' : L' ';
            // Each pair is written as one two-character string.
            pairs += sep + QuotedText(std::wstring{pair.first, pair.second});
            amounts += sep + Number(pair.offset);
        }
        text.Command(L"Define KerningPairs " + pairs + L")");
        text.Command(L"Define KerningOffsets " + amounts + L")");
    }
    text.Blank();

    text.Comment("The face, lightly shaded from top to bottom and tinted by its colours.");
    text.Command(L"CreateLayer Face");
    text.Command(L"LayerSetImage Face " + QuotedText(Widen(glyphs.name + "_face.png")));
    // The layers scale with the font's point size (SetPointSize) from this one.
    text.Command(L"LayerSetPointSize Face " + Number(glyphs.pixelSize));
    text.Command(L"LayerSetAscent Face " + Number(input.ascender));
    // Clamped at 0 for faces whose cap height exceeds the ascender.
    text.Command(L"LayerSetAscentPadding Face " + Number(std::max(0, input.ascender - input.capHeight)));
    text.Command(L"LayerSetLineSpacingOffset Face " + Number(input.lineHeight - height));
    if (style.spacing != 0) text.Command(L"LayerSetSpacing Face " + Number(style.spacing));
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::wstring n = Number(int(r));
        // Offsets before the image map: the map derives the height from them.
        text.Command(L"LayerSetCharWidths Face Chars" + n + L" Advances" + n);
        text.Command(L"LayerSetCharOffsets Face Chars" + n + L" Offsets" + n);
        text.Command(L"LayerSetImageMap Face Chars" + n + L" Cells" + n);
    }
    // The space gets its advance here whether or not it has a cell of its own.
    text.Command(L"LayerSetCharWidths Face (' ') (" + Number(input.spaceAdvance) + L")");
    if (!input.kerning.empty()) text.Command(L"LayerSetKerningPairs Face KerningPairs KerningOffsets");
    text.Command(L"LayerSetColorMult Face " + ColorList(style.faceMult));
    text.Command(L"LayerSetColorAdd Face " + ColorList(style.faceAdd));

    // The outline needs a positive thickness, while a shadow blur of 0 still yields a shadow
    // layer; the glow needs a positive blur.
    if (glyphs.outline > 0.0f) {
        text.Blank();
        text.Comment("A dark outline under every face glyph of the string keeps light text readable on any backdrop;");
        text.Comment("text drawn with the tag Ink (dark letters on paper) leaves it out.");
        DerivedLayer(text, L"Outline", glyphs.name + "_outline.png", style.outlineMult, -1);
        text.Command(L"LayerExcludeTags Outline ('Ink')");
    }
    if (glyphs.shadowBlur >= 0) {
        text.Blank();
        text.Comment("A soft drop shadow under everything else; text drawn with the tag Flat or Ink leaves it out.");
        DerivedLayer(text, L"Shadow", glyphs.name + "_shadow.png", style.shadowMult, -2);
        text.Command(L"LayerSetOffset Shadow (" + Number(style.shadowX) + L" " + Number(style.shadowY) + L")");
        text.Command(L"LayerExcludeTags Shadow ('Flat' 'Ink')");
    }
    if (glyphs.glowBlur > 0) {
        text.Blank();
        text.Comment("A glow added onto the backdrop before the glyphs are drawn over it.");
        DerivedLayer(text, L"Glow", glyphs.name + "_glow.png", style.glowMult, -3);
        text.Command(L"LayerSetDrawMode Glow 1");
    }
    return text.Take();
}

std::vector<uint8_t> DescriptorBytes(const std::wstring& text) {
    // FF FE marks UTF-16 little-endian; each unit is pushed low byte first.
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    bytes.reserve(2 + 2 * text.size());
    for (wchar_t c : text) {
        // Where wchar_t holds values above 0xFFFF they become '?' rather than surrogate pairs, so
        // each character always takes exactly two bytes.
        const uint32_t unit = uint32_t(c) > 0xFFFF ? uint32_t(L'?') : uint32_t(c);
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

}  // namespace Qorlu
