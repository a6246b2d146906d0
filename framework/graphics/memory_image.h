// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image whose pixels live in memory as packed 0xAARRGGBB (straight, not
// premultiplied alpha), rows from the top. It is both a source and a
// destination: the software renderer's screen is a MemoryImage too.
//
// Every change to the pixels must end in BitsChanged() so that derived data
// (and a display backend's copy) is refreshed. The display hooks do nothing
// here; a backend image overrides them.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/image.h"

namespace Qorlu {

struct BlitCache;
class ScaledCopies;
class PlacedCopies;

class MemoryImage : public Image {
public:
    MemoryImage() = default;
    MemoryImage(const MemoryImage& other);
    MemoryImage& operator=(const MemoryImage& other);
    ~MemoryImage() override = default;

    MemoryImage* AsMemoryImage() override { return this; }

    // Display hooks: hand the pixels over, and the two conversions between
    // the memory pixels and the display's copy. The memory image has no
    // display copy, so these report false.
    virtual bool UploadToDisplay() { return false; }
    virtual bool ConvertToDisplayFormat() { return false; }
    virtual bool ConvertFromDisplayFormat() { return false; }
    // True when the display holds a copy from which the pixels can be rebuilt.
    virtual bool HasDisplayCopy() const { return false; }

    // Frees the memory pixels once the display holds a copy; remembered so
    // that ReInit purges again after a display reset.
    virtual void PurgeBits();
    // Drops data derived from the pixels (blit cache, stretched, turned and spun copies); images that
    // cache more override it.
    virtual void DeleteSoftwareBuffers();
    virtual void DeleteDisplayBuffers() {}
    virtual void DeleteExtraBuffers();
    virtual void ReInit();
    virtual void BitsChanged();
    // Recomputes hasTrans and hasAlpha from the alpha bytes unless forcedMode.
    virtual void CommitBits();
    virtual void DeleteNativeData() {}
    virtual void Clear();
    virtual void SetBits(const uint32_t* newBits, int newWidth, int newHeight, bool commit = true);
    // Size only; the pixels appear (transparent black) on the first GetBits.
    virtual void Create(int newWidth, int newHeight);
    // The pixel array, created or expanded from the palette on demand;
    // null for an image of no pixels.
    virtual uint32_t* GetBits();
    virtual void SetImageMode(bool trans, bool alpha);
    virtual void SetVolatile(bool value) { isVolatile = value; }
    // Converts to a 256-colour palette when at most 256 distinct colours are used.
    virtual bool Palletize();

    bool IsPalettized() const { return !colorIndices.empty(); }
    uint32_t GetPixel(int x, int y);  // 0 outside the image

    // Drawing into this image.
    bool PolyFill(const Point* vertices, int count, const Rect& clip, const Color& color, int drawMode, int tx,
                  int ty) override;
    void FillRect(const Rect& rect, const Color& color, int drawMode) override;
    void ClearRect(const Rect& rect) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
    void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
    void FillScanLines(const Span* spans, int count, const Color& color, int drawMode) override;
    void FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                   const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                   int coverHeight) override;
    void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override;
    void BltF(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
              int drawMode) override;
    void BltRotated(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                    int drawMode, double angle, float centerX, float centerY) override;
    void StretchBlt(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip, const Color& color,
                    int drawMode, bool fastStretch) override;
    void StretchBltSpun(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip, const Color& color,
                        int drawMode, double angle) override;
    void BltMatrix(Image* src, float x, float y, const Matrix3& matrix, const Rect& clip, const Color& color,
                   int drawMode, const Rect& srcRect, bool blend) override;
    void BltTrianglesTex(Image* src, const TriVertexTriangle* triangles, int count, const Rect& clip,
                         const Color& color, int drawMode, float tx, float ty, bool blend) override;
    void BltMirror(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override;
    void StretchBltMirror(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip, const Color& color,
                          int drawMode, bool fastStretch) override;

    std::vector<uint32_t> bits;  // width x height, or empty
    int bitsChangedCount = 0;
    std::vector<uint32_t> colorTable;   // 256 entries when palettised
    std::vector<uint8_t> colorIndices;  // width x height when palettised
    bool forcedMode = false;            // hasTrans and hasAlpha were set explicitly
    bool hasTrans = false;              // some pixel is not fully opaque
    bool hasAlpha = false;              // some pixel is partly transparent
    bool isVolatile = false;
    bool purgeBits = false;
    bool wantPalette = false;
    bool bitsChanged = false;

    // Derived from the pixels for straight blits (alpha runs, a colourised
    // copy); dropped by BitsChanged.
    std::shared_ptr<BlitCache> blitCache;
    // Nearest-texel stretches of small sprites, by size; dropped by
    // BitsChanged.
    std::shared_ptr<ScaledCopies> scaledCopies;
    // Turned copies for whole-pixel rotated draws, shifted ones for
    // sub-pixel draws and spun ones, at rounded angles, for sprites drawn
    // spun; dropped by BitsChanged.
    std::shared_ptr<PlacedCopies> turnedCopies;
    std::shared_ptr<PlacedCopies> shiftedCopies;
    std::shared_ptr<PlacedCopies> spunCopies;

private:
    // A rotated draw at whole pixels, from the source's turned copy (made
    // now when there is none); false when the draw is not one to keep.
    bool BltTurnedCopy(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                       int drawMode, double angle, float centerX, float centerY);
    // srcRect at (x, y), only what lies within clip.
    void BltWithin(Image* src, int x, int y, const Rect& srcRect, const Rect& clip, const Color& color, int drawMode);
    // A sub-pixel draw of a small picture from its copy shifted by the
    // position's fractions (made now when there is none); false when the
    // draw is not one to keep.
    bool BltShiftedCopy(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                        int drawMode);
};

// Process-wide table: saturatingAdd[a + b] = min(a + b, 255) for a, b in 0..255.
extern const uint8_t* const saturatingAddTable;

}  // namespace Qorlu
