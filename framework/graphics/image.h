// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything that can be drawn from or into. The drawing primitives
// are virtual so that a destination does the pixel work; Graphics calls them
// with rectangles already translated and clipped. A plain Image holds no
// pixels and ignores every primitive.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/tri_vertex.h"

namespace Qorlu {

class MemoryImage;

enum DrawMode {
    DRAWMODE_NORMAL = 0,    // alpha blending
    DRAWMODE_ADDITIVE = 1,  // source x source alpha added, saturated per channel
};

// One horizontal run of pixels: row y, from x, width pixels.
struct Span {
    int y = 0;
    int x = 0;
    int width = 0;
};

struct AnimInfo {
    enum Type { AnimType_None = 0, AnimType_Once = 1, AnimType_PingPong = 2, AnimType_Loop = 3 };

    int animType = AnimType_None;
    int frameDelay = 1;  // milliseconds per cell
    int numCels = 1;
    std::vector<int> perFrameDelay;  // optional, milliseconds per frame
    std::vector<int> frameMap;       // optional, frame -> cell index
    int totalAnimTime = 0;

    void SetPerFrameDelay(int frame, int delay);
    // Fills the derived fields for cellCount cells; a positive beginDelay or
    // endDelay holds the first or last frame that long.
    void Compute(int cellCount, int beginDelay = 0, int endDelay = 0);
    // Frame shown after timeMs milliseconds (once stays on the last frame,
    // ping-pong and loop wrap).
    int GetPerFrameCel(int timeMs) const;
    // Cell index shown after timeMs milliseconds.
    int GetCel(int timeMs) const;
};

class Image {
public:
    Image() = default;
    Image(const Image& other);
    Image& operator=(const Image& other);
    virtual ~Image() = default;

    // The image as one whose pixels are in memory, or null: asked on every
    // draw of a sprite, where a dynamic_cast would cost a sizeable share.
    virtual MemoryImage* AsMemoryImage() { return nullptr; }

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetCelWidth() const { return numCols > 0 ? width / numCols : width; }
    int GetCelHeight() const { return numRows > 0 ? height / numRows : height; }
    // Cells are numbered row by row from the top-left.
    Rect GetCelRect(int cel) const;
    Rect GetCelRect(int col, int row) const;
    // Cell of the animation after timeMs milliseconds (0 without animInfo).
    int GetAnimCel(int timeMs) const;
    Rect GetAnimCelRect(int timeMs) const { return GetCelRect(GetAnimCel(timeMs)); }
    void CopyAttributes(const Image& from);  // rows, columns and animation

    // Drawing primitives, destination side.
    // Filled polygon (even-odd rule), vertices offset by (tx, ty); false
    // when the destination cannot fill polygons.
    virtual bool PolyFill(const Point* vertices, int count, const Rect& clip, const Color& color, int drawMode, int tx,
                          int ty);
    // Fills follow the fill rule whatever the draw mode (so do the scan
    // lines, which are one-pixel-high fills).
    virtual void FillRect(const Rect& rect, const Color& color, int drawMode);
    // Outline covering rect.width + 1 by rect.height + 1 pixels.
    virtual void DrawRect(const Rect& rect, const Color& color, int drawMode);
    virtual void ClearRect(const Rect& rect);
    virtual void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode);
    virtual void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode);
    virtual void FillScanLines(const Span* spans, int count, const Color& color, int drawMode);
    // coverage is a coverWidth x coverHeight map (one byte per pixel, 255 =
    // full) whose top-left lies at (coverX, coverY) in destination pixels;
    // pixels outside the map are not touched.
    virtual void FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                           const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                           int coverHeight);
    virtual void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode);
    virtual void BltF(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                      int drawMode);
    // Turns srcRect by angle radians about (centerX, centerY) of srcRect; that
    // point lands at (x + centerX, y + centerY).
    virtual void BltRotated(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                            int drawMode, double angle, float centerX, float centerY);
    virtual void StretchBlt(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip, const Color& color,
                            int drawMode, bool fastStretch);
    // srcRect stretched to destRect's size and turned by angle radians about
    // destRect's middle, by the nearest texel; the angle may be rounded.
    virtual void StretchBltSpun(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                const Color& color, int drawMode, double angle);
    // matrix maps srcRect, centred on its middle, and the result moves to (x, y).
    virtual void BltMatrix(Image* src, float x, float y, const Matrix3& matrix, const Rect& clip, const Color& color,
                           int drawMode, const Rect& srcRect, bool blend);
    virtual void BltTrianglesTex(Image* src, const TriVertexTriangle* triangles, int count, const Rect& clip,
                                 const Color& color, int drawMode, float tx, float ty, bool blend);
    // Destination column i shows source column srcRect.x + srcRect.width - 1 - i
    // (srcRect in the image's own, unmirrored coordinates).
    virtual void BltMirror(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode);
    virtual void StretchBltMirror(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                  const Color& color, int drawMode, bool fastStretch);

    bool drawn = false;  // set whenever the image is drawn from
    std::string filePath;
    int width = 0;
    int height = 0;
    int numRows = 1;
    int numCols = 1;
    std::unique_ptr<AnimInfo> animInfo;
};

}  // namespace Qorlu
