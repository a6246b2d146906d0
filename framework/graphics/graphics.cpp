// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/font.h"
#include "framework/graphics/line_clip.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/round_half_away.h"
#include "framework/util/check.h"

namespace Qorlu {
namespace {

// Drawing without a destination lands here. It has no pixels, so the clip
// is always empty and nothing is written: safe to share between threads
// that only measure text.
Image* DummyImage() {
    // A function-local static, created on first use; every Graphics built without a destination
    // shares this one object.
    static MemoryImage dummy;
    return &dummy;
}

bool WithinImage(const Image* img, const Rect& r) {
    // True when r has non-negative size and lies wholly inside img. On a 32x32 image (16,0,16,32)
    // passes but (17,0,16,32) fails, since 17 + 16 > 32. A zero-sized rectangle passes, so callers
    // also test IsEmpty.
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= img->width &&
           r.y + r.height <= img->height;
}

Rect FullRect(const Image* img) { return Rect(0, 0, img->width, img->height); }

// Float positions to pixels without overflowing on absurd values.
int ToPixel(double v) {
    // NaN and infinities become 0. Finite values are clamped to ±1e9, which fits in an int, and
    // then truncated toward zero.
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(v, -1e9, 1e9));
}

}  // namespace

Graphics::Graphics(Image* dest) {
    // After construction destImage is never null, so the draw calls below dereference it without
    // checking.
    destImage = dest ? dest : DummyImage();
    // Translation starts at zero, so the whole image in destination pixels is the starting clip.
    clipRect = FullRect(destImage);
}

// Only the GraphicsState part is copied. The copy starts with an empty push stack, so it can pop
// only what it pushes itself.
Graphics::Graphics(const Graphics& other) : GraphicsState(other) {}

Graphics& Graphics::operator=(const Graphics& other) {
    // The state stack of *this is kept as it is; only the drawing state is replaced.
    static_cast<GraphicsState&>(*this) = other;
    return *this;
}

Graphics* Graphics::Create() const { return new Graphics(*this); }

// Slices *this to its GraphicsState: destination, translation, scale, clip, colour, font and
// flags. Every push must be matched by one PopState.
void Graphics::PushState() { stateStack.push_back(*this); }

void Graphics::PopState() {
    // On an unbalanced pop this returns without touching the current state.
    if (!QORLU_CHECK(!stateStack.empty(), "Every state popped was pushed before.")) return;
    // Restores everything saved, the destination and clip included, then drops the saved entry.
    static_cast<GraphicsState&>(*this) = stateStack.back();
    stateStack.pop_back();
}

// In this file only DrawImage at an integer position reads the scale, along with the cel and box
// calls routed through it. Shapes, lines and the other image paths ignore it.
void Graphics::SetScale(float sx, float sy, float originX, float originY) {
    scaleX = sx;
    scaleY = sy;
    scaleOrigX = originX;
    scaleOrigY = originY;
}

void Graphics::Translate(int dx, int dy) {
    // Translation is kept as float, so Translate and TranslateF add up. For example,
    // TranslateF(0.5, 0) twice makes ToDestX(3) give 4.
    transX += float(dx);
    transY += float(dy);
}

void Graphics::TranslateF(float dx, float dy) {
    transX += dx;
    transY += dy;
}

// Floors rather than truncating, so a fractional translation rounds down. With transX = -0.5, x =
// 0 maps to -1, not 0.
int Graphics::ToDestX(int x) const { return ToPixel(std::floor(double(x) + transX)); }
int Graphics::ToDestY(int y) const { return ToPixel(std::floor(double(y) + transY)); }

void Graphics::SetClipRect(int x, int y, int w, int h) {
    // Cut only to the image, so this can widen the clip past one set earlier. Nested areas should
    // use ClipRect instead.
    clipRect = Rect(ToDestX(x), ToDestY(y), w, h).Intersection(FullRect(destImage));
}

void Graphics::ClipRect(int x, int y, int w, int h) {
    // Can only shrink the clip. The clip already lies inside the image, so no bounds test is
    // needed here.
    clipRect = clipRect.Intersection(Rect(ToDestX(x), ToDestY(y), w, h));
}

Rect Graphics::GetClipRect() const {
    // Subtracts where the origin lands. A clip at destination (10,10) with transX = 4 reads back
    // as x = 6.
    return Rect(clipRect.x - ToDestX(0), clipRect.y - ToDestY(0), clipRect.width, clipRect.height);
}

// --- Shapes ------------------------------------------------------------------

void Graphics::FillRect(int x, int y, int w, int h) {
    if (color.alpha == 0) return;
    // The destination only ever receives the part inside the clip.
    Rect r = Rect(ToDestX(x), ToDestY(y), w, h).Intersection(clipRect);
    if (!r.IsEmpty()) destImage->FillRect(r, color, drawMode);
}

void Graphics::DrawRect(int x, int y, int w, int h) {
    // Negative sizes draw nothing, and the outline covers one pixel more than w and h each way.
    if (color.alpha == 0 || w < 0 || h < 0) return;
    Rect outline(ToDestX(x), ToDestY(y), w + 1, h + 1);
    // When the whole outline is inside the clip, one destination call draws it. Otherwise each
    // side becomes a clipped FillRect.
    if (outline.Intersection(clipRect) == outline) {
        destImage->DrawRect(Rect(outline.x, outline.y, w, h), color, drawMode);
        return;
    }
    // Each side once, so that a translucent colour is not laid twice where
    // a degenerate rectangle's sides coincide.
    FillRect(x, y, w + 1, 1);
    // For w = 3, h = 2 this gives a top row of 4, a bottom row of 4 at y + 2, and a single pixel
    // on each side at y + 1. That is 10 pixels, the border of a 4x3 box.
    if (h > 0) FillRect(x, y + h, w + 1, 1);
    FillRect(x, y + 1, 1, h - 1);
    if (w > 0) FillRect(x + w, y + 1, 1, h - 1);
}

void Graphics::ClearRect(int x, int y, int w, int h) {
    // Ignores the colour, its alpha and the draw mode, but still honours the clip.
    Rect r = Rect(ToDestX(x), ToDestY(y), w, h).Intersection(clipRect);
    if (!r.IsEmpty()) destImage->ClearRect(r);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    if (color.alpha == 0) return;
    // Translation is added unfloored in double. ClipLine moves the endpoints in place onto
    // clipRect, and the line is drawn only when it reports a visible part.
    double ax = x1 + transX, ay = y1 + transY, bx = x2 + transX, by = y2 + transY;
    if (ClipLine(ax, ay, bx, by, clipRect)) destImage->DrawLine(ax, ay, bx, by, color, drawMode);
}

void Graphics::DrawLineAA(int x1, int y1, int x2, int y2) {
    if (color.alpha == 0) return;
    double ax = x1 + transX, ay = y1 + transY, bx = x2 + transX, by = y2 + transY;
    if (ClipLine(ax, ay, bx, by, clipRect)) destImage->DrawLineAA(ax, ay, bx, by, color, drawMode);
}

void Graphics::PolyFill(const Point* vertices, int count) {
    if (color.alpha == 0 || !vertices || count < 3) return;
    // Vertices stay in caller coordinates. The destination gets the whole-pixel translation and
    // the clip, and clips the polygon itself. Fewer than three vertices enclose nothing.
    destImage->PolyFill(vertices, count, clipRect, color, drawMode, ToDestX(0), ToDestY(0));
}

void Graphics::FillScanLines(const Span* spans, int count) {
    // A null coverage pointer selects the plain fill.
    FillScanLinesWithCoverage(spans, count, nullptr, 0, 0, 0, 0);
}

void Graphics::FillScanLinesWithCoverage(const Span* spans, int count, const uint8_t* coverage, int coverX, int coverY,
                                         int coverWidth, int coverHeight) {
    if (color.alpha == 0 || !spans || count <= 0) return;
    std::vector<Span> clipped;
    clipped.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Each span becomes a one-row rectangle in destination pixels, cut to the clip. Spans
        // wholly outside are dropped and the order of the rest is kept.
        Rect r = Rect(ToDestX(spans[i].x), ToDestY(spans[i].y), spans[i].width, 1).Intersection(clipRect);
        if (!r.IsEmpty()) clipped.push_back(Span{r.y, r.x, r.width});
    }
    if (clipped.empty()) return;
    // The coverage origin is translated like the spans so the mask stays aligned; its width and
    // height pass unchanged.
    if (coverage)
        destImage->FillScanLinesWithCoverage(clipped.data(), int(clipped.size()), color, drawMode, coverage,
                                             ToDestX(coverX), ToDestY(coverY), coverWidth, coverHeight);
    else
        destImage->FillScanLines(clipped.data(), int(clipped.size()), color, drawMode);
}

void Graphics::DrawString(const std::wstring& text, int x, int y) {
    // The position is passed as given, together with this context and its clip.
    if (font) font->DrawString(this, x, y, text, color, clipRect);
}

void Graphics::DrawString(const std::wstring& text, float x, float y) {
    if (font) font->DrawString(this, x, y, text, color, clipRect);
}

// --- Images ------------------------------------------------------------------

void Graphics::DrawImage(Image* img, int x, int y) {
    if (img) DrawImage(img, x, y, FullRect(img));
}

void Graphics::DrawImage(Image* img, int x, int y, const Rect& srcRect) {
    // A source rectangle that is empty or reaches outside img draws nothing and leaves drawn
    // unset.
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty()) return;
    // Set before any clipping, so an image clipped away completely still counts as drawn.
    img->drawn = true;
    if (IsScaled()) {
        // Scaled about the scale origin after translation. With scale 2 and origin 100, x = 10
        // lands at (10 - 100) * 2 + 100 = -80. The size is ceiled, so a width of 15 at scale 1.5
        // becomes 23.
        int destX = ToPixel(std::floor((double(x) + transX - scaleOrigX) * scaleX) + scaleOrigX);
        int destY = ToPixel(std::floor((double(y) + transY - scaleOrigY) * scaleY) + scaleOrigY);
        Rect dest(destX, destY, ToPixel(std::ceil(srcRect.width * double(scaleX))),
                  ToPixel(std::ceil(srcRect.height * double(scaleY))));
        destImage->StretchBlt(img, dest, srcRect, clipRect, ImageColor(), drawMode, fastStretch);
        return;
    }
    // Unscaled, so the image is clipped here and the source origin shifted by what was cut on the
    // top and left.
    int destX = ToDestX(x);
    int destY = ToDestY(y);
    Rect dest = Rect(destX, destY, srcRect.width, srcRect.height).Intersection(clipRect);
    if (dest.IsEmpty()) return;
    // With destX = -5, a 20-wide source and a clip starting at 0, dest is 15 wide at 0 and the
    // source starts 5 columns in.
    Rect from(srcRect.x + dest.x - destX, srcRect.y + dest.y - destY, dest.width, dest.height);
    destImage->Blt(img, dest.x, dest.y, from, ImageColor(), drawMode);
}

void Graphics::DrawImage(Image* img, int x, int y, int w, int h) {
    if (img) DrawImage(img, Rect(x, y, w, h), FullRect(img));
}

void Graphics::DrawImage(Image* img, const Rect& destRect, const Rect& srcRect) {
    // The destination corner is translated, the size is not. StretchBlt gets the unclipped
    // rectangle and does its own clipping, so the scale ratio stays that of the full rectangle.
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty() || destRect.IsEmpty()) return;
    img->drawn = true;
    Rect dest(ToDestX(destRect.x), ToDestY(destRect.y), destRect.width, destRect.height);
    if (dest.Intersection(clipRect).IsEmpty()) return;
    destImage->StretchBlt(img, dest, srcRect, clipRect, ImageColor(), drawMode, fastStretch);
}

void Graphics::DrawImageCel(Image* img, int x, int y, int cel) {
    if (img) DrawImage(img, x, y, img->GetCelRect(cel));
}

void Graphics::DrawImageCel(Image* img, int x, int y, int col, int row) {
    if (img) DrawImage(img, x, y, img->GetCelRect(col, row));
}

void Graphics::DrawImageMirror(Image* img, int x, int y, const Rect& srcRect) {
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty()) return;
    img->drawn = true;
    int destX = ToDestX(x);
    int destY = ToDestY(y);
    Rect dest = Rect(destX, destY, srcRect.width, srcRect.height).Intersection(clipRect);
    if (dest.IsEmpty()) return;
    // Mirrored, the columns cut on the right of the destination are the
    // leftmost of the source.
    int cutRight = (destX + srcRect.width) - (dest.x + dest.width);
    Rect from(srcRect.x + cutRight, srcRect.y + dest.y - destY, dest.width, dest.height);
    destImage->BltMirror(img, dest.x, dest.y, from, ImageColor(), drawMode);
}

void Graphics::DrawImageMirror(Image* img, const Rect& destRect, const Rect& srcRect, bool mirror) {
    // Not mirrored: a plain stretched draw.
    if (!mirror) {
        DrawImage(img, destRect, srcRect);
        return;
    }
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty() || destRect.IsEmpty()) return;
    img->drawn = true;
    Rect dest(ToDestX(destRect.x), ToDestY(destRect.y), destRect.width, destRect.height);
    if (dest.Intersection(clipRect).IsEmpty()) return;
    destImage->StretchBltMirror(img, dest, srcRect, clipRect, ImageColor(), drawMode, fastStretch);
}

void Graphics::DrawImageF(Image* img, float x, float y) {
    if (img) DrawImageF(img, x, y, FullRect(img));
}

void Graphics::DrawImageF(Image* img, float x, float y, const Rect& srcRect) {
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty()) return;
    img->drawn = true;
    // The float translation is added unfloored, so the image can sit between pixels; the
    // destination clips it.
    destImage->BltF(img, x + transX, y + transY, srcRect, clipRect, ImageColor(), drawMode);
}

void Graphics::DrawImageRotated(Image* img, int x, int y, double angle, const Rect* srcRect) {
    DrawImageRotatedF(img, float(x), float(y), angle, srcRect);
}

void Graphics::DrawImageRotated(Image* img, int x, int y, double angle, int centerX, int centerY, const Rect* srcRect) {
    DrawImageRotatedF(img, float(x), float(y), angle, float(centerX), float(centerY), srcRect);
}

void Graphics::DrawImageRotatedF(Image* img, float x, float y, double angle, const Rect* srcRect) {
    if (!img) return;
    Rect r = srcRect ? *srcRect : FullRect(img);
    // The default pivot is the source's middle, with halves kept: a 33x20 source turns about
    // (16.5, 10).
    DrawImageRotatedF(img, x, y, angle, r.width / 2.0f, r.height / 2.0f, &r);
}

void Graphics::DrawImageRotatedF(Image* img, float x, float y, double angle, float centerX, float centerY,
                                 const Rect* srcRect) {
    if (!img) return;
    Rect r = srcRect ? *srcRect : FullRect(img);
    // Validated after the default, so a null srcRect means the whole image.
    if (!WithinImage(img, r) || r.IsEmpty()) return;
    img->drawn = true;
    // The pivot is relative to the source rectangle; only the position is translated.
    destImage->BltRotated(img, x + transX, y + transY, r, clipRect, ImageColor(), drawMode, angle, centerX, centerY);
}

void Graphics::DrawImageMatrix(Image* img, const Matrix3& matrix, float x, float y) {
    if (img) DrawImageMatrix(img, matrix, FullRect(img), x, y);
}

void Graphics::DrawImageMatrix(Image* img, const Matrix3& matrix, const Rect& srcRect, float x, float y) {
    if (!img || !WithinImage(img, srcRect) || srcRect.IsEmpty()) return;
    img->drawn = true;
    destImage->BltMatrix(img, x + transX, y + transY, matrix, clipRect, ImageColor(), drawMode, srcRect, linearBlend);
}

void Graphics::DrawTriangleTex(Image* img, const TriVertex& a, const TriVertex& b, const TriVertex& c) {
    TriVertexTriangle triangle = {a, b, c};
    DrawTrianglesTex(img, &triangle, 1);
}

void Graphics::DrawTrianglesTex(Image* img, const TriVertexTriangle* triangles, int count) {
    if (!img || !triangles || count <= 0) return;
    img->drawn = true;
    // The translation is passed separately; the triangle vertices themselves are left as given.
    destImage->BltTrianglesTex(img, triangles, count, clipRect, ImageColor(), drawMode, transX, transY, linearBlend);
}

// --- Composites --------------------------------------------------------------

void Graphics::DrawImageTransform(Image* img, const Transform& transform, float x, float y) {
    // The F forms below place at sub-pixel positions, these at whole pixels.
    if (img) DrawTransformed(img, transform, FullRect(img), x, y, false);
}

void Graphics::DrawImageTransform(Image* img, const Transform& transform, const Rect& srcRect, float x, float y) {
    DrawTransformed(img, transform, srcRect, x, y, false);
}

void Graphics::DrawImageTransformF(Image* img, const Transform& transform, float x, float y) {
    if (img) DrawTransformed(img, transform, FullRect(img), x, y, true);
}

void Graphics::DrawImageTransformF(Image* img, const Transform& transform, const Rect& srcRect, float x, float y) {
    DrawTransformed(img, transform, srcRect, x, y, true);
}

void Graphics::DrawImageSpun(Image* img, float x, float y, float scale, double angle) {
    if (!img) return;
    // A NaN or infinite angle draws the sprite unturned.
    if (!std::isfinite(angle)) angle = 0;
    // On a 3D device the sprite goes through the sub-pixel transform path, which reaches the
    // matrix blit.
    if (is3D) {
        Transform transform;
        transform.Scale(scale, scale);
        transform.RotateRad(float(angle));
        DrawImageTransformF(img, transform, x, y);
        return;
    }
    // Scaled by -s both ways is scaled by s and turned half a turn.
    if (scale < 0) {
        // Scale -2 with angle 0.3 becomes scale 2 with angle 0.3 + π.
        scale = -scale;
        angle += std::numbers::pi;
    }
    const double w = double(img->width) * scale, h = double(img->height) * scale;
    // Written as a negation, so NaN sizes or positions fail too. Sprites under one pixel are
    // skipped: an 8x8 sprite at scale 0.1 is 0.8 pixels and skipped. Scale 0 is skipped the same
    // way.
    if (!(w >= 1 && h >= 1 && w < 1e6 && h < 1e6 && std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)) return;
    img->drawn = true;
    const auto round = [](double v) { return int(RoundHalfAway(v)); };
    // Centred with rounding half away from zero. A 10x6 sprite at scale 1.5 and x = 100 is 15
    // wide, and its left edge is round(92.5) = 93.
    const Rect dest(ToDestX(round(x - w / 2)), ToDestY(round(y - h / 2)), round(w), round(h));
    // The whole image is always used; there is no source rectangle here.
    destImage->StretchBltSpun(img, dest, FullRect(img), clipRect, ImageColor(), drawMode, angle);
}

void Graphics::DrawTransformed(Image* img, const Transform& t, const Rect& srcRect, float x, float y, bool subPixel) {
    if (!img) return;
    float w = float(srcRect.width);
    float h = float(srcRect.height);
    // The whole-pixel form rounds its position to the nearest pixel.
    auto place = [subPixel](float v) { return subPixel ? v : std::floor(v + 0.5f); };

    // Complex transforms, and sub-pixel draws on a 3D device, go to the matrix blit at (x, y)
    // unplaced.
    if (t.complex || (subPixel && is3D)) {
        DrawImageMatrix(img, t.GetMatrix(), srcRect, x, y);
    } else if (t.hasScale) {
        // A plain horizontal flip at unit size needs no stretch, so it is a mirrored blit centred
        // on x + transX2.
        if (t.scaleX == -1.0f && t.scaleY == 1.0f) {
            DrawImageMirror(img, ToPixel(place(x + t.transX2 - w / 2)), ToPixel(place(y + t.transY2 - h / 2)), srcRect);
            return;
        }
        // The width is made positive and the sign becomes the mirror flag. A 20x10 source at
        // scaleX = -2 is 40 wide, and its left edge sits 20 left of x + transX2.
        float destW = std::fabs(w * t.scaleX);
        float destH = h * t.scaleY;
        Rect dest(ToPixel(place(x + t.transX2 - destW / 2)), ToPixel(place(y + t.transY2 - destH / 2)),
                  ToPixel(std::round(destW)), ToPixel(std::round(destH)));
        DrawImageMirror(img, dest, srcRect, t.scaleX < 0);
    } else if (t.hasRotation) {
        // The pivot is the source middle moved back by the first translation: w = 20 and transX1 =
        // 4 give 6. The corner passed is x + transX2 minus the pivot.
        float centerX = w / 2 - t.transX1;
        float centerY = h / 2 - t.transY1;
        DrawImageRotatedF(img, place(x + t.transX2 - centerX), place(y + t.transY2 - centerY), t.rotation, centerX,
                          centerY, &srcRect);
    } else {
        // Without scale or rotation, both translations simply add, and the source middle lands at
        // x + transX1 + transX2.
        float destX = place(x + t.transX1 + t.transX2 - w / 2);
        float destY = place(y + t.transY1 + t.transY2 - h / 2);
        if (subPixel)
            DrawImageF(img, destX, destY, srcRect);
        else
            DrawImage(img, ToPixel(destX), ToPixel(destY), srcRect);
    }
}

void Graphics::DrawImageBox(Image* img, const Rect& destRect) {
    if (img) DrawImageBox(destRect, FullRect(img), img);
}

void Graphics::DrawImageBox(const Rect& destRect, const Rect& srcRect, Image* img) {
    // An empty source or one outside img draws nothing.
    if (!img || srcRect.IsEmpty() || !WithinImage(img, srcRect)) return;
    // Corners are a third rounded down; the middle takes the rest. A width of 10 gives corners of
    // 3 and a middle of 4. A width of 2 gives corners of 0, so only the centre is tiled.
    int cw = srcRect.width / 3;
    int ch = srcRect.height / 3;
    int mw = srcRect.width - 2 * cw;  // at least 1 for a non-empty source
    int mh = srcRect.height - 2 * ch;
    int left = destRect.x, top = destRect.y;
    // Where the right and bottom corners start. When destRect is narrower than two corners they
    // overlap, and the spans below are not positive.
    int right = destRect.x + destRect.width - cw;
    int bottom = destRect.y + destRect.height - ch;
    int sx0 = srcRect.x, sx1 = srcRect.x + cw, sx2 = srcRect.x + cw + mw;
    int sy0 = srcRect.y, sy1 = srcRect.y + ch, sy2 = srcRect.y + ch + mh;

    if (cw > 0 && ch > 0) {
        DrawImage(img, left, top, Rect(sx0, sy0, cw, ch));
        DrawImage(img, right, top, Rect(sx2, sy0, cw, ch));
        DrawImage(img, left, bottom, Rect(sx0, sy2, cw, ch));
        DrawImage(img, right, bottom, Rect(sx2, sy2, cw, ch));
    }

    int spanW = right - (left + cw);
    int spanH = bottom - (top + ch);
    // Edge tiles step by mw under a clip ending at the right corner, so the last tile is cut. For
    // a width of 29 from a 10-wide source, tiles start at 3, 7, … 23, and the last is cut at 26.
    // PushState and PopState bring the caller's clip back.
    if (spanW > 0 && ch > 0) {
        PushState();
        ClipRect(left + cw, top, spanW, destRect.height);
        for (int x = left + cw; x < right; x += mw) {
            DrawImage(img, x, top, Rect(sx1, sy0, mw, ch));
            DrawImage(img, x, bottom, Rect(sx1, sy2, mw, ch));
        }
        PopState();
    }
    // Left and right edges, tiled down by mh the same way.
    if (spanH > 0 && cw > 0) {
        PushState();
        ClipRect(left, top + ch, destRect.width, spanH);
        for (int y = top + ch; y < bottom; y += mh) {
            DrawImage(img, left, y, Rect(sx0, sy1, cw, mh));
            DrawImage(img, right, y, Rect(sx2, sy1, cw, mh));
        }
        PopState();
    }
    // The centre is tiled both ways inside the gap between all four corners.
    if (spanW > 0 && spanH > 0) {
        PushState();
        ClipRect(left + cw, top + ch, spanW, spanH);
        for (int y = top + ch; y < bottom; y += mh)
            for (int x = left + cw; x < right; x += mw) DrawImage(img, x, y, Rect(sx1, sy1, mw, mh));
        PopState();
    }
}

}  // namespace Qorlu
