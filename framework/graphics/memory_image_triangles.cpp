// SPDX-License-Identifier: GPL-3.0-or-later
// Textured triangles with per-vertex colour, rasterised by pixel centres.
// Each row visits only the pixels inside its triangle, found with the very
// test a scan of every pixel would make, and a triangle whose corners
// share one colour tints by table: the same pixels, at a fraction of the
// work, which the menu's swaying meshes need on every frame.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/round_half_away.h"
#include "framework/graphics/source_view.h"
#include "framework/graphics/texture_sampler.h"

namespace Qorlu {
namespace {

struct Vertex {
    double x, y, u, v;
    double r, g, b, a;
};

Vertex MakeVertex(const TriVertex& t, float tx, float ty, const Texture& texture) {
    return {double(t.x) + tx,
            double(t.y) + ty,
            double(t.u) * texture.width,
            double(t.v) * texture.height,
            double((t.color >> 16) & 0xFF),
            double((t.color >> 8) & 0xFF),
            double(t.color & 0xFF),
            double(t.color >> 24)};
}

double Cross(const Vertex& a, const Vertex& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Of two triangles sharing an edge (which they run through in opposite
// directions), exactly one owns the pixels lying on it.
bool OwnsEdge(const Vertex& a, const Vertex& b) { return b.y > a.y || (b.y == a.y && b.x < a.x); }

// A channel of texel times m / 255, rounded half away from zero.
uint32_t ModulateChannel(uint32_t c, double m) {
    // A factor that is not a number counts as 0 (as lround's result of it
    // did, cut to 32 bits).
    return uint32_t(RoundHalfAway(c * (m > 0 ? std::min(m, 255.0) : 0.0) / 255.0));
}

uint32_t Modulate(uint32_t texel, double r, double g, double b, double a) {
    return (ModulateChannel(texel >> 24, a) << 24) | (ModulateChannel((texel >> 16) & 0xFF, r) << 16) |
           (ModulateChannel((texel >> 8) & 0xFF, g) << 8) | ModulateChannel(texel & 0xFF, b);
}

// Tinting by the colour all three corners share. Interpolated, such a
// colour differs from the corners' by rounding far below what could move a
// channel across a half (c x m / 255 is never within 1/510 of one), so a
// table per channel gives the same numbers as Modulate.
class SharedTint {
public:
    explicit SharedTint(uint32_t colour) : colour(colour), identity(colour == 0xFFFFFFFFu) {
        for (int shift = 0; shift < 32; shift += 8)
            for (uint32_t c = 0; c < 256; ++c)
                table[shift / 8][c] = uint8_t(ModulateChannel(c, double((colour >> shift) & 0xFF)));
    }
    uint32_t operator()(uint32_t texel) const {
        if (identity) return texel;
        return uint32_t(table[3][texel >> 24]) << 24 | uint32_t(table[2][(texel >> 16) & 0xFF]) << 16 |
               uint32_t(table[1][(texel >> 8) & 0xFF]) << 8 | table[0][texel & 0xFF];
    }

    uint32_t Colour() const { return colour; }

private:
    uint32_t colour;
    bool identity;
    uint8_t table[4][256];
};

// The side of edge a-b that a pixel centre of a row lies on, as the
// rasteriser tests it.
struct EdgeTest {
    const Vertex& a;
    const Vertex& b;
    bool owns;
    double py;
    bool operator()(double px) const {
        const double w = Cross(a, b, px, py);
        return w > 0 || (w == 0 && owns);
    }
};

// Narrows [first, last] of a row starting at x0 to the pixels passing test.
// Along a row the edge function is a constant minus a constant times
// (px - a.x), each step rounded monotonically, so it never turns back: the
// passing pixels are a prefix or a suffix of any stretch of the row.
void NarrowToEdge(const EdgeTest& test, int x0, int& first, int& last) {
    if (first > last) return;
    const auto passes = [&](int i) { return test(x0 + i + 0.5); };
    const bool head = passes(first), tail = passes(last);
    if (head && tail) return;
    if (!head && !tail) {
        first = last + 1;
        return;
    }
    // Binary search for the boundary between the passing and the failing end.
    int lo = first, hi = last;  // passes(lo) == head, passes(hi) == tail
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (passes(mid) == head ? lo : hi) = mid;
    }
    if (head)
        last = lo;
    else
        first = hi;
}

}  // namespace

void MemoryImage::BltTrianglesTex(Image* src, const TriVertexTriangle* triangles, int count, const Rect& clip,
                                  const Color& color, int drawMode, float tx, float ty, bool blend) {
    SourceView view;
    if (!triangles || count <= 0 || !view.Open(src, this)) return;
    Texture texture{view.pixels, view.width, view.width, view.height};
    Rect area = clip.Intersection(Rect(0, 0, width, height));
    if (area.IsEmpty()) return;
    uint32_t* destBits = GetBits();
    if (!destBits) return;
    PixelBlend::RowBlender blender(color, drawMode, true, true);
    std::vector<uint32_t> samples;
    std::optional<SharedTint> tint;

    for (int t = 0; t < count; ++t) {
        Vertex v0 = MakeVertex(triangles[t][0], tx, ty, texture);
        Vertex v1 = MakeVertex(triangles[t][1], tx, ty, texture);
        Vertex v2 = MakeVertex(triangles[t][2], tx, ty, texture);
        double doubleArea = Cross(v0, v1, v2.x, v2.y);
        if (!std::isfinite(doubleArea) || std::fabs(doubleArea) < 1e-9) continue;
        if (doubleArea < 0) {
            std::swap(v1, v2);
            doubleArea = -doubleArea;
        }
        bool own0 = OwnsEdge(v1, v2), own1 = OwnsEdge(v2, v0), own2 = OwnsEdge(v0, v1);
        // Cut to the drawing area before converting, so that far-off
        // vertices cannot overflow an int.
        auto toX = [&](double v) { return int(std::clamp(v, area.x - 1.0, area.x + area.width + 1.0)); };
        auto toY = [&](double v) { return int(std::clamp(v, area.y - 1.0, area.y + area.height + 1.0)); };
        int x0 = toX(std::floor(std::min({v0.x, v1.x, v2.x})));
        int y0 = toY(std::floor(std::min({v0.y, v1.y, v2.y})));
        int x1 = toX(std::ceil(std::max({v0.x, v1.x, v2.x})));
        int y1 = toY(std::ceil(std::max({v0.y, v1.y, v2.y})));
        Rect box = Rect(x0, y0, x1 - x0, y1 - y0).Intersection(area);
        if (box.IsEmpty()) continue;
        samples.resize(size_t(box.width));
        const bool shared =
            triangles[t][0].color == triangles[t][1].color && triangles[t][1].color == triangles[t][2].color;
        if (shared && (!tint || tint->Colour() != triangles[t][0].color)) tint.emplace(triangles[t][0].color);

        for (int y = box.y; y < box.y + box.height; ++y) {
            const double py = y + 0.5;
            int first = 0, last = box.width - 1;
            NarrowToEdge(EdgeTest{v1, v2, own0, py}, box.x, first, last);
            NarrowToEdge(EdgeTest{v2, v0, own1, py}, box.x, first, last);
            NarrowToEdge(EdgeTest{v0, v1, own2, py}, box.x, first, last);
            for (int i = first; i <= last; ++i) {
                const double px = box.x + i + 0.5;
                const double w0 = Cross(v1, v2, px, py) / doubleArea;
                const double w1 = Cross(v2, v0, px, py) / doubleArea;
                const double w2 = Cross(v0, v1, px, py) / doubleArea;
                double u = w0 * v0.u + w1 * v1.u + w2 * v2.u;
                double v = w0 * v0.v + w1 * v1.v + w2 * v2.v;
                // Sampling clamps to the edge anyway; this keeps wild texture
                // coordinates within fixed-point range.
                u = std::isfinite(u) ? std::clamp(u, -1.0, texture.width + 1.0) : 0.0;
                v = std::isfinite(v) ? std::clamp(v, -1.0, texture.height + 1.0) : 0.0;
                const int64_t fu = RoundHalfAway(u * 65536.0);
                const int64_t fv = RoundHalfAway(v * 65536.0);
                const uint32_t texel = blend ? texture.Sample<true, TextureEdge::Clamp>(fu, fv)
                                             : texture.Sample<false, TextureEdge::Clamp>(fu, fv);
                samples[size_t(i)] =
                    shared ? (*tint)(texel)
                           : Modulate(texel, w0 * v0.r + w1 * v1.r + w2 * v2.r, w0 * v0.g + w1 * v1.g + w2 * v2.g,
                                      w0 * v0.b + w1 * v1.b + w2 * v2.b, w0 * v0.a + w1 * v1.a + w2 * v2.a);
            }
            if (first <= last)
                blender.Blend(destBits + size_t(y) * size_t(width) + size_t(box.x + first), samples.data() + first,
                              last - first + 1);
        }
    }
    BitsChanged();
}

}  // namespace Qorlu
