// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs of a TrueType face rendered by FreeType at one pixel size, with
// the face's own kerning.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qorlu {

struct GlyphBitmap {
    uint32_t code = 0;
    int advance = 0;  // pen advance, whole pixels
    int left = 0;     // bitmap's left edge relative to the pen
    int top = 0;      // bitmap's top edge above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

class GlyphRasterizer {
public:
    // Ok() is false when the face file is missing or unreadable.
    GlyphRasterizer(const std::string& fontFile, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool Ok() const { return impl != nullptr; }
    bool HasGlyph(uint32_t code) const;
    // An empty bitmap with zero advance when the glyph cannot be rendered.
    GlyphBitmap Render(uint32_t code) const;
    // Adjustment of the pen between the two, whole pixels; 0 without kerning.
    int Kerning(uint32_t left, uint32_t right) const;
    // Distance between baselines the face recommends, and the height of
    // the face above the baseline, in pixels.
    int LineHeight() const;
    int Ascender() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;  // null when the face did not open
};

}  // namespace Qorlu
