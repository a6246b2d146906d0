// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/families/bosses/boss_kit.h"

#include <vector>

#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

// Shared painting helpers for the boss painters, and the writers that turn a painter into numbered
// frame files. Each shape helper hands Canvas::Fill a bounding box, a distance that is below zero
// inside the shape, and a colour function that lights the shape from the upper left.
// FinishBossFrame must run after the body is painted, because the rim is worked out from the alpha
// already in the canvas. WriteBaseBossLists calls WriteBossSides once per list. WriteBossSides
// builds a left and a right file pattern and passes each to WriteBossList, which paints a fresh
// canvas at each frame's phase and writes it.
void PaintBlob(Canvas& c, float cx, float cy, float rx, float ry, const Rgba& base, float angle) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    // One pixel past the longer radius covers the ellipse at any angle, since no point of it lies
    // further than that radius from the centre.
    const float reach = std::max(rx, ry) + 1;
    const Rgba shade = Darken(base, 0.45f), light = Lighten(base, 0.35f);
    c.Fill(
        cx - reach, cy - reach, cx + reach, cy + reach,
        [&](float px, float py) {
            const float dx = px - cx, dy = py - cy;
            // u and v are the pixel's offset turned into the ellipse's own axes and divided by the
            // radii, so u²+v² is 1 on the outline. For example, with rx 10, ry 5 and angle 0, a
            // pixel 10 to the right of the centre gives u 1, v 0 and distance 0.
            const float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
            // Multiplying by the shorter radius turns the unit-circle distance back into roughly
            // pixels; it is exact only along the shorter axis.
            return (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
        },
        [&](float px, float py) {
            // Shading uses the unrotated offset over reach, so the light stays at the upper left
            // however the blob is turned. At the centre, rim is 0 and lit is 0.62.
            const float nx = (px - cx) / reach, ny = (py - cy) / reach;
            const float rim = SmoothStep(0.55f, 1.0f, nx * nx + ny * ny);
            const float lit = Clamp01(0.62f - 0.4f * nx - 0.55f * ny - 0.3f * rim);
            return WithAlpha(Mix(shade, light, lit), base.a);
        });
}

void PaintLimb(Canvas& c, float ax, float ay, float bx, float by, float thickness, const Rgba& base) {
    const float r = thickness / 2;
    // The clamp keeps a limb whose two ends meet from dividing by zero; such a limb paints as a
    // round dot.
    const float dx = bx - ax, dy = by - ay, length = std::max(std::hypot(dx, dy), 0.001f);
    // The side of the limb facing up and left catches the light.
    float sideX = -dy / length, sideY = dx / length;
    // The normal is flipped to point up (negative y), or left for a vertical limb. For example, a
    // limb from (0,0) to (10,0) gives side (0,1), which flips to (0,-1).
    if (sideY > 0 || (sideY == 0 && sideX > 0)) sideX = -sideX, sideY = -sideY;
    const Rgba shade = Darken(base, 0.4f), light = Lighten(base, 0.25f);
    c.Fill(
        std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
        [&](float px, float py) { return SegmentDistance(px, py, ax, ay, bx, by, r); },
        [&](float px, float py) {
            const float across = ((px - ax) * sideX + (py - ay) * sideY) / r;  // -1 shaded .. 1 lit
            // Mapping across from -1..1 onto 0..1 puts the mid-tone along the limb's axis.
            return WithAlpha(Mix(shade, light, Clamp01(0.5f + 0.5f * across)), base.a);
        });
}

void PaintPolygon(Canvas& c, const float (*corners)[2], int count, const Rgba& colour) {
    // The first pass sums twice the signed area (the shoelace formula) and finds the bounding box.
    float area = 0, x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < count; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % count];
        area += a[0] * b[1] - b[0] * a[1];
        x0 = std::min(x0, a[0]), y0 = std::min(y0, a[1]), x1 = std::max(x1, a[0]), y1 = std::max(y1, a[1]);
    }
    // Multiplying each edge distance by the winding's sign makes the inside negative whichever way
    // the corners run.
    const float winding = area >= 0 ? 1.0f : -1.0f;
    c.Fill(
        x0, y0, x1, y1,
        [&](float px, float py) {
            float d = -1e9f;
            for (int i = 0; i < count; ++i) {
                const auto& a = corners[i];
                const auto& b = corners[(i + 1) % count];
                // The clamp covers repeated corners, whose edge has no length.
                const float ex = b[0] - a[0], ey = b[1] - a[1], len = std::max(std::hypot(ex, ey), 0.001f);
                // A point inside a convex polygon lies behind every edge line, so the largest of
                // these distances is negative inside and positive outside.
                d = std::max(d, winding * ((px - a[0]) * ey - (py - a[1]) * ex) / len);
            }
            return d;
        },
        [&](float, float) { return colour; });
}

void PaintEye(Canvas& c, float x, float y, float r, float lookX, const Rgba& iris, float shut, bool dazed) {
    c.Circle(x, y, r, Hex(0xFFFFFF));
    // A dazed eye is a dark cross over the white, with no iris or lid.
    if (dazed) {
        const float a = r * 0.6f;
        c.Line(x - a, y - a, x + a, y + a, std::max(1.2f, r * 0.3f), Hex(0x201818));
        c.Line(x - a, y + a, x + a, y - a, std::max(1.2f, r * 0.3f), Hex(0x201818));
        return;
    }
    // The iris moves at most 0.35 r, and 0.35 + 0.62 is below 1, so it stays inside the white.
    const float px = x + lookX * r * 0.35f;
    c.Circle(px, y, r * 0.62f, iris);
    c.Circle(px, y, r * 0.32f, Hex(0x100808));
    c.Circle(px - r * 0.25f, y - r * 0.28f, r * 0.18f, Hex(0xFFFFFF, 0.9f));
    if (shut > 0) {
        // The lid comes down from above as a band of the skin above the eye.
        const float edge = y - r + 2 * r * Clamp01(shut);
        // The lid shape is the eye circle, widened by half a pixel to cover its soft edge, and cut
        // off below edge by taking the larger of the two distances.
        c.Fill(
            x - r, y - r, x + r, edge,
            [&](float qx, float qy) { return std::max(CircleDistance(qx, qy, x, y, r + 0.5f), qy - edge); },
            [&](float, float) { return Hex(0x3A2A20); });
    }
}

void PaintBrow(Canvas& c, float x, float y, float width, float facing, float anger, const Rgba& colour) {
    const float half = width / 2;
    // For example, with width 10 and anger 1, the forward end sits 3.5 lower and the back end 3.5
    // higher.
    const float tilt = anger * width * 0.35f;
    // The end nearer the nose (ahead) sits lower when angry.
    c.Line(x - half * facing, y - tilt, x + half * facing, y + tilt, std::max(1.5f, width * 0.22f), colour);
}

void PaintDizzyStars(Canvas& c, float x, float y, float radius, float phase, float opacity) {
    if (opacity <= 0) return;
    for (int i = 0; i < 3; ++i) {
        // The three stars sit a third of a turn apart on an ellipse flattened to 0.35 of its
        // width. One unit of phase is one full turn.
        const float a = phase * kBossTau + i * kBossTau / 3;
        c.Star(x + radius * std::cos(a), y + radius * 0.35f * std::sin(a), 4.5f, 2, 5, a, Hex(0xFFE45A, opacity));
    }
}

void PaintRim(Canvas& c) {
    // A one-pixel dark line put behind the picture: every pixel takes the
    // strongest alpha of its neighbours, the diagonal ones weaker. Most
    // pixels of a frame are empty or solid, so only the edge is blended.
    const int w = c.Width(), h = c.Height();
    uint32_t* bits = c.Bits();
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
    // The alpha is copied first, so rim pixels written in this pass do not feed the neighbour test
    // of later pixels. The top byte of each pixel is its alpha.
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(bits[i] >> 24);
    constexpr float kSide = 0.7f, kCorner = 0.29f, kRimAlpha = 0.85f;
    constexpr float kRim[3] = {0x1C / 255.0f, 0x14 / 255.0f, 0x0C / 255.0f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            // A fully opaque pixel hides anything behind it, so it is left as it is.
            if (alpha[i] == 255) continue;
            float best = alpha[i];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if ((dx == 0 && dy == 0) || sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    // For example, a transparent pixel with a solid neighbour to its left gets
                    // best 178.5 (255 × 0.7); with only a solid diagonal neighbour it gets about
                    // 74.
                    best = std::max(best, alpha[static_cast<size_t>(sy) * w + sx] * (dx && dy ? kCorner : kSide));
                }
            if (best <= 0) continue;
            const float rim = kRimAlpha * best / 255.0f, top = alpha[i] / 255.0f;
            // The rim is laid under the existing pixel. With top 0 and best 178.5, rim and outA
            // are both 0.595.
            const float outA = top + rim * (1 - top);
            const uint32_t p = bits[i];
            const float channel[3] = {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f};
            uint32_t out = static_cast<uint32_t>(std::lround(outA * 255)) << 24;
            for (int k = 0; k < 3; ++k) {
                // Dividing by outA turns the weighted sum back into a plain colour. outA is above
                // zero here because best is.
                const float v = (channel[k] * top + kRim[k] * rim * (1 - top)) / outA;
                out |= static_cast<uint32_t>(std::lround(Clamp01(v) * 255)) << (16 - 8 * k);
            }
            bits[i] = out;
        }
}

void FinishBossFrame(Canvas& c, float hitFlash) {
    // The rim comes first, so the flash whitens the rim too.
    PaintRim(c);
    if (hitFlash <= 0) return;
    // The flash moves each channel at most 60% of the way to the warm white; hitFlash 0.5 moves it
    // 30% of the way.
    const float amount = 0.6f * Clamp01(hitFlash);
    uint32_t* bits = c.Bits();
    for (size_t i = 0, n = static_cast<size_t>(c.Width()) * c.Height(); i < n; ++i) {
        const uint32_t p = bits[i];
        // Empty pixels stay empty. Other pixels keep their alpha.
        if ((p >> 24) == 0) continue;
        uint32_t out = p & 0xFF000000u;
        const uint32_t flash[3] = {0xFF, 0xF4, 0xE8};
        for (int k = 0; k < 3; ++k) {
            const float v = ((p >> (16 - 8 * k)) & 255) + (float(flash[k]) - float((p >> (16 - 8 * k)) & 255)) * amount;
            out |= static_cast<uint32_t>(std::lround(v)) << (16 - 8 * k);
        }
        bits[i] = out;
    }
}

namespace {

float PhaseOf(int index, int frames, Loop loop) {
    // For example, 4 frames of a Cycle list get phases 0, 0.25, 0.5 and 0.75.
    if (loop == Loop::Cycle) return float(index) / float(frames);
    // For example, 4 frames of a Once list get phases 0, 1/3, 2/3 and 1. A single frame gets 0,
    // which avoids dividing by zero.
    return frames > 1 ? float(index) / float(frames - 1) : 0.0f;
}

}  // namespace

void WriteBossList(const AssetContext& ctx, const std::string& pattern, int frames, Loop loop, int w, int h,
                   const std::function<void(Canvas&, float t)>& paint) {
    for (int i = 0; i < frames; ++i) {
        // Each frame gets a new canvas, so the painter always starts on an empty one.
        Canvas c(w, h);
        paint(c, PhaseOf(i, frames, loop));
        // Files are numbered from 1, although phases are worked out from index 0.
        WritePicture(ctx, FormatFrame(pattern, i + 1), c);
    }
}

void WriteBossSides(const AssetContext& ctx, int boss, const std::string& folder, const std::string& name, int frames,
                    Loop loop, int w, int h, const BossPainter& paint,
                    const std::function<BossPose(float t, float facing)>& pose) {
    for (const auto& [side, facing] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
        // For example, boss 7 with folder and name "fly" on the left side gives
        // "images/boses/boss_07/fly_left/boss_07_flyleft_%.4i"; WriteBossList fills in the number.
        const std::string pattern = FormatFrame("images/boses/boss_0%i/", boss) + folder + "_" + side + "/" +
                                    FormatFrame("boss_0%i_", boss) + name + side + "_%.4i";
        // A plain copy for the lambda to capture, since lambdas cannot capture structured bindings
        // before C++20.
        const float f = facing;
        WriteBossList(ctx, pattern, frames, loop, w, h, [&](Canvas& c, float t) { paint(c, pose(t, f)); });
    }
}

void WriteBaseBossLists(const AssetContext& ctx, int boss, int w, int h, const BossPainter& paint) {
    WriteBossSides(ctx, boss, "walk", "walk", GameData::kBossWalkFrames, Loop::Cycle, w, h, paint,
                   [](float t, float f) {
                       return BossPose{f, t};
                   });
    // The turn at the left corner (facing left) ends facing right, and the
    // other way round.
    WriteBossSides(ctx, boss, "turn", "turn", GameData::kBossTurnFrames, Loop::Once, w, h, paint, [](float t, float f) {
        // cos(t·π) takes facing from f through 0 (facing the viewer at t 0.5) to -f.
        return BossPose{f * std::cos(t * 3.14159265f), 0};
    });
    WriteBossSides(ctx, boss, "hit", "hit", GameData::kBossHitFrames, Loop::Once, w, h, paint, [](float t, float f) {
        // Pulse(√t) peaks at t 0.25 rather than 0.5, so the blow shows early and fades more
        // slowly.
        return BossPose{f, 0, Pulse(std::sqrt(t))};
    });
    WriteBossSides(ctx, boss, "end", "end", GameData::kBossEndFrames, Loop::Once, w, h, paint, [](float t, float f) {
        // In the end list, step and death run together from 0 to 1.
        return BossPose{f, t, 0, t};
    });
}

// Pixels are copied row by row over the width and height both canvases share. They replace the
// destination outright, with no blending.
void Place(Canvas& out, Canvas& frame) {
    const int w = std::min(out.Width(), frame.Width()), h = std::min(out.Height(), frame.Height());
    for (int y = 0; y < h; ++y)
        std::copy(frame.Bits() + static_cast<size_t>(y) * frame.Width(),
                  frame.Bits() + static_cast<size_t>(y) * frame.Width() + w,
                  out.Bits() + static_cast<size_t>(y) * out.Width());
}

void DrawSquashedVertically(Canvas& dst, const Canvas& src, float pivotY, float scaleY) {
    // A scale near zero would sample far outside the source, so the frame is left unpainted.
    if (std::fabs(scaleY) < 0.02f) return;
    for (int y = 0; y < dst.Height(); ++y) {
        // For example, with pivot 40 and scale 0.5, destination row 49 samples source row 58.5,
        // halfway between rows 58 and 59.
        const float sy = pivotY + (y + 0.5f - pivotY) / scaleY - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - y0;
        for (int x = 0; x < dst.Width(); ++x) {
            const Rgba a = src.Get(x, y0), b = src.Get(x, y0 + 1);
            // Mix premultiplied so that transparent neighbours add no colour.
            const float alpha = a.a * (1 - fy) + b.a * fy;
            if (alpha <= 0.002f) continue;
            const Rgba p{(a.r * a.a * (1 - fy) + b.r * b.a * fy) / alpha,
                         (a.g * a.a * (1 - fy) + b.g * b.a * fy) / alpha,
                         (a.b * a.a * (1 - fy) + b.b * b.a * fy) / alpha, 1};
            // Blending with the mixed alpha lets a soft edge stay soft over whatever dst already
            // holds.
            dst.Blend(x, y, p, alpha);
        }
    }
}

}  // namespace Qorlu
