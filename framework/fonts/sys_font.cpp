// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/sys_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "framework/fonts/font_face_lookup.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

namespace {

// A font whose size works out above this many pixels, or at zero or less, keeps no renderer, so it
// measures 0 and draws nothing.
constexpr int kMaxPixelSize = 1024;
// When the cache reaches this many glyphs it is emptied whole rather than trimmed.
constexpr size_t kMaxCachedGlyphs = 2048;

// Rounds a 26.6 fixed-point value up to whole pixels: 64 gives 1, 65 gives (65+63)>>6 = 2, and 0
// stays 0.
int CeilPixels(FT_Pos value26_6) { return int((value26_6 + 63) >> 6); }

}  // namespace

// One FreeType library per font: FreeType handles are not shared between
// threads, and a font belongs to one thread at a time.
struct SysFont::Renderer {
    struct Glyph {
        int left = 0;  // from the pen
        int top = 0;   // above the baseline
        int width = 0;
        int rows = 0;
        int advance = 0;
        std::vector<uint8_t> coverage;  // width x rows
    };

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool embolden = false;  // the face has no bold of its own
    // Keyed by character code. A reference from GetGlyph stays usable only until the next call
    // that misses a full cache, because that call clears it.
    std::unordered_map<uint32_t, Glyph> cache;

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    const Glyph& GetGlyph(uint32_t code) {
        auto it = cache.find(code);
        if (it != cache.end()) return it->second;
        // The clear happens before the new glyph is built, so the cache never holds more than
        // kMaxCachedGlyphs entries.
        if (cache.size() >= kMaxCachedGlyphs) cache.clear();
        Glyph glyph;
        // A character that fails to load is still cached, as an empty glyph with zero advance. It
        // then measures 0 and is not loaded again.
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0) {
            FT_GlyphSlot slot = face->glyph;
            // Emboldening runs before the advance is read, so the widened glyph also advances
            // further.
            if (embolden) FT_GlyphSlot_Embolden(slot);
            // The advance is rounded to the nearest pixel: 600 (9.375 px) becomes (600+32)>>6 = 9.
            glyph.advance = int((slot->advance.x + 32) >> 6);
            // Only 8-bit gray bitmaps are copied. Any other result keeps the advance but gets no
            // coverage.
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const FT_Bitmap& bitmap = slot->bitmap;
                glyph.left = slot->bitmap_left;
                glyph.top = slot->bitmap_top;
                glyph.width = int(bitmap.width);
                glyph.rows = int(bitmap.rows);
                glyph.coverage.resize(size_t(glyph.width) * glyph.rows);
                for (int y = 0; y < glyph.rows; ++y) {
                    // A negative pitch means FreeType stored the rows bottom-up, so they are read
                    // in reverse to keep coverage top-down.
                    const unsigned char* row = bitmap.pitch >= 0
                                                   ? bitmap.buffer + size_t(y) * bitmap.pitch
                                                   : bitmap.buffer + size_t(glyph.rows - 1 - y) * -bitmap.pitch;
                    std::copy(row, row + glyph.width, glyph.coverage.begin() + size_t(y) * glyph.width);
                }
            }
        }
        return cache.emplace(code, std::move(glyph)).first->second;
    }
};

// Coverage of a string within a window; x and y are relative to the pen's
// start and the text's top line.
struct SysFont::TextCoverage {
    Rect area;
    std::vector<uint8_t> alpha;  // area.width x area.height
};

// This form always uses the ANSI character set and the default DPI.
SysFont::SysFont(const std::string& faceName, int pointSize, bool bold, bool italic, bool underline)
    : SysFont(Description{faceName, pointSize, bold, italic, underline, kAnsiCharSet, kDefaultDpi}) {}

std::unique_ptr<SysFont> SysFont::ForScreen(const std::string& faceName, int pointSize, int charSet) {
    return std::make_unique<SysFont>(Description{faceName, pointSize, false, false, false, charSet, kScreenDpi});
}

SysFont::SysFont(const Description& desc) : description(desc) {
    // Points become pixels at the description's DPI: 12 pt at 96 dpi gives lround(12*96/72) = 16.
    pixelSize = int(std::lround(double(desc.pointSize) * desc.dpi / 72.0));
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return;
    std::optional<FontFaceFile> file = FindFontFace(desc.faceName, desc.bold, desc.italic);
    if (!file) return;

    auto r = std::make_unique<Renderer>();
    if (FT_Init_FreeType(&r->library) != 0) return;
    if (FT_New_Face(r->library, file->path.c_str(), file->index, &r->face) != 0) return;
    // The pixel size is the height of the characters (the em), not of the cell.
    if (FT_Set_Pixel_Sizes(r->face, 0, FT_UInt(pixelSize)) != 0) return;
    // Bold is synthesised only when it was asked for and the face file found is not already bold.
    r->embolden = desc.bold && !file->bold;
    if (desc.italic && !file->italic) {
        // FT_Matrix is 16.16 fixed point, so 0x10000 is 1.0. The off-diagonal entry slants x by
        // about 0.21 per unit of y.
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
        FT_Set_Transform(r->face, &shear, nullptr);
    }
    const FT_Size_Metrics& metrics = r->face->size->metrics;
    ascent = CeilPixels(metrics.ascender);
    // The descender is negative below the baseline, so it is negated before being added to the
    // ascent.
    height = ascent + CeilPixels(-metrics.descender);
    family = file->family;
    // The renderer is stored last, so any failed step above leaves it null; every drawing and
    // measuring path checks for that.
    renderer = std::move(r);
}

SysFont::~SysFont() = default;

// The copy rebuilds from the description, so it gets its own FreeType library and an empty glyph
// cache.
Font* SysFont::Duplicate() { return new SysFont(description); }

int SysFont::StringWidth(const std::wstring& text) {
    if (!renderer) return 0;
    int64_t width = 0;
    // Widths are plain sums of advances, with no kerning. They are summed in 64 bits and clamped
    // to INT32_MAX.
    for (wchar_t ch : text) width += renderer->GetGlyph(uint32_t(ch)).advance;
    return int(std::min<int64_t>(width, INT32_MAX));
}

// Expects a live renderer and alpha already sized to area. Overlapping glyphs keep the larger
// coverage instead of adding, so no cell goes past 255.
void SysFont::RenderCoverage(const std::wstring& text, TextCoverage& out) {
    std::fill(out.alpha.begin(), out.alpha.end(), 0);
    const Rect& area = out.area;
    auto plot = [&](int x, int y, uint8_t value) {
        if (!area.Contains(x, y)) return;
        uint8_t& cell = out.alpha[size_t(y - area.y) * area.width + (x - area.x)];
        cell = std::max(cell, value);
    };

    int64_t pen = 0;
    for (wchar_t ch : text) {
        // Stops once the pen has passed the window's right edge.
        if (pen > area.x + area.width) break;
        const Renderer::Glyph& glyph = renderer->GetGlyph(uint32_t(ch));
        const int64_t left = pen + glyph.left;
        const int top = ascent - glyph.top;
        // Glyphs lying entirely left of the window are skipped without plotting.
        if (left + glyph.width >= area.x) {
            for (int y = 0; y < glyph.rows; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    plot(int(left + x), top + y, glyph.coverage[size_t(y) * glyph.width + x]);
        }
        pen += glyph.advance;
    }

    if (description.underline) {
        FT_Face face = renderer->face;
        // Underline position and thickness are in font units. Scaling by y_scale gives 26.6
        // values, and dividing by 64 gives pixels.
        int position = int(std::lround(FT_MulFix(face->underline_position, face->size->metrics.y_scale) / 64.0));
        int thickness =
            std::max(1, int(std::lround(FT_MulFix(face->underline_thickness, face->size->metrics.y_scale) / 64.0)));
        int top = ascent - position - thickness / 2;
        // The underline runs from the pen start, or the window's left edge if that lies further
        // right, to the final pen position clipped to the window.
        int end = int(std::min<int64_t>(pen, area.x + area.width));
        for (int y = top; y < top + thickness; ++y)
            for (int x = std::max(0, area.x); x < end; ++x) plot(x, y, 255);
    }
}

void SysFont::DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect& clip) {
    if (!g || !renderer || text.empty() || color.alpha <= 0) return;
    const Rect visible = g->clipRect.Intersection(clip);
    if (visible.IsEmpty()) return;

    // Only the part of the text that can show is rendered, with room for
    // the shadow and bold copies drawn up to two pixels right and one down.
    const int originX = int(std::floor(x + g->transX));
    const int originY = int(std::floor(y + g->transY)) - ascent;
    TextCoverage coverage;
    // Example: visible.x 100 and width 50 with originX 90 give area x 8 and width 52, so the
    // copies drawn 2 px right still fill the visible span.
    coverage.area = Rect(visible.x - originX - 2, visible.y - originY - 1, visible.width + 2, visible.height + 1);
    // Glyphs reach at most about an em beyond the advance box.
    const int64_t textWidth = int64_t(StringWidth(text)) + 2 * pixelSize;
    // Clipping to the text's likely bounds keeps the coverage buffer small for long or far-off
    // strings.
    coverage.area = coverage.area.Intersection(
        Rect(-pixelSize, -pixelSize, int(std::min<int64_t>(textWidth, INT32_MAX / 2)), height + 2 * pixelSize));
    if (coverage.area.IsEmpty()) return;
    coverage.alpha.resize(size_t(coverage.area.width) * coverage.area.height);
    RenderCoverage(text, coverage);

    MemoryImage stencil;
    stencil.Create(coverage.area.width, coverage.area.height);
    uint32_t* bits = stencil.GetBits();
    // The stencil is white with coverage as alpha, so colorized drawing tints it with whatever
    // colour is set.
    for (size_t i = 0; i < coverage.alpha.size(); ++i) bits[i] = (uint32_t(coverage.alpha[i]) << 24) | 0x00FFFFFF;
    stencil.BitsChanged();
    stencil.CommitBits();

    // The clip, colour and drawing modes changed below are restored by PopState.
    g->PushState();
    g->clipRect = visible;
    g->SetColorizeImages(true);
    g->SetDrawMode(DRAWMODE_NORMAL);
    auto drawAt = [&](int dx, int dy, const Color& c) {
        g->SetColor(c);
        g->DrawImage(&stencil, x + coverage.area.x + dx, y - ascent + coverage.area.y + dy);
    };
    // The shadow is black at the text's alpha and is drawn first, so the text covers it.
    if (drawShadow) {
        const Color shadow(0, 0, 0, color.alpha);
        drawAt(1, 1, shadow);
        if (simulateBold) drawAt(2, 1, shadow);
    }
    drawAt(0, 0, color);
    if (simulateBold) drawAt(1, 0, color);
    g->PopState();
}

void SysFont::DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                         const Rect& clip) {
    // Float positions are rounded to the nearest whole pixel before drawing.
    DrawString(g, int(std::lround(x)), int(std::lround(y)), text, color, clip);
}

}  // namespace Qorlu
