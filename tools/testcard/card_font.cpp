// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/testcard/card_font.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"

namespace Qorlu::testcard {

namespace {

constexpr int kPad = 2;  // room for the outline around every glyph
// Printable ASCII, 32 to 126, which is 95 characters. Every per-character vector is indexed by ch
// - kFirstChar.
constexpr wchar_t kFirstChar = 32;
constexpr wchar_t kLastChar = 126;

struct Kerning {
    const char* pair;
    int offset;
};
// Written into the descriptor verbatim inside single quotes, so no pair may contain a quote or a
// backslash.
constexpr Kerning kKerning[] = {{"AV", -3}, {"VA", -3}, {"AW", -2}, {"WA", -2}, {"AY", -3}, {"YA", -3},
                                {"AT", -2}, {"TA", -2}, {"To", -3}, {"Te", -3}, {"Ta", -3}, {"Yo", -3},
                                {"LT", -3}, {"Wa", -2}, {"Av", -1}, {"r.", -2}, {"P.", -3}, {"F.", -3}};

// Wraps one character in single quotes, putting a backslash before a quote or a backslash. The
// narrowing char(ch) holds because only 32 to 126 are passed.
std::string Quoted(wchar_t ch) {
    std::string text = "'";
    if (ch == L'\'' || ch == L'\\') text += '\\';
    text += char(ch);
    return text + "'";
}

// Alpha grown by up to kPad pixels (a round pen), cell by cell so that no
// glyph's outline reaches into its neighbour.
void GrowOutline(MemoryImage& face, MemoryImage& outline, const std::vector<int>& cellX,
                 const std::vector<int>& cellWidth) {
    const int w = face.GetWidth();
    const int h = face.GetHeight();
    const uint32_t* src = face.GetBits();
    uint32_t* dst = outline.GetBits();
    for (size_t cell = 0; cell < cellX.size(); ++cell) {
        const int x0 = cellX[cell];
        const int x1 = x0 + cellWidth[cell];
        for (int y = 0; y < h; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Takes the highest face alpha within a rounded pen: offsets with dx² + dy² ≤ 5.
                // That admits (±1, ±2) and (±2, ±1) but not (±2, ±2), 21 offsets in all. Samples
                // outside the pixel's own cell are skipped.
                uint32_t best = 0;
                for (int dy = -kPad; dy <= kPad; ++dy)
                    for (int dx = -kPad; dx <= kPad; ++dx) {
                        int sx = x + dx;
                        int sy = y + dy;
                        if (dx * dx + dy * dy > kPad * kPad + 1 || sx < x0 || sx >= x1 || sy < 0 || sy >= h) continue;
                        best = std::max(best, src[sy * w + sx] >> 24);
                    }
                // RGB is white, so the Outline layer's colour multiplier alone sets the colour.
                dst[y * w + x] = (best << 24) | 0xFFFFFF;
            }
        }
    }
    outline.BitsChanged();
    outline.CommitBits();
}

}  // namespace

std::string WriteCardFont(const std::string& folder, const std::string& faceName, int pointSize) {
    // The third argument asks for bold. A height of 0 or less is taken to mean the font could not
    // be made, and the function returns an empty string.
    SysFont font(faceName, pointSize, true);
    if (font.GetHeight() <= 0) return std::string();
    const int ascent = font.GetAscent();
    // kPad above and below each glyph. The baseline sits at kPad + ascent within every cell.
    const int cellHeight = font.GetHeight() + 2 * kPad;

    std::vector<int> cellX;
    std::vector<int> cellWidth;
    std::vector<int> advance;
    int atlasWidth = 0;
    for (wchar_t ch = kFirstChar; ch <= kLastChar; ++ch) {
        advance.push_back(font.CharWidth(ch));
        cellX.push_back(atlasWidth);
        // Italic-free bold glyphs overhang their advance by a pixel or two.
        cellWidth.push_back(advance.back() + 2 * kPad + 2);
        atlasWidth += cellWidth.back();
    }

    MemoryImage face;
    face.Create(atlasWidth, cellHeight);
    face.Clear();
    Graphics g(&face);
    for (wchar_t ch = kFirstChar; ch <= kLastChar; ++ch) {
        size_t i = size_t(ch - kFirstChar);
        Rect cell(cellX[i], 0, cellWidth[i], cellHeight);
        // Clipping to the cell keeps any overhang from marking the next glyph's cell. The pen
        // starts kPad in from the cell's left edge.
        font.DrawString(&g, cell.x + kPad, kPad + ascent, std::wstring(1, ch), Color::White, cell);
    }
    // Text drawn over transparent pixels keeps the coverage as alpha; the
    // colour is made pure white again so that layer colours multiply cleanly.
    for (uint32_t& pixel : face.bits) pixel |= 0x00FFFFFF;
    face.BitsChanged();
    face.CommitBits();

    MemoryImage outline;
    outline.Create(atlasWidth, cellHeight);
    outline.Clear();
    GrowOutline(face, outline, cellX, cellWidth);

    // If the face PNG fails, the outline is not written. Either failure returns an empty string.
    if (!WritePng(folder + "/face.png", face) || !WritePng(folder + "/outline.png", outline)) return std::string();

    std::string chars, widths, cells, offsets, pairs, kerns;
    for (wchar_t ch = kFirstChar; ch <= kLastChar; ++ch) {
        size_t i = size_t(ch - kFirstChar);
        chars += Quoted(ch) + " ";
        widths += std::to_string(advance[i]) + " ";
        cells += std::to_string(cellWidth[i]) + " ";
        // Every character gets the same -kPad offset on both axes, matching the padding its glyph
        // was drawn with inside its cell.
        offsets += "(" + std::to_string(-kPad) + " " + std::to_string(-kPad) + ") ";
    }
    for (const Kerning& k : kKerning) {
        pairs += std::string("'") + k.pair + "' ";
        kerns += std::to_string(k.offset) + " ";
    }

    const std::string path = folder + "/card_font.txt";
    std::ofstream out(path, std::ios::binary);
    out << "# Rasterised by qorlu-testcard from " << font.GetFamily() << " Bold " << pointSize << " pt.\n"
        << "SetDefaultPointSize " << pointSize << ";\n"
        << "Define Chars (" << chars << ");\n"
        << "CreateHorzSpanRectList Cells (0 0 0 " << cellHeight << ") (" << cells << ");\n"
        << "CreateLayer Face;\n"
        << "LayerSetImage Face 'face.png';\n"
        << "LayerSetImageMap Face Chars Cells;\n"
        << "LayerSetCharWidths Face Chars (" << widths << ");\n"
        << "LayerSetCharOffsets Face Chars (" << offsets << ");\n"
        << "LayerSetAscent Face " << ascent << ";\n"
        << "LayerSetKerningPairs Face (" << pairs << ") (" << kerns << ");\n"
        << "CreateLayerFrom Outline Face;\n"
        << "LayerSetImage Outline 'outline.png';\n"
        << "LayerSetColorMult Outline (0.1 0.05 0 1);\n"
        << "LayerSetBaseOrder Outline -1;\n"
        << "CreateLayerFrom Shadow Outline;\n"
        << "LayerRequireTags Shadow ('shadow');\n"
        << "LayerSetOffset Shadow (3 3);\n"
        << "LayerSetColorMult Shadow (0 0 0 0.45);\n"
        << "LayerSetBaseOrder Shadow -2;\n";
    out.close();
    // The stream tests false if any write or the close failed. In that case the path is not
    // returned.
    return out ? path : std::string();
}

}  // namespace Qorlu::testcard
