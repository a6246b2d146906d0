// SPDX-License-Identifier: GPL-3.0-or-later
// Textured triangles against the rasteriser written out plainly: every
// pixel centre of a triangle's box tested against its three edges, its
// texel sampled and tinted by the interpolated corner colours, then
// blended by the rules of blend_reference.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "blend_reference.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/round_half_away.h"
#include "framework/graphics/texture_sampler.h"
#include "image_fixtures.h"

namespace Qorlu {
namespace {

using Testing::MixedBackdrop;
using Testing::Pixels;
using Testing::ReferenceDraw;

struct Corner {
    double x, y, u, v;
    double channel[4];  // blue, green, red, alpha
};

// Twice the signed area of the triangle a, b, p: zero when p lies on the line through a and b, and
// its sign tells which side. For example a=(0,0), b=(1,0), p=(0,1) gives 1*1 - 0*0 = 1.
double Cross(const Corner& a, const Corner& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Multiplies each byte of the texel by the matching interpolated corner channel over 255, rounded
// to nearest. Channels are clamped to 0..255, and a NaN fails the test and counts as 0; e.g. texel
// byte 200 with channel 127.5 gives 200*127.5/255 = 100.
uint32_t Tinted(uint32_t texel, const double m[4]) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const double f = m[k] > 0 ? std::min(m[k], 255.0) : 0.0;
        // The product never exceeds the texel byte, so each result fits back into byte k without
        // spilling into its neighbour.
        out |= uint32_t(std::llround(double((texel >> (8 * k)) & 0xFF) * f / 255.0)) << (8 * k);
    }
    return out;
}

// Draws the triangles one after another onto dest, a row-major width by height buffer, so a later
// triangle blends over what earlier ones left.
void PlainTriangles(std::vector<uint32_t>& dest, int width, int height, const MemoryImage& src,
                    const TriVertexTriangle* triangles, int count, const Rect& clip, Color color, int drawMode,
                    float tx, float ty, bool bilinear) {
    const Texture texture{src.bits.data(), src.width, src.width, src.height};
    // Only pixels inside both the clip and the picture are visited, so a clip reaching outside the
    // picture cannot index past dest.
    const Rect area = clip.Intersection(Rect(0, 0, width, height));
    for (int t = 0; t < count; ++t) {
        Corner c[3];
        for (int k = 0; k < 3; ++k) {
            const TriVertex& p = triangles[t][k];
            // The offset tx, ty moves positions only; the texture coordinates stay with their
            // corners.
            c[k] = {double(p.x) + tx, double(p.y) + ty, double(p.u) * src.width, double(p.v) * src.height, {}};
            for (int ch = 0; ch < 4; ++ch) c[k].channel[ch] = double((p.color >> (8 * ch)) & 0xFF);
        }
        double area2 = Cross(c[0], c[1], c[2].x, c[2].y);
        // Near-degenerate triangles draw nothing; written as !(>=) so that a NaN area is skipped
        // too.
        if (!(std::fabs(area2) >= 1e-9)) continue;
        // Swapping two corners flips the sign of every edge function, so after this step points
        // inside have all three weights positive.
        if (area2 < 0) {
            std::swap(c[1], c[2]);
            area2 = -area2;
        }
        // Decides who draws a centre lying exactly on an edge: edge a to b owns it if it runs
        // down, or runs left when level. Two triangles sharing an edge traverse it in opposite
        // directions, so exactly one owns it, and such a centre is drawn once.
        const auto owns = [](const Corner& a, const Corner& b) { return b.y > a.y || (b.y == a.y && b.x < a.x); };
        // own[k] belongs to the edge opposite corner k, matching w[k] below.
        const bool own[3] = {owns(c[1], c[2]), owns(c[2], c[0]), owns(c[0], c[1])};
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // w[k] is the edge function of the edge opposite corner k; the three sum to area2,
                // so dividing by area2 gives each corner's weight (a third each at the centroid).
                const double w[3] = {Cross(c[1], c[2], px, py), Cross(c[2], c[0], px, py), Cross(c[0], c[1], px, py)};
                bool inside = true;
                // Inside means strictly inside all three edges, or exactly on an edge that this
                // triangle owns.
                for (int k = 0; k < 3; ++k) inside = inside && (w[k] > 0 || (w[k] == 0 && own[k]));
                if (!inside) continue;
                const double b[3] = {w[0] / area2, w[1] / area2, w[2] / area2};
                double u = b[0] * c[0].u + b[1] * c[1].u + b[2] * c[2].u;
                double v = b[0] * c[0].v + b[1] * c[1].v + b[2] * c[2].v;
                // Coordinates are held to one texel beyond each side before the fixed-point
                // conversion; the Clamp edge mode of the sampler deals with anything past the
                // texture.
                u = std::clamp(u, -1.0, src.width + 1.0);
                v = std::clamp(v, -1.0, src.height + 1.0);
                // 16.16 fixed point, one texel being 65536: u = 0.75 becomes 49152, and halves
                // round away from zero.
                const int64_t fu = RoundHalfAway(u * 65536.0), fv = RoundHalfAway(v * 65536.0);
                const uint32_t texel = bilinear ? texture.Sample<true, TextureEdge::Clamp>(fu, fv)
                                                : texture.Sample<false, TextureEdge::Clamp>(fu, fv);
                double m[4];
                // The corner colours are interpolated with the same weights as u and v.
                for (int ch = 0; ch < 4; ++ch)
                    m[ch] = b[0] * c[0].channel[ch] + b[1] * c[1].channel[ch] + b[2] * c[2].channel[ch];
                uint32_t& d = dest[size_t(y) * size_t(width) + size_t(x)];
                // d is read and written in place, so overlapping triangles compound just as the
                // real draw's would.
                d = ReferenceDraw(Tinted(texel, m), d, color, drawMode, true);
            }
        }
    }
}

// A sheet of quads, each split in two, its points jittered; on a grid of
// whole and half pixels some edges run exactly through pixel centres.
std::vector<TriVertex> Sheet(std::mt19937& random, float step, float jitter, uint32_t colourMask) {
    // Each point moves by up to jitter in both x and y, on its own.
    std::uniform_real_distribution<float> shake(-jitter, jitter);
    std::uniform_int_distribution<uint32_t> colour;
    // Five quads a side: 36 points, 25 quads, 50 triangles, 150 corners.
    const int n = 5;
    // Points sit at (2 + i*step, 1 + j*step) with u = i/n and v = j/n, so the sheet covers the
    // whole texture. The mask is or'd into each random colour: all ones forces opaque white,
    // 0xFF000000 forces opaque alpha.
    std::vector<TriVertex> points;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            points.push_back(TriVertex(2 + i * step + shake(random), 1 + j * step + shake(random), float(i) / n,
                                       float(j) / n, 0xFFFFFFFFu & (colour(random) | colourMask)));
    std::vector<TriVertex> corners;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // a, b, c, d are one quad's corners going round it: top left, top right, bottom right,
            // bottom left.
            const TriVertex& a = points[size_t(j * (n + 1) + i)];
            const TriVertex& b = points[size_t(j * (n + 1) + i + 1)];
            const TriVertex& c = points[size_t((j + 1) * (n + 1) + i + 1)];
            const TriVertex& d = points[size_t((j + 1) * (n + 1) + i)];
            // The quad is split along the diagonal a to c into abc and acd, which run that
            // diagonal in opposite directions.
            for (const TriVertex& p : {a, b, c, a, c, d}) corners.push_back(p);
        }
    return corners;
}

struct TriangleCase {
    const char* name;
    // step is the spacing between grid points before jitter; jitter is the largest shift of each
    // coordinate.
    float step, jitter;
    uint32_t colourMask;  // or'd into the random corner colours
    bool shared;          // all corners one colour
    Rect clip;
    Color color;
    int drawMode;
    // Offset added to every corner position, in pixels.
    float tx, ty;
    bool bilinear;
};

// Each case gets four fresh random sheets, and the draw must match the reference exactly, pixel
// for pixel.
TEST(TexturedTriangles, LandLikeEveryPixelCentreTestedAndTinted) {
    const Rect all(0, 0, 64, 48);
    const Color tint(230, 180, 255, 200);
    // With step 10.5 and offset 0.5 the points fall on whole pixels, so edges meet pixel centres.
    // "slivers" lets points wander half a step, enough for thin triangles or corners that
    // coincide. "partly off the picture" puts corners beyond the top and left and past the bottom.
    const TriangleCase cases[] = {
        {"white, on the grid", 10, 0, 0xFFFFFFFFu, true, all, Color::White, DRAWMODE_NORMAL, 0, 0, true},
        {"white, half pixels", 10.5f, 0, 0xFFFFFFFFu, true, all, Color::White, DRAWMODE_NORMAL, 0.5f, 0.5f, true},
        {"one tint, jittered", 11, 3, 0, true, all, tint, DRAWMODE_NORMAL, 0.25f, 0.75f, true},
        {"corner colours", 11, 3, 0, false, all, Color::White, DRAWMODE_NORMAL, 0, 0, true},
        {"corner colours, additive", 9, 2, 0x80000000u, false, all, tint, DRAWMODE_ADDITIVE, 1.5f, 0, false},
        {"slivers", 12, 6, 0xFF000000u, true, all, Color::White, DRAWMODE_NORMAL, 0, 0, true},
        {"clipped", 11, 3, 0, true, Rect(13, 9, 21, 17), Color::White, DRAWMODE_NORMAL, 0.3f, 0.2f, true},
        {"partly off the picture", 14, 2, 0, false, all, Color::White, DRAWMODE_NORMAL, -9.5f, -7.25f, true},
    };
    auto src = MixedBackdrop(16, 16);
    // A fixed seed makes every run draw the same sheets.
    std::mt19937 random(7);
    for (const TriangleCase& c : cases) {
        for (int round = 0; round < 4; ++round) {
            std::vector<TriVertex> corners = Sheet(random, c.step, c.jitter, c.colourMask);
            // Every corner takes the first corner's colour, so the tint is even over the sheet.
            if (c.shared)
                for (TriVertex& p : corners) p.color = corners[0].color;
            // Reads the flat list of corners as consecutive triples; 150 corners make 50
            // triangles.
            const auto* triangles = reinterpret_cast<const TriVertexTriangle*>(corners.data());
            const int count = int(corners.size() / 3);
            auto dest = MixedBackdrop(64, 48);
            // The reference starts from a copy of the same backdrop that the real draw paints
            // over.
            auto expected = Pixels(*dest);
            PlainTriangles(expected, 64, 48, *src, triangles, count, c.clip, c.color, c.drawMode, c.tx, c.ty,
                           c.bilinear);
            dest->BltTrianglesTex(src.get(), triangles, count, c.clip, c.color, c.drawMode, c.tx, c.ty, c.bilinear);
            EXPECT_EQ(Pixels(*dest), expected) << c.name << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace Qorlu
