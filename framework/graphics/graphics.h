// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing context. Carries the state (translation, scale, clip, colour, draw
// mode, colourising, font) and hands every primitive, translated and
// clipped, to the destination image, which does the pixel work.
//
// Coordinates given to Graphics are relative to the current translation; the
// clip rectangle is kept in destination pixels.

#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "framework/graphics/image.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/transform.h"
#include "framework/graphics/tri_vertex.h"

namespace Qorlu {

class Font;

struct WrappedLine {
    int start = 0;
    int count = 0;
    bool cutWord = false;  // the line ends inside a word too wide for it
};

struct GraphicsState {
    Image* destImage = nullptr;
    float transX = 0;
    float transY = 0;
    float scaleX = 1;
    float scaleY = 1;
    float scaleOrigX = 0;
    float scaleOrigY = 0;
    Rect clipRect;
    Color color = Color(0, 0, 0, 255);
    Font* font = nullptr;
    int drawMode = DRAWMODE_NORMAL;
    bool colorizeImages = false;
    bool fastStretch = false;
    bool writeColoredString = true;  // colour escapes in text are honoured
    bool linearBlend = false;
    bool is3D = false;  // the destination is drawn by a 3D device
};

enum Justify {
    JUSTIFY_CENTER = 0,
    JUSTIFY_RIGHT = 1,
    JUSTIFY_LEFT = -1,  // any value other than the two above aligns left
};

class Graphics : public GraphicsState {
public:
    // Without a destination, drawing lands in a shared dummy image (useful
    // for measuring text).
    explicit Graphics(Image* dest = nullptr);
    Graphics(const Graphics& other);
    Graphics& operator=(const Graphics& other);
    ~Graphics() = default;

    Graphics* Create() const;  // heap copy, freed by the caller

    void PushState();
    void PopState();

    Image* GetDestImage() const { return destImage; }
    void SetColor(const Color& c) { color = c; }
    const Color& GetColor() const { return color; }
    void SetFont(Font* f) { font = f; }
    Font* GetFont() const { return font; }
    void SetDrawMode(int mode) { drawMode = mode; }
    int GetDrawMode() const { return drawMode; }
    void SetColorizeImages(bool on) { colorizeImages = on; }
    bool GetColorizeImages() const { return colorizeImages; }
    void SetFastStretch(bool on) { fastStretch = on; }
    bool GetFastStretch() const { return fastStretch; }
    void SetLinearBlend(bool on) { linearBlend = on; }
    bool GetLinearBlend() const { return linearBlend; }
    void SetWriteColoredString(bool on) { writeColoredString = on; }
    bool GetWriteColoredString() const { return writeColoredString; }
    void SetScale(float sx, float sy, float originX, float originY);
    bool IsScaled() const { return scaleX != 1 || scaleY != 1; }

    void Translate(int dx, int dy);
    void TranslateF(float dx, float dy);

    // The clip becomes the rectangle (relative to the translation) cut to the
    // destination's bounds; the previous clip is discarded.
    void SetClipRect(int x, int y, int w, int h);
    void SetClipRect(const Rect& r) { SetClipRect(r.x, r.y, r.width, r.height); }
    // The clip becomes its overlap with the rectangle.
    void ClipRect(int x, int y, int w, int h);
    void ClipRect(const Rect& r) { ClipRect(r.x, r.y, r.width, r.height); }
    // The clip rectangle in current (translated) coordinates.
    Rect GetClipRect() const;

    // Shapes in the state colour and draw mode; nothing when the colour's
    // alpha is 0.
    void FillRect(int x, int y, int w, int h);
    void FillRect(const Rect& r) { FillRect(r.x, r.y, r.width, r.height); }
    void DrawRect(int x, int y, int w, int h);  // outline of w + 1 by h + 1 pixels
    void DrawRect(const Rect& r) { DrawRect(r.x, r.y, r.width, r.height); }
    void ClearRect(int x, int y, int w, int h);  // transparent black
    void ClearRect(const Rect& r) { ClearRect(r.x, r.y, r.width, r.height); }
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawLineAA(int x1, int y1, int x2, int y2);
    // Polygon (any winding, even-odd rule) filled in the state colour.
    void PolyFill(const Point* vertices, int count);
    void FillScanLines(const Span* spans, int count);
    void FillScanLinesWithCoverage(const Span* spans, int count, const uint8_t* coverage, int coverX, int coverY,
                                   int coverWidth, int coverHeight);

    // Text through the font; y is the baseline. Nothing without a font.
    void DrawString(const std::wstring& text, int x, int y);
    void DrawString(const std::wstring& text, float x, float y);

    // Images: the colour is the state colour when colorizeImages is on, else
    // opaque white.
    void DrawImage(Image* img, int x, int y);
    void DrawImage(Image* img, int x, int y, const Rect& srcRect);
    void DrawImage(Image* img, int x, int y, int w, int h);
    void DrawImage(Image* img, const Rect& destRect, const Rect& srcRect);
    void DrawImageCel(Image* img, int x, int y, int cel);
    void DrawImageCel(Image* img, int x, int y, int col, int row);
    void DrawImageMirror(Image* img, int x, int y, const Rect& srcRect);
    void DrawImageMirror(Image* img, const Rect& destRect, const Rect& srcRect, bool mirror = true);
    void DrawImageF(Image* img, float x, float y);
    void DrawImageF(Image* img, float x, float y, const Rect& srcRect);
    // Turned by angle radians (counter-clockwise on screen) about the middle
    // of srcRect, or about (centerX, centerY) of it; null srcRect = whole image.
    void DrawImageRotated(Image* img, int x, int y, double angle, const Rect* srcRect = nullptr);
    void DrawImageRotated(Image* img, int x, int y, double angle, int centerX, int centerY,
                          const Rect* srcRect = nullptr);
    void DrawImageRotatedF(Image* img, float x, float y, double angle, const Rect* srcRect = nullptr);
    void DrawImageRotatedF(Image* img, float x, float y, double angle, float centerX, float centerY,
                           const Rect* srcRect = nullptr);
    void DrawImageMatrix(Image* img, const Matrix3& matrix, float x, float y);
    void DrawImageMatrix(Image* img, const Matrix3& matrix, const Rect& srcRect, float x, float y);
    // Places the centre of srcRect (default the whole image) at (x, y) after
    // the transform.
    void DrawImageTransform(Image* img, const Transform& transform, float x, float y);
    void DrawImageTransform(Image* img, const Transform& transform, const Rect& srcRect, float x, float y);
    void DrawImageTransformF(Image* img, const Transform& transform, float x, float y);
    void DrawImageTransformF(Image* img, const Transform& transform, const Rect& srcRect, float x, float y);
    // A small sprite (a particle) centred on (x, y), scaled and turned by
    // angle radians about its middle, as cheaply as the destination allows:
    // software lands it at whole pixels by the nearest texel of a copy
    // turned to the nearest 64th of a turn, a 3D device draws it exactly.
    // Hundreds a frame look the same either way.
    void DrawImageSpun(Image* img, float x, float y, float scale, double angle);
    void DrawTriangleTex(Image* img, const TriVertex& a, const TriVertex& b, const TriVertex& c);
    void DrawTrianglesTex(Image* img, const TriVertexTriangle* triangles, int count);
    // Nine-part box: corners kept, edges and centre repeated to fill destRect.
    void DrawImageBox(const Rect& destRect, const Rect& srcRect, Image* img);
    void DrawImageBox(Image* img, const Rect& destRect);

    // One line of text with colour escapes ("^RRGGBB^", "^oldclr^", "^^").
    // justify: JUSTIFY_CENTER or JUSTIFY_RIGHT within width, else left.
    // oldColor: packed colour for "^oldclr^"; -1 = the current colour, and a
    // packed value whose alpha byte is 0 stands for an opaque colour.
    // Returns the width in pixels.
    int WriteString(const std::wstring& text, int x, int y, int width = -1, int justify = JUSTIFY_CENTER,
                    bool draw = true, int offset = 0, int length = -1, int oldColor = -1);
    // Wraps text into rect (first baseline at rect.y + ascent - ascent
    // padding). lineSpacing -1 = the font's. Returns the height used and the
    // widest line in *maxWidth (when given, only ever raised).
    int WriteWordWrapped(const Rect& rect, const std::wstring& text, int lineSpacing = -1, int justify = JUSTIFY_LEFT,
                         int* maxWidth = nullptr);
    int GetWordWrappedHeight(int width, const std::wstring& text, int lineSpacing = -1);
    // The lines WriteWordWrapped makes of text in the current font, as
    // spans of it; a word wider than `width` is cut where it fills a line.
    std::vector<WrappedLine> WordWrapLines(int width, const std::wstring& text) const;

private:
    Color ImageColor() const { return colorizeImages ? color : Color::White; }
    int ToDestX(int x) const;
    int ToDestY(int y) const;
    void DrawTransformed(Image* img, const Transform& t, const Rect& srcRect, float x, float y, bool subPixel);
    int WrapText(const Rect& rect, const std::wstring& text, int lineSpacing, int justify, int* maxWidth, bool draw);

    std::vector<GraphicsState> stateStack;
};

}  // namespace Qorlu
