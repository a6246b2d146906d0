// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/fonts/glyph_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Qorlu {

namespace {

// FreeType positions are 26.6 fixed point. Adding half a pixel (32) before the shift rounds to the
// nearest pixel, so 672 (10.5) becomes 11.
int RoundPixels(FT_Pos value26_6) { return int((value26_6 + 32) >> 6); }

}  // namespace

struct GlyphRasterizer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face is released before the library that created it.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// opened moves into impl only after the library starts, the face opens and the pixel size is set.
// An early return destroys it, freeing what was acquired, and Ok() stays false.
GlyphRasterizer::GlyphRasterizer(const std::string& fontFile, int pixelSize) {
    auto opened = std::make_unique<Impl>();
    if (FT_Init_FreeType(&opened->library) != 0) return;
    if (FT_New_Face(opened->library, fontFile.c_str(), 0, &opened->face) != 0) {
        // Set to null so that ~Impl does not pass the handle of a failed open to FT_Done_Face.
        opened->face = nullptr;
        return;
    }
    if (FT_Set_Pixel_Sizes(opened->face, 0, FT_UInt(pixelSize)) != 0) return;
    impl = std::move(opened);
}

GlyphRasterizer::~GlyphRasterizer() = default;

// Glyph index 0 means the face has no glyph for the code.
bool GlyphRasterizer::HasGlyph(uint32_t code) const { return impl && FT_Get_Char_Index(impl->face, code) != 0; }

GlyphBitmap GlyphRasterizer::Render(uint32_t code) const {
    GlyphBitmap glyph;
    glyph.code = code;
    if (!HasGlyph(code)) return glyph;
    // Light hinting keeps the stems sharp at small sizes without
    // distorting the shapes or the advances.
    if (FT_Load_Char(impl->face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    const FT_GlyphSlot slot = impl->face->glyph;
    glyph.advance = RoundPixels(slot->advance.x);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Only 8-bit grey bitmaps are copied. Other modes keep the metrics but no coverage, so the
    // atlas gives them no cell.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        // Rows lie pitch bytes apart, which may be more than the width.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = row[x];
    }
    return glyph;
}

int GlyphRasterizer::Kerning(uint32_t left, uint32_t right) const {
    if (!impl || !FT_HAS_KERNING(impl->face)) return 0;
    FT_Vector delta{};
    const FT_UInt a = FT_Get_Char_Index(impl->face, left);
    const FT_UInt b = FT_Get_Char_Index(impl->face, right);
    if (a == 0 || b == 0 || FT_Get_Kerning(impl->face, a, b, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return RoundPixels(delta.x);
}

int GlyphRasterizer::LineHeight() const { return impl ? RoundPixels(impl->face->size->metrics.height) : 0; }

int GlyphRasterizer::Ascender() const { return impl ? RoundPixels(impl->face->size->metrics.ascender) : 0; }

}  // namespace Qorlu
