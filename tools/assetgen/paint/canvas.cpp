// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/paint/canvas.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"

namespace Qorlu {

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t Pack(const Rgba& c) {
    // Each channel is clamped and rounded to 0..255, with alpha in the top byte; an alpha of 0.5
    // becomes 128.
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return (channel(c.a) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

Rgba Unpack(uint32_t p) {
    // The inverse of Pack. Colours are stored straight, not premultiplied by alpha.
    return {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, (p >> 24) / 255.0f};
}

uint32_t HashCell(int x, int y, uint32_t seed) {
    // The same cell and seed always give the same 32-bit value, mixed by multiplies and
    // xor-shifts.
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// One SysFont per size and weight for the whole run: opening a face is
// far slower than drawing with it.
SysFont& FontFor(int pointSize, bool bold) {
    // The map owns each font, keyed by size and weight, for the rest of the run.
    static std::map<std::pair<int, bool>, std::unique_ptr<SysFont>> fonts;
    auto& slot = fonts[{pointSize, bold}];
    if (!slot) slot = std::make_unique<SysFont>("DejaVu Sans", pointSize, bold);
    return *slot;
}

}  // namespace

Rgba Hex(uint32_t rgb, float alpha) {
    // Takes 0xRRGGBB with a separate alpha: 0xFF8000 gives (1, 0.502, 0, alpha).
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    // Linear per channel, alpha included. t is not clamped, so values outside 0..1 extrapolate.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Moves towards white or black by the given fraction and keeps the alpha.
Rgba Lighten(const Rgba& c, float amount) { return Mix(c, Rgba{1, 1, 1, c.a}, amount); }
Rgba Darken(const Rgba& c, float amount) { return Mix(c, Rgba{0, 0, 0, c.a}, amount); }
Rgba WithAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Negative inside the circle, zero on its edge.
float CircleDistance(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

float BoxDistance(float px, float py, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(px - cx) - halfW + radius;
    const float qy = std::fabs(py - cy) - halfH + radius;
    // q is how far the point lies past the straight part of the rounded box. Outside a corner the
    // result is Euclidean; inside it is the larger (less negative) q. At the centre of a halfW 10,
    // halfH 5, radius 0 box this gives -5.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    // The point is projected onto the segment and clamped to its ends; a zero-length segment
    // counts as point a. Subtracting r gives a capsule.
    const float t = lengthSquared > 0 ? Clamp01(((px - ax) * dx + (py - ay) * dy) / lengthSquared) : 0.0f;
    return std::hypot(px - ax - t * dx, py - ay - t * dy) - r;
}

float StarDistance(float px, float py, float cx, float cy, float outer, float inner, int points, float rotation) {
    // Distance to the polygon edge through the angle's sector: exact
    // enough for antialiasing a convex-per-sector star.
    const float angle = std::atan2(py - cy, px - cx) - rotation;
    const float sector = 2 * kPi / points;
    float local = std::fmod(angle, sector);
    // fmod keeps the sign of its argument, so negative angles are wrapped into 0..sector.
    if (local < 0) local += sector;
    const float half = sector / 2;
    // Radius of the star outline along this direction.
    const float theta = std::fabs(local - half);
    const float x1 = outer, y1 = 0.0f;
    const float x2 = inner * std::cos(half), y2 = inner * std::sin(half);
    const float dirX = std::cos(theta), dirY = std::sin(theta);
    const float ex = x2 - x1, ey = y2 - y1;
    const float denominator = dirX * ey - dirY * ex;
    // Where the ray at theta meets the edge from the outer vertex to the inner one. Parallel lines
    // fall back to the outer radius.
    const float along = denominator != 0 ? (x1 * ey - y1 * ex) / denominator : outer;
    // The radial gap, scaled by 0.8, approximates the true distance well enough for a soft edge.
    return (std::hypot(px - cx, py - cy) - along) * 0.8f;
}

float ValueNoise(float x, float y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // The top 24 bits of the hash are scaled into 0..1. The corners are blended with a smoothstep
    // weight, so the result stays in 0..1.
    auto v = [&](int cx, int cy) { return (HashCell(cx, cy, seed) >> 8) * (1.0f / 16777216.0f); };
    const float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + i * 1013) * amplitude;
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. Three octaves weigh 0.5, 0.25
    // and 0.125, which total 0.875.
    return sum / total;
}

Canvas::Canvas(int width, int height) : width(width), height(height) {
    image.Create(width, height);
    image.GetBits();
    // A new canvas starts fully transparent.
    std::fill(image.bits.begin(), image.bits.end(), 0u);
}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage, bool additive) {
    // Pixels outside the canvas are ignored, so fills may run past its edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint32_t& pixel = image.bits[static_cast<size_t>(y) * width + x];
    const Rgba d = Unpack(pixel);
    const float sa = Clamp01(c.a * coverage);
    if (additive) {
        // Sum premultiplied light, then return to straight alpha. Both steps
        // stay in floats: rounding the faint sum to eight bits first would
        // turn the thin edge of a glow into black and bright specks.
        const float outA = std::max(d.a, sa);
        if (outA <= 0) return;
        pixel = Pack({Clamp01((d.r * d.a + c.r * sa) / outA), Clamp01((d.g * d.a + c.g * sa) / outA),
                      Clamp01((d.b * d.a + c.b * sa) / outA), outA});
        return;
    }
    // Standard straight-alpha "over". Half-opaque red over opaque blue gives alpha 1 and colour
    // (0.5, 0, 0.5).
    const float outA = sa + d.a * (1 - sa);
    if (outA <= 0) {
        pixel = 0;
        return;
    }
    pixel = Pack({(c.r * sa + d.r * d.a * (1 - sa)) / outA, (c.g * sa + d.g * d.a * (1 - sa)) / outA,
                  (c.b * sa + d.b * d.a * (1 - sa)) / outA, outA});
}

Rgba Canvas::Get(int x, int y) const {
    // Reads outside the canvas give transparent black, which the samplers in DrawTransformed and
    // DropShadow rely on.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return Unpack(image.bits[static_cast<size_t>(y) * width + x]);
}

void Canvas::Set(int x, int y, const Rgba& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    image.bits[static_cast<size_t>(y) * width + x] = Pack(c);
}

void Canvas::Circle(float cx, float cy, float r, const Rgba& c) {
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
        [&](float, float) { return c; });
}

void Canvas::Box(float x, float y, float w, float h, float radius, const Rgba& c) {
    // A box is a gradient whose two ends are the same colour.
    VerticalGradient(x, y, w, h, radius, c, c);
}

void Canvas::Line(float ax, float ay, float bx, float by, float thickness, const Rgba& c) {
    const float r = thickness / 2;
    Fill(
        std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
        [&](float x, float y) { return SegmentDistance(x, y, ax, ay, bx, by, r); }, [&](float, float) { return c; });
}

void Canvas::VerticalGradient(float x, float y, float w, float h, float radius, const Rgba& top, const Rgba& bottom) {
    Fill(
        x, y, x + w, y + h,
        [&](float px, float py) { return BoxDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, radius); },
        [&](float, float py) { return Mix(top, bottom, Clamp01((py - y) / std::max(h, 1.0f))); });
}

void Canvas::Sphere(float cx, float cy, float r, const Rgba& base) {
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
        [&](float x, float y) {
            const float nx = (x - cx) / r, ny = (y - cy) / r;
            // The pixel is mapped onto a unit hemisphere; nz is the normal's depth.
            const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            // Light from the upper left and slightly in front.
            const float diffuse = std::max(0.0f, -0.5f * nx - 0.6f * ny + 0.62f * nz);
            // A 0.25 floor keeps the unlit side at a quarter of the way from 55% darker towards
            // the base.
            Rgba c = Mix(Darken(base, 0.55f), base, Clamp01(0.25f + diffuse));
            // The outer quarter of the radius is darkened by up to 35%.
            const float rim = SmoothStep(0.75f, 1.0f, std::hypot(nx, ny));
            c = Darken(c, rim * 0.35f);
            // Bounce light from below keeps the lower half from going flat.
            c = Lighten(c, SmoothStep(0.3f, 1.0f, ny) * nz * 0.18f);
            const float hx = nx + 0.38f, hy = ny + 0.45f;
            // The specular spot is centred at (-0.38, -0.45) in normal space, the upper left.
            const float spot = std::exp(-(hx * hx + hy * hy) * 14.0f);
            c = Lighten(c, spot * 0.85f);
            return WithAlpha(c, base.a);
        });
}

void Canvas::Glow(float cx, float cy, float r, const Rgba& c, bool additive) {
    Fill(
        cx - r, cy - r, cx + r, cy + r, [&](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
        [&](float x, float y) {
            const float t = Clamp01(1 - std::hypot(x - cx, y - cy) / r);
            // Alpha falls off with the square of the distance from the edge: at half the radius it
            // is a quarter of c.a.
            return WithAlpha(c, c.a * t * t);
        },
        additive);
}

void Canvas::Ring(float cx, float cy, float r, float thickness, const Rgba& c) {
    Fill(
        cx - r - thickness, cy - r - thickness, cx + r + thickness, cy + r + thickness,
        [&](float x, float y) { return std::fabs(CircleDistance(x, y, cx, cy, r)) - thickness / 2; },
        [&](float, float) { return c; });
}

void Canvas::Star(float cx, float cy, float outer, float inner, int points, float rotation, const Rgba& c) {
    Fill(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [&](float x, float y) { return StarDistance(x, y, cx, cy, outer, inner, points, rotation); },
        [&](float, float) { return c; });
}

void Canvas::Outline(const Rgba& c, float thickness) {
    // A soft dilation of the alpha by a disc of radius thickness. Each neighbour is weighted by
    // thickness + 0.5 - distance: with thickness 2, a neighbour 2 px away counts 0.5 and one √5 px
    // away counts 0.26.
    const int reach = static_cast<int>(std::ceil(thickness));
    std::vector<float> alpha(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = (image.bits[i] >> 24) / 255.0f;
    std::vector<float> coverage(alpha.size(), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    const float falloff = Clamp01(thickness + 0.5f - std::hypot(float(dx), float(dy)));
                    best = std::max(best, alpha[static_cast<size_t>(sy) * width + sx] * falloff);
                }
            coverage[static_cast<size_t>(y) * width + x] = best;
        }
    // Put the outline behind the picture: blend the picture over it.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const Rgba top = Unpack(image.bits[i]);
            // The pixel becomes the outline at its coverage, and the original is then blended over
            // it, so the outline shows only around the picture.
            image.bits[i] = Pack(WithAlpha(c, c.a * coverage[i]));
            Blend(x, y, top, 1.0f);
        }
}

void Canvas::DropShadow(float dx, float dy, float opacity) {
    Canvas shadow(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Reads this canvas's alpha shifted by (dx, dy), truncated to whole pixels, as black
            // scaled by opacity.
            const Rgba s = Get(static_cast<int>(x - dx), static_cast<int>(y - dy));
            shadow.Set(x, y, Rgba{0, 0, 0, s.a * opacity});
        }
    // This canvas is drawn over the shadow, and the swap then leaves the composite in this canvas.
    shadow.Draw(*this, 0, 0);
    image.bits.swap(shadow.image.bits);
}

void Canvas::Draw(Canvas& src, float x, float y, float alpha, bool additive) {
    // Converts a top-left position to the centre that DrawTransformed expects.
    DrawTransformed(src, x + src.width / 2.0f, y + src.height / 2.0f, 0.0f, 1.0f, alpha, additive);
}

void Canvas::DrawTransformed(Canvas& src, float centerX, float centerY, float angle, float scale, float alpha,
                             bool additive) {
    if (scale <= 0) return;
    const float c = std::cos(angle), s = std::sin(angle);
    // Half the scaled source diagonal plus 1 px bounds the source at any angle.
    const float half = std::hypot(float(src.width), float(src.height)) * scale / 2 + 1;
    const int x0 = std::max(0, static_cast<int>(centerX - half)),
              x1 = std::min(width - 1, static_cast<int>(centerX + half));
    const int y0 = std::max(0, static_cast<int>(centerY - half)),
              y1 = std::min(height - 1, static_cast<int>(centerY + half));
    // An unrotated, unscaled copy on whole pixels samples the nearest pixel, which keeps it sharp.
    const bool plain = angle == 0 && scale == 1 &&
                       centerX - src.width / 2.0f == std::floor(centerX - src.width / 2.0f) &&
                       centerY - src.height / 2.0f == std::floor(centerY - src.height / 2.0f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - centerX, dy = y + 0.5f - centerY;
            const float u = (c * dx + s * dy) / scale + src.width / 2.0f - 0.5f;
            // Rotates the destination pixel's centre back into the source frame and shifts it to
            // pixel-index coordinates.
            const float v = (-s * dx + c * dy) / scale + src.height / 2.0f - 0.5f;
            Rgba p;
            if (plain) {
                p = src.Get(static_cast<int>(std::lround(u)), static_cast<int>(std::lround(v)));
            } else {
                const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
                const float fu = u - iu, fv = v - iv;
                Rgba sum{0, 0, 0, 0};
                const float weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
                const Rgba samples[4] = {src.Get(iu, iv), src.Get(iu + 1, iv), src.Get(iu, iv + 1),
                                         src.Get(iu + 1, iv + 1)};
                for (int i = 0; i < 4; ++i) {
                    // Bilinear weights are multiplied by each sample's alpha, so transparent
                    // neighbours do not pull the colour towards black. Colour is divided by the
                    // summed alpha, and that sum becomes the alpha.
                    const float w = weights[i] * samples[i].a;
                    sum.r += samples[i].r * w;
                    sum.g += samples[i].g * w;
                    sum.b += samples[i].b * w;
                    sum.a += w;
                }
                if (sum.a <= 0) continue;
                p = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
            }
            if (p.a > 0) Blend(x, y, p, alpha, additive);
        }
}

void Canvas::MirrorHorizontally() {
    for (int y = 0; y < height; ++y)
        std::reverse(image.bits.data() + static_cast<size_t>(y) * width,
                     image.bits.data() + static_cast<size_t>(y + 1) * width);
}

void Canvas::Fade(float alpha) {
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        Rgba p = Unpack(image.bits[i]);
        // Only alpha is scaled; the pixel is repacked, so it is rounded again to eight bits.
        p.a *= alpha;
        image.bits[i] = Pack(p);
    }
}

int Canvas::TextWidth(const std::wstring& text, int pointSize, bool bold) {
    return FontFor(pointSize, bold).StringWidth(text);
}

void Canvas::Text(const std::wstring& text, float x, float y, int pointSize, const Rgba& fill, bool bold, bool centred,
                  const Rgba& outline, int outlineWidth) {
    SysFont& font = FontFor(pointSize, bold);
    // An empty family marks the face as unavailable, which makes WritePicture fail the picture.
    // Empty text does not count.
    if (font.GetFamily().empty() && !text.empty()) textMissing = true;
    // When centred, x is the horizontal middle; y is always the baseline.
    const int left = static_cast<int>(std::lround(centred ? x - font.StringWidth(text) / 2.0f : x));
    const int baseline = static_cast<int>(std::lround(y));
    const Rect clip(0, 0, width, height);
    Graphics g(&image);
    auto toColor = [](const Rgba& c) {
        const uint32_t p = Pack(c);
        return Color::FromPacked(p);
    };
    if (outline.a > 0) {
        // The outline is the text stamped at every offset within radius outlineWidth, with +1
        // slack: for width 1 that is all 8 neighbours. The fill is then drawn on top.
        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
            for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
                if ((dx || dy) && dx * dx + dy * dy <= outlineWidth * outlineWidth + 1)
                    font.DrawString(&g, left + dx, baseline + dy, text, toColor(outline), clip);
    }
    font.DrawString(&g, left, baseline, text, toColor(fill), clip);
}

}  // namespace Qorlu
