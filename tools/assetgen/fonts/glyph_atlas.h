// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs laid out in rows of equal-height cells on one picture, with the
// coverage maps from which a font's layer pictures (face, outline, shadow,
// glow) are made. Every cell shares the baseline and keeps a transparent
// margin around the ink, wide enough for the effects to stay inside it.

#include <cstdint>
#include <vector>

#include "tools/assetgen/fonts/glyph_rasterizer.h"

namespace Qorlu {

struct GlyphCell {
    uint32_t code = 0;
    int x = 0;  // left edge in the picture
    int width = 0;
    int offsetX = 0;  // cell's left edge relative to the pen
    int advance = 0;
};

struct AtlasRow {
    int y = 0;  // top edge in the picture
    std::vector<GlyphCell> cells;
};

class GlyphAtlas {
public:
    // Glyphs without ink (the space) get no cell; they only advance.
    GlyphAtlas(const std::vector<GlyphBitmap>& glyphs, int margin, int maxWidth);

    int Width() const { return width; }
    int Height() const { return height; }
    int CellHeight() const { return cellHeight; }
    int Baseline() const { return baseline; }  // from a cell's top
    int Margin() const { return margin; }
    const std::vector<AtlasRow>& Rows() const { return rows; }
    // Ink coverage 0..1 of every picture pixel, rows from the top.
    const std::vector<float>& Coverage() const { return coverage; }

private:
    int width = 0;
    int height = 0;
    int cellHeight = 0;
    int baseline = 0;
    int margin = 0;
    std::vector<AtlasRow> rows;
    std::vector<float> coverage;
};

// Coverage grown by `radius` pixels, with a soft edge: outlines.
std::vector<float> Dilate(const std::vector<float>& coverage, int width, int height, float radius);
// Coverage smoothed by two box passes of `radius`: shadows and glows.
std::vector<float> Blur(const std::vector<float>& coverage, int width, int height, int radius);

// A picture whose alpha is the coverage and whose colour is a grey level
// per picture row (white when rowShade is empty): the layer's colour
// multiply tints it when the font is drawn.
std::vector<uint32_t> MaskPicture(const std::vector<float>& coverage, const std::vector<float>& rowShade);

}  // namespace Qorlu
