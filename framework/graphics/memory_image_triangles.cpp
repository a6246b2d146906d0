// Textured triangles with per-vertex colour, rasterised by pixel centres.
#include <algorithm>
#include <cmath>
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

uint32_t Modulate(uint32_t texel, double r, double g, double b, double a) {
    // A factor that is not a number counts as 0 (as lround's result of it
    // did, cut to 32 bits).
    auto channel = [](uint32_t c, double m) {
        return uint32_t(RoundHalfAway(c * (m > 0 ? std::min(m, 255.0) : 0.0) / 255.0));
    };
    return (channel(texel >> 24, a) << 24) | (channel((texel >> 16) & 0xFF, r) << 16) |
           (channel((texel >> 8) & 0xFF, g) << 8) | channel(texel & 0xFF, b);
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
        samples.assign(size_t(box.width), 0);

        for (int y = box.y; y < box.y + box.height; ++y) {
            double py = y + 0.5;
            int first = -1, last = -1;
            for (int i = 0; i < box.width; ++i) {
                double px = box.x + i + 0.5;
                double w0 = Cross(v1, v2, px, py);
                double w1 = Cross(v2, v0, px, py);
                double w2 = Cross(v0, v1, px, py);
                bool inside = (w0 > 0 || (w0 == 0 && own0)) && (w1 > 0 || (w1 == 0 && own1)) &&
                              (w2 > 0 || (w2 == 0 && own2));
                if (!inside) {
                    samples[size_t(i)] = 0;
                    continue;
                }
                w0 /= doubleArea;
                w1 /= doubleArea;
                w2 /= doubleArea;
                double u = w0 * v0.u + w1 * v1.u + w2 * v2.u;
                double v = w0 * v0.v + w1 * v1.v + w2 * v2.v;
                // Sampling clamps to the edge anyway; this keeps wild texture
                // coordinates within fixed-point range.
                u = std::isfinite(u) ? std::clamp(u, -1.0, texture.width + 1.0) : 0.0;
                v = std::isfinite(v) ? std::clamp(v, -1.0, texture.height + 1.0) : 0.0;
                int64_t fu = RoundHalfAway(u * 65536.0);
                int64_t fv = RoundHalfAway(v * 65536.0);
                uint32_t texel = blend ? texture.Sample<true, TextureEdge::Clamp>(fu, fv)
                                       : texture.Sample<false, TextureEdge::Clamp>(fu, fv);
                samples[size_t(i)] = Modulate(texel, w0 * v0.r + w1 * v1.r + w2 * v2.r, w0 * v0.g + w1 * v1.g + w2 * v2.g,
                                              w0 * v0.b + w1 * v1.b + w2 * v2.b, w0 * v0.a + w1 * v1.a + w2 * v2.a);
                if (first < 0) first = i;
                last = i;
            }
            if (first >= 0)
                blender.Blend(destBits + size_t(y) * size_t(width) + size_t(box.x + first), samples.data() + first,
                              last - first + 1);
        }
    }
    BitsChanged();
}

}  // namespace Qorlu
