// SPDX-License-Identifier: GPL-3.0-or-later
// Resampled draws: sub-pixel, stretched, rotated and matrix. Each
// destination pixel centre is mapped back into the source (16.16 fixed
// point along a row) and sampled, nearest or bilinear; the samples of a row
// are then blended like a straight copy. Nearest stretches have their own
// home (nearest_stretch.h); rotations at whole pixels and shifts of small
// pictures blit a kept copy (placed_copies.h).
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "framework/graphics/bilinear_rows.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/nearest_stretch.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/placed_copies.h"
#include "framework/graphics/round_half_away.h"
#include "framework/graphics/source_view.h"
#include "framework/graphics/texture_sampler.h"

namespace Qorlu {
namespace {

// x' = a x + b y + c, y' = d x + e y + f, in double for stable inverses.
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    static Affine From(const Matrix3& m) { return {m.m[0][0], m.m[0][1], m.m[0][2], m.m[1][0], m.m[1][1], m.m[1][2]}; }
    static Affine Translation(double tx, double ty) { return {1, 0, tx, 0, 1, ty}; }
    static Affine Scaling(double sx, double sy) { return {sx, 0, 0, 0, sy, 0}; }
    static Affine Rotation(double radians) {
        double cs = std::cos(radians);
        double sn = std::sin(radians);
        return {cs, sn, 0, -sn, cs, 0};
    }
    friend Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.b * q.d, p.a * q.b + p.b * q.e, p.a * q.c + p.b * q.f + p.c,
                p.d * q.a + p.e * q.d, p.d * q.b + p.e * q.e, p.d * q.c + p.e * q.f + p.f};
    }
    bool Invert(Affine& out) const {
        double det = a * e - b * d;
        if (std::fabs(det) < 1e-12) return false;
        double inv = 1.0 / det;
        out.a = e * inv;
        out.b = -b * inv;
        out.d = -d * inv;
        out.e = a * inv;
        out.c = -(out.a * c + out.b * f);
        out.f = -(out.d * c + out.e * f);
        return true;
    }
};

using Edge = TextureEdge;

// Narrows [lo, hi] (pixel offsets along a row) to where start + step * i
// lies within [minValue, maxValue).
[[gnu::always_inline]] inline void NarrowRange(double start, double step, double minValue, double maxValue, double& lo,
                                               double& hi) {
    if (std::fabs(step) < 1e-12) {
        if (start < minValue || start >= maxValue) hi = lo - 1;
        return;
    }
    double t1 = (minValue - start) / step;
    double t2 = (maxValue - start) / step;
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
}

// std::floor and std::ceil for values within the range of int.
inline double FloorNear(double value) {
    const double whole = double(int(value));
    return whole > value ? whole - 1 : whole;
}
inline double CeilNear(double value) {
    const double whole = double(int(value));
    return whole < value ? whole + 1 : whole;
}

// Texels per destination pixel beyond which a picture is shrunk to far less
// than a pixel and drawn not at all; below it, 16.16 coordinates and their
// steps along a row stay far inside 64 bits.
constexpr double kMaxTexelsPerPixel = 1 << 20;

bool Finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.e) &&
           std::isfinite(m.f);
}

template <Edge edge>
void NearestRow(const Texture& texture, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int count) {
    texture.NearestRow<edge>(u, v, du, dv, out, count);
}

// Whether rows of the texture can go to RowKernels::OverLines.
bool LinesFit(const Texture& texture) {
    return texture.width < 32768 && texture.height < 32768 && int64_t(texture.stride) * texture.height < (1ll << 31);
}

using RowSampler = void (*)(const Texture&, int64_t, int64_t, int64_t, int64_t, uint32_t*, int);

RowSampler PickSampler(bool bilinear, Edge edge) {
    if (edge == Edge::Clamp) return bilinear ? BilinearRows::Sample<Edge::Clamp> : NearestRow<Edge::Clamp>;
    return bilinear ? BilinearRows::Sample<Edge::Transparent> : NearestRow<Edge::Transparent>;
}

struct AffineDraw {
    MemoryImage& dest;
    const Texture& texture;
    const PixelBlend::RowBlender& blender;
    bool bilinear;
    Edge edge;

    // forward maps source-rectangle coordinates to destination pixels;
    // bounds is the destination area that may be touched.
    void Run(const Affine& forward, Rect bounds) {
        Affine back;
        if (!Finite(forward) || !forward.Invert(back) || !Finite(back)) return;
        if (std::max({std::fabs(back.a), std::fabs(back.b), std::fabs(back.d), std::fabs(back.e)}) > kMaxTexelsPerPixel)
            return;
        if (edge == Edge::Transparent) {
            double xs[4], ys[4];
            double cornersX[4] = {0, double(texture.width), 0, double(texture.width)};
            double cornersY[4] = {0, 0, double(texture.height), double(texture.height)};
            for (int i = 0; i < 4; ++i) {
                xs[i] = forward.a * cornersX[i] + forward.b * cornersY[i] + forward.c;
                ys[i] = forward.d * cornersX[i] + forward.e * cornersY[i] + forward.f;
                if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
            }
            // Cut to the destination first: far-off positions must not
            // overflow the conversion to int.
            auto toX = [&](double v) { return int(std::clamp(v, -1.0, dest.width + 1.0)); };
            auto toY = [&](double v) { return int(std::clamp(v, -1.0, dest.height + 1.0)); };
            int x0 = toX(std::floor(*std::min_element(xs, xs + 4)) - 1);
            int y0 = toY(std::floor(*std::min_element(ys, ys + 4)) - 1);
            int x1 = toX(std::ceil(*std::max_element(xs, xs + 4)) + 1);
            int y1 = toY(std::ceil(*std::max_element(ys, ys + 4)) + 1);
            bounds = bounds.Intersection(Rect(x0, y0, x1 - x0, y1 - y0));
        }
        bounds = bounds.Intersection(Rect(0, 0, dest.width, dest.height));
        if (bounds.IsEmpty()) return;
        uint32_t* destBits = dest.GetBits();
        if (!destBits) return;

        // Sampling reaches half a texel beyond the rectangle when bilinear.
        double margin = bilinear ? 0.5 : 0.0;
        static thread_local std::vector<uint32_t> samples;
        samples.resize(size_t(bounds.width));
        RowSampler sampleRow = PickSampler(bilinear, edge);
        // Nearest texels landing over the destination go straight from the
        // texture, only where a row crosses it: the clear samples around
        // would change nothing.
        const bool alongLines = !bilinear && edge == Edge::Transparent && blender.LandsOver() && LinesFit(texture);
        static thread_local std::vector<RowKernels::LineRow> lines;
        lines.clear();
        int64_t du = ToFixed16(back.a);
        int64_t dv = ToFixed16(back.d);
        for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
            double px = bounds.x + 0.5;
            double py = y + 0.5;
            double u0 = back.a * px + back.b * py + back.c;
            double v0 = back.d * px + back.e * py + back.f;
            double lo = 0;
            double hi = bounds.width - 1;
            if (edge == Edge::Transparent) {
                NarrowRange(u0, back.a, -margin, texture.width + margin, lo, hi);
                NarrowRange(v0, back.d, -margin, texture.height + margin, lo, hi);
                if (std::isnan(lo) || std::isnan(hi)) continue;
                // Ends beyond the row are cut to it below; brought near it
                // first, they round without the library calls, which would
                // cost as much as a short row's pixels.
                const double nearLimit = bounds.width + 1.0;
                lo = FloorNear(std::clamp(lo, -2.0, nearLimit)) - 1;
                hi = CeilNear(std::clamp(hi, -2.0, nearLimit)) + 1;
            }
            // Ends far off the row, or NaN from a start that overflowed,
            // are cut to the row before they become pixel indices.
            lo = std::max(lo, 0.0);
            hi = std::min(hi, double(bounds.width - 1));
            if (!(lo <= hi)) continue;
            int first = int(lo);
            int last = int(hi);
            int count = last - first + 1;
            // Fixed point from the first sampled pixel on, where the
            // coordinates are known to be near the source.
            const int64_t u = ToFixed16(u0 + back.a * first);
            const int64_t v = ToFixed16(v0 + back.d * first);
            uint32_t* row = destBits + size_t(y) * size_t(dest.width) + size_t(bounds.x + first);
            if (alongLines) {
                int from = 0, to = count - 1;
                texture.InsideStretch(u, v, du, dv, from, to);
                if (from <= to)
                    lines.push_back({row + from,
                                     to - from + 1,
                                     {texture.pixels, size_t(texture.stride), u + du * from, v + dv * from, du, dv}});
                continue;
            }
            sampleRow(texture, u, v, du, dv, samples.data(), count);
            blender.Blend(row, samples.data(), count);
        }
        if (alongLines) blender.BlendLines(lines);
        dest.BitsChanged();
    }
};

// A sub-pixel shift mixes every pixel from the same four neighbours by the
// same weights: destination column X reads texel columns X + k and X + k + 1
// for one k, so rows need no mapping of their own. Samples equal the
// general path's, which maps each pixel centre the same way.
void ShiftedDraw(MemoryImage& dest, const Texture& texture, const PixelBlend::RowBlender& blender, float x, float y,
                 const Rect& clip) {
    // 16.16 source position of destination pixel 0's centre.
    const int64_t u = ToFixed16(0.5 - double(x));
    const int64_t v = ToFixed16(0.5 - double(y));
    const int firstColumn = int((u - 32768) >> 16);
    const int firstRow = int((v - 32768) >> 16);
    // Pixels whose neighbours all lie outside sample clear; leave them out.
    Rect area = Rect(-1 - firstColumn, -1 - firstRow, texture.width + 1, texture.height + 1)
                    .Intersection(clip)
                    .Intersection(Rect(0, 0, dest.width, dest.height));
    if (area.IsEmpty()) return;
    uint32_t* destBits = dest.GetBits();
    if (!destBits) return;
    static thread_local std::vector<uint32_t> samples;
    samples.resize(size_t(area.width));
    for (int row = area.y; row < area.y + area.height; ++row) {
        BilinearRows::Sample<Edge::Transparent>(texture, u + int64_t(area.x) * 65536, v + int64_t(row) * 65536, 65536,
                                                0, samples.data(), area.width);
        blender.Blend(destBits + size_t(row) * size_t(dest.width) + size_t(area.x), samples.data(), area.width);
    }
    dest.BitsChanged();
}

// srcRect turned by angle about (centerX, centerY), laid out in an image of
// its own around it; pixels the turn does not reach are clear.
PlacedCopies::Copy TurnedCopy(const Texture& texture, double angle, float centerX, float centerY) {
    const Affine turn = Affine::Translation(centerX, centerY) * Affine::Rotation(angle) *
                        Affine::Translation(-double(centerX), -double(centerY));
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const double u = corner & 1 ? texture.width : 0, v = corner & 2 ? texture.height : 0;
        const double x = turn.a * u + turn.b * v + turn.c, y = turn.d * u + turn.e * v + turn.f;
        left = corner ? std::min(left, x) : x;
        right = corner ? std::max(right, x) : x;
        top = corner ? std::min(top, y) : y;
        bottom = corner ? std::max(bottom, y) : y;
    }
    PlacedCopies::Copy copy;
    copy.offsetX = int(std::floor(left)) - 1;
    copy.offsetY = int(std::floor(top)) - 1;
    copy.image = std::make_unique<MemoryImage>();
    copy.image->Create(int(std::ceil(right)) + 1 - copy.offsetX, int(std::ceil(bottom)) + 1 - copy.offsetY);
    // Samples land as they are, clear ones too.
    const PixelBlend::RowBlender verbatim(Color::White, DRAWMODE_NORMAL, false, false);
    AffineDraw{*copy.image, texture, verbatim, true, Edge::Transparent}.Run(
        Affine::Translation(-copy.offsetX, -copy.offsetY) * turn, Rect(0, 0, copy.image->width, copy.image->height));
    // Blitted by the rules a bilinear sampled draw lands by.
    copy.image->SetImageMode(true, true);
    return copy;
}

// The copy without the clear rows and columns around what shows (a soft
// round sprite fills its turned box only in the middle), at least a pixel.
PlacedCopies::Copy TrimmedToContent(PlacedCopies::Copy copy) {
    const MemoryImage& image = *copy.image;
    const uint32_t* bits = image.bits.data();
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (bits[size_t(y) * size_t(image.width) + size_t(x)] >> 24) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    if (left >= right) left = top = 0, right = bottom = 1;
    if (left == 0 && top == 0 && right == image.width && bottom == image.height) return copy;
    auto trimmed = std::make_unique<MemoryImage>();
    trimmed->Create(right - left, bottom - top);
    uint32_t* out = trimmed->GetBits();
    for (int y = top; y < bottom; ++y)
        std::copy_n(bits + size_t(y) * size_t(image.width) + size_t(left), right - left,
                    out + size_t(y - top) * size_t(right - left));
    trimmed->BitsChanged();
    trimmed->SetImageMode(true, true);
    copy.image = std::move(trimmed);
    copy.offsetX += left;
    copy.offsetY += top;
    return copy;
}

// Sampled draws can always leave pixels out, so the blender never takes the
// plain-copy path; bilinear edges bring partial alpha.
PixelBlend::RowBlender SampledBlender(const Color& color, int drawMode, const SourceView& view, bool bilinear) {
    return PixelBlend::RowBlender(color, drawMode, true, view.hasAlpha || bilinear);
}

bool OpenTexture(Image* src, const MemoryImage* dest, const Rect& srcRect, SourceView& view, Texture& texture) {
    if (!view.Open(src, dest)) return false;
    if (srcRect.IsEmpty() || srcRect.x < 0 || srcRect.y < 0 || srcRect.x + srcRect.width > view.width ||
        srcRect.y + srcRect.height > view.height)
        return false;
    texture = Texture{view.Row(srcRect.y) + srcRect.x, view.width, srcRect.width, srcRect.height};
    return true;
}

// srcRect shifted so that the copy's column and row 0 sample at (startU,
// startV) and each next one a texel on: one pixel wider and taller than the
// source, every pixel a shifted draw can reach.
PlacedCopies::Copy ShiftedCopy(const Texture& texture, int64_t startU, int64_t startV) {
    PlacedCopies::Copy copy;
    copy.image = std::make_unique<MemoryImage>();
    const int w = texture.width + 1, h = texture.height + 1;
    copy.image->Create(w, h);
    uint32_t* bits = copy.image->GetBits();
    for (int row = 0; row < h; ++row)
        BilinearRows::Sample<Edge::Transparent>(texture, startU, startV + int64_t(row) * 65536, 65536, 0,
                                                bits + size_t(row) * size_t(w), w);
    copy.image->BitsChanged();
    // Blitted by the rules a bilinear sampled draw lands by.
    copy.image->SetImageMode(true, true);
    return copy;
}

// Draws of a kept copy after which it is blitted with runs: a ball at rest
// or a still text is drawn again and again, a moving or turning sprite only
// between updates.
constexpr int kBlitsPayAfter = 3;

// The part within of a copy whose top left lies at placed.
void DrawPlacedCopy(MemoryImage& dest, const PlacedCopies::Copy& copy, const Rect& placed, const Rect& within,
                    const Color& color, int drawMode) {
    if (within.IsEmpty()) return;
    if (copy.draws >= kBlitsPayAfter) {
        dest.Blt(copy.image.get(), within.x, within.y,
                 Rect(within.x - placed.x, within.y - placed.y, within.width, within.height), color, drawMode);
        return;
    }
    // The runs a blit would lay out for a copy that may soon go would not
    // pay.
    uint32_t* destBits = dest.GetBits();
    if (!destBits) return;
    const PixelBlend::RowBlender blender(color, drawMode, true, true);
    const uint32_t* pixels = copy.image->GetBits();
    for (int row = within.y; row < within.y + within.height; ++row)
        blender.Blend(destBits + size_t(row) * size_t(dest.width) + size_t(within.x),
                      pixels + size_t(row - placed.y) * size_t(copy.image->width) + size_t(within.x - placed.x),
                      within.width);
    dest.BitsChanged();
}

}  // namespace

void MemoryImage::BltWithin(Image* src, int x, int y, const Rect& srcRect, const Rect& clip, const Color& color,
                            int drawMode) {
    const Rect dest = Rect(x, y, srcRect.width, srcRect.height).Intersection(clip);
    if (dest.IsEmpty()) return;
    Blt(src, dest.x, dest.y, Rect(srcRect.x + dest.x - x, srcRect.y + dest.y - y, dest.width, dest.height), color,
        drawMode);
}

void MemoryImage::BltF(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                       int drawMode) {
    bool wholePixels = x == std::floor(x) && y == std::floor(y) && std::fabs(x) < 1e9f && std::fabs(y) < 1e9f;
    if (wholePixels) {
        BltWithin(src, int(x), int(y), srcRect, clip, color, drawMode);
        return;
    }
    if (BltShiftedCopy(src, x, y, srcRect, clip, color, drawMode)) return;
    SourceView view;
    Texture texture;
    if (!OpenTexture(src, this, srcRect, view, texture)) return;
    auto blender = SampledBlender(color, drawMode, view, true);
    if (std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)
        ShiftedDraw(*this, texture, blender, x, y, clip);
    else
        AffineDraw{*this, texture, blender, true, Edge::Transparent}.Run(Affine::Translation(x, y), clip);
}

void MemoryImage::BltRotated(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                             int drawMode, double angle, float centerX, float centerY) {
    if (BltTurnedCopy(src, x, y, srcRect, clip, color, drawMode, angle, centerX, centerY)) return;
    SourceView view;
    Texture texture;
    if (!OpenTexture(src, this, srcRect, view, texture)) return;
    auto blender = SampledBlender(color, drawMode, view, true);
    Affine forward = Affine::Translation(double(x) + centerX, double(y) + centerY) * Affine::Rotation(angle) *
                     Affine::Translation(-double(centerX), -double(centerY));
    AffineDraw{*this, texture, blender, true, Edge::Transparent}.Run(forward, clip);
}

void MemoryImage::StretchBlt(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                             const Color& color, int drawMode, bool fastStretch) {
    if (fastStretch) {
        NearestStretch::Draw(*this, src, srcRect, destRect, clip, false, color, drawMode);
        return;
    }
    SourceView view;
    Texture texture;
    if (destRect.IsEmpty() || !OpenTexture(src, this, srcRect, view, texture)) return;
    // At the same size every pixel centre falls on a texel centre, where
    // sampling gives the texel itself: a blit (a button's face, drawn so
    // every frame).
    if (destRect.width == srcRect.width && destRect.height == srcRect.height) {
        BltWithin(src, destRect.x, destRect.y, srcRect, clip, color, drawMode);
        return;
    }
    auto blender = SampledBlender(color, drawMode, view, false);
    Affine forward = Affine::Translation(destRect.x, destRect.y) *
                     Affine::Scaling(double(destRect.width) / srcRect.width, double(destRect.height) / srcRect.height);
    AffineDraw{*this, texture, blender, true, Edge::Clamp}.Run(forward, destRect.Intersection(clip));
}

void MemoryImage::StretchBltSpun(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                 const Color& color, int drawMode, double angle) {
    auto* picture = src ? src->AsMemoryImage() : nullptr;
    if (destRect.IsEmpty() || srcRect.IsEmpty()) return;
    const double scaleX = double(destRect.width) / srcRect.width, scaleY = double(destRect.height) / srcRect.height;
    if (!picture || picture == this || srcRect.width > SpunCopies::kMaxSide || srcRect.height > SpunCopies::kMaxSide) {
        // Too big to keep turned at every step: sampled as it is.
        SourceView view;
        Texture texture;
        if (!OpenTexture(src, this, srcRect, view, texture)) return;
        auto blender = SampledBlender(color, drawMode, view, false);
        const Affine forward =
            Affine::Translation(destRect.x + destRect.width / 2.0, destRect.y + destRect.height / 2.0) *
            Affine::Rotation(std::isfinite(angle) ? angle : 0) * Affine::Scaling(scaleX, scaleY) *
            Affine::Translation(-srcRect.width / 2.0, -srcRect.height / 2.0);
        AffineDraw{*this, texture, blender, false, Edge::Transparent}.Run(forward, clip);
        return;
    }
    if (!picture->spunCopies)
        picture->spunCopies = std::make_shared<PlacedCopies>(SpunCopies::kBudgetPixels, SpunCopies::kMaxCopies);
    const int step = SpunCopies::Step(angle);
    const PlacedCopies::Key key{srcRect, uint64_t(step), 0};
    const PlacedCopies::Copy* copy = picture->spunCopies->Find(key);
    if (!copy) {
        SourceView view;
        Texture texture;
        if (!OpenTexture(src, this, srcRect, view, texture)) return;
        copy =
            picture->spunCopies->Keep(key, TrimmedToContent(TurnedCopy(texture, SpunCopies::Angle(step),
                                                                       srcRect.width / 2.0f, srcRect.height / 2.0f)));
    }
    picture->drawn = true;
    // The copy's box, stretched as the picture is: source point (u, v)
    // lands at destRect's corner plus (u, v) scaled.
    // (Rounded halves away from zero, without the library call: once for
    // every particle drawn spun.)
    const MemoryImage& turned = *copy->image;
    const int left = int(RoundHalfAway(destRect.x + copy->offsetX * scaleX));
    const int top = int(RoundHalfAway(destRect.y + copy->offsetY * scaleY));
    const int right = int(RoundHalfAway(destRect.x + (copy->offsetX + turned.width) * scaleX));
    const int bottom = int(RoundHalfAway(destRect.y + (copy->offsetY + turned.height) * scaleY));
    NearestStretch::DrawSampled(*this, copy->image.get(), Rect(0, 0, turned.width, turned.height),
                                Rect(left, top, right - left, bottom - top), clip, false, color, drawMode);
}

void MemoryImage::StretchBltMirror(Image* src, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                   const Color& color, int drawMode, bool fastStretch) {
    if (fastStretch) {
        NearestStretch::Draw(*this, src, srcRect, destRect, clip, true, color, drawMode);
        return;
    }
    SourceView view;
    Texture texture;
    if (destRect.IsEmpty() || !OpenTexture(src, this, srcRect, view, texture)) return;
    auto blender = SampledBlender(color, drawMode, view, false);
    Affine forward = Affine::Translation(double(destRect.x) + destRect.width, destRect.y) *
                     Affine::Scaling(-double(destRect.width) / srcRect.width, double(destRect.height) / srcRect.height);
    AffineDraw{*this, texture, blender, true, Edge::Clamp}.Run(forward, destRect.Intersection(clip));
}

void MemoryImage::BltMatrix(Image* src, float x, float y, const Matrix3& matrix, const Rect& clip, const Color& color,
                            int drawMode, const Rect& srcRect, bool blend) {
    SourceView view;
    Texture texture;
    if (!OpenTexture(src, this, srcRect, view, texture)) return;
    auto blender = SampledBlender(color, drawMode, view, blend);
    Affine forward = Affine::Translation(x, y) * Affine::From(matrix) *
                     Affine::Translation(-srcRect.width / 2.0, -srcRect.height / 2.0);
    AffineDraw{*this, texture, blender, blend, Edge::Transparent}.Run(forward, clip);
}

bool MemoryImage::BltTurnedCopy(Image* src, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                                int drawMode, double angle, float centerX, float centerY) {
    auto* picture = src ? src->AsMemoryImage() : nullptr;
    // Near positions and centres only: the copy's offsets are whole pixels.
    const auto near = [](float v) { return std::fabs(v) < 1e6f; };
    const bool wholePixels = x == std::floor(x) && y == std::floor(y) && near(x) && near(y);
    if (!picture || picture == this || !wholePixels || !std::isfinite(angle) || !near(centerX) || !near(centerY) ||
        int64_t(srcRect.width) * srcRect.height * 2 > TurnedCopies::kMaxCopyPixels)
        return false;
    if (!picture->turnedCopies)
        picture->turnedCopies = std::make_shared<PlacedCopies>(TurnedCopies::kBudgetPixels, TurnedCopies::kMaxCopies);
    const PlacedCopies::Key key{srcRect, std::bit_cast<uint64_t>(angle),
                                uint64_t(std::bit_cast<uint32_t>(centerX)) << 32 | std::bit_cast<uint32_t>(centerY)};
    const PlacedCopies::Copy* copy = picture->turnedCopies->Find(key);
    if (!copy) {
        SourceView view;
        Texture texture;
        if (!OpenTexture(src, this, srcRect, view, texture)) return true;
        copy = picture->turnedCopies->Keep(key, TurnedCopy(texture, angle, centerX, centerY));
    }
    picture->drawn = true;
    const Rect placed(int(x) + copy->offsetX, int(y) + copy->offsetY, copy->image->width, copy->image->height);
    DrawPlacedCopy(*this, *copy, placed, placed.Intersection(clip).Intersection(Rect(0, 0, width, height)), color,
                   drawMode);
    return true;
}

bool MemoryImage::BltShiftedCopy(Image* src, float x, float y, const Rect& srcRect, const Rect& clip,
                                 const Color& color, int drawMode) {
    auto* picture = src ? src->AsMemoryImage() : nullptr;
    if (!picture || picture == this || srcRect.IsEmpty() || !(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f) ||
        (int64_t(srcRect.width) + 1) * (int64_t(srcRect.height) + 1) > ShiftedCopies::kMaxCopyPixels)
        return false;
    // As a shifted draw maps it: 16.16 source position of pixel 0's centre.
    const int64_t u = ToFixed16(0.5 - double(x));
    const int64_t v = ToFixed16(0.5 - double(y));
    const int firstColumn = int((u - 32768) >> 16);
    const int firstRow = int((v - 32768) >> 16);
    const Rect placed(-1 - firstColumn, -1 - firstRow, srcRect.width + 1, srcRect.height + 1);
    const Rect within = placed.Intersection(clip).Intersection(Rect(0, 0, width, height));
    if (within.IsEmpty()) return true;
    // Where the copy's first column and row sample: the fractions of the
    // draw position alone, so the copy serves wherever they recur.
    const int64_t startU = u - (int64_t(firstColumn) + 1) * 65536;
    const int64_t startV = v - (int64_t(firstRow) + 1) * 65536;
    if (!picture->shiftedCopies)
        picture->shiftedCopies =
            std::make_shared<PlacedCopies>(ShiftedCopies::kBudgetPixels, ShiftedCopies::kMaxCopies);
    const PlacedCopies::Key key{srcRect, uint64_t(startU), uint64_t(startV)};
    const PlacedCopies::Copy* copy = picture->shiftedCopies->Find(key);
    if (!copy) {
        SourceView view;
        Texture texture;
        if (!OpenTexture(src, this, srcRect, view, texture)) return true;
        copy = picture->shiftedCopies->Keep(key, ShiftedCopy(texture, startU, startV));
    }
    picture->drawn = true;
    DrawPlacedCopy(*this, *copy, placed, within, color, drawMode);
    return true;
}

}  // namespace Qorlu
