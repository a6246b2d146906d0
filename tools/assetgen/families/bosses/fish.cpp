// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 3: a fat piranha with an underbite, swimming in the strip of water
// the game draws in front of it. Its back, eye and teeth stay above the
// water line of the strip; the rest shows through the water.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

constexpr int kW = 80, kH = 80;
constexpr float kWaterLine = 40;  // in the fish's frame and the water strip alike
const Rgba kBack = Hex(0x3A6A8C), kBelly = Hex(0xE8603A), kFin = Hex(0xD8A030);

void PaintUpright(Canvas& c, const BossPose& p) {
    const float f = p.facing, front = 1 - std::fabs(f);
    const float cx = 40, cy = 40 + std::sin(p.step * kBossTau) * 2;
    const float wag = std::sin(p.step * kBossTau * 2) * 0.35f * (1 - p.death);
    // Tail fin behind, swinging.
    const float tx = Ahead(cx, p, -25), ty = cy;
    const float spread = 12 * (0.3f + 0.7f * std::fabs(f));
    const float tail[3][2] = {{tx + f * 4, ty},
                              {tx - f * 12 * std::fabs(f), ty - spread + wag * 10},
                              {tx - f * 9 * std::fabs(f), ty + spread + wag * 10}};
    PaintPolygon(c, tail, 3, kFin);
    // Spiny back fin.
    const float dorsal[4][2] = {{Ahead(cx, p, -16), cy - 16},
                                {Ahead(cx, p, -6), cy - 32},
                                {Ahead(cx, p, 4), cy - 26},
                                {Ahead(cx, p, 10), cy - 16}};
    PaintPolygon(c, dorsal, 4, Darken(kFin, 0.15f));
    for (int i = 0; i < 3; ++i)
        c.Line(Ahead(cx, p, -12 + i * 7), cy - 16, Ahead(cx, p, -7 + i * 5), cy - 29 + i * 2, 1.2f,
               Darken(kFin, 0.45f));
    // Body: a dark scaly back over a fiery belly.
    const float rx = 32 - 10 * front, ry = 24;
    c.Fill(
        cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1,
        [&](float px, float py) { return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1) * ry; },
        [&](float px, float py) {
            const float v = (py - cy) / ry, u = (px - cx) / rx;
            Rgba col = Mix(kBack, kBelly, SmoothStep(-0.1f, 0.45f, v + 0.1f * u * f));
            const float scale =
                std::fabs(std::sin(px * 0.55f + (py * 0.55f))) * std::fabs(std::sin(px * 0.55f - py * 0.55f));
            col = Darken(col, 0.18f * scale * (1 - SmoothStep(0.2f, 0.6f, v)));
            const float lit = Clamp01(0.6f - 0.35f * u - 0.55f * v);
            return Mix(Darken(col, 0.3f), Lighten(col, 0.25f), lit);
        });
    // Side fin, flapping.
    const float fin[3][2] = {
        {Ahead(cx, p, 2), cy + 4}, {Ahead(cx, p, -10), cy + 12 + wag * 8}, {Ahead(cx, p, -4), cy + 2}};
    PaintPolygon(c, fin, 3, Lighten(kFin, 0.1f));
    // Big angry eye and a jaw full of teeth.
    const float ex = Ahead(cx, p, 13 - 5 * front), ey = cy - 9;
    const bool dazed = p.death > 0.4f;
    PaintEye(c, ex, ey, 6.5f, f, Hex(0xF0D020), p.hit * 0.6f, dazed);
    if (front > 0.3f) PaintEye(c, cx - (ex - cx), ey, 6.5f * front, f, Hex(0xF0D020), p.hit * 0.6f, dazed);
    PaintBrow(c, ex, ey - 7, 11, f, 1 - p.death, Darken(kBack, 0.5f));
    const float mouthX = Ahead(cx, p, 25 - 15 * front), mouthY = cy + 6;
    const float gape = 4 + 3 * p.hit + 2 * Pulse(std::fmod(p.step * 2, 1.0f));
    c.Fill(
        mouthX - 11, mouthY - gape - 1, mouthX + 11, mouthY + gape + 1,
        [&](float px, float py) { return BoxDistance(px, py, mouthX - f * 4, mouthY, 10, gape, gape); },
        [](float, float) { return Hex(0x3A0A0A); });
    for (int i = 0; i < 4; ++i) {
        const float x = mouthX - f * (9 - i * 4);
        const float up[3][2] = {
            {x - 2.2f, mouthY + gape + 0.5f}, {x + 2.2f, mouthY + gape + 0.5f}, {x, mouthY + gape - 5}};
        const float down[3][2] = {
            {x - 2, mouthY - gape - 0.5f}, {x + 2, mouthY - gape - 0.5f}, {x, mouthY - gape + 4.5f}};
        PaintPolygon(c, up, 3, Hex(0xFFFFF0));
        PaintPolygon(c, down, 3, Hex(0xFFFFF0));
    }
}

void PaintFish(Canvas& out, const BossPose& p) {
    Canvas upright(kW, kH);
    PaintUpright(upright, p);
    FinishBossFrame(upright, p.hit);
    // Beaten, it rolls over and floats belly up, lower in the water.
    if (p.death > 0)
        DrawSquashedVertically(out, upright, kWaterLine + 6 * p.death,
                               std::cos(3.14159265f * Ramp(p.death, 0.1f, 0.9f)));
    else
        Place(out, upright);
    for (int i = 0; i < 3; ++i) {
        const float rise = std::fmod(p.step + i / 3.0f, 1.0f);
        if (p.hit > 0 || p.death > 0)
            out.Ring(Ahead(40, p, 18 + i * 5), 30 - rise * 22, 2 + i, 1,
                     Hex(0xE0F4FF, (1 - rise) * std::max(p.hit, p.death)));
    }
}

}  // namespace

void WriteFish(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 3, kW, kH, PaintFish);
    WriteBossSides(ctx, 3, "stand", "stand", GameData::kBossStandFrames, Loop::Cycle, kW, kH, PaintFish,
                   [](float t, float f) {
                       return BossPose{f, t, 0, 1};
                   });
    // The strip of water the game tiles in front of the fish: its waves
    // repeat every 80 pixels so the tiles join, and loop over the frames.
    WriteBossList(ctx, "images/boses/boss_03/water/water_%.4i", GameData::kFishWaterFrames, Loop::Cycle, 80, 80,
                  [](Canvas& c, float t) {
                      c.FillAll([&](float x, float y) {
                          const float phase = x / 80 * kBossTau;
                          const float surface = kWaterLine + std::sin(phase * 2 + t * kBossTau) * 2.2f +
                                                std::sin(phase * 3 - t * kBossTau * 2) * 1.2f;
                          if (y < surface - 1.5f) return Rgba{0, 0, 0, 0};
                          if (y < surface + 1.5f) return Rgba{0.85f, 0.95f, 1, 0.9f};  // the foam line
                          const float depth = Clamp01((y - surface) / 40);
                          const float shimmer = 0.5f + 0.5f * std::sin(phase * 4 + y * 0.35f - t * kBossTau * 3);
                          return Rgba{0.12f + 0.1f * shimmer * (1 - depth), 0.45f + 0.1f * shimmer - 0.15f * depth,
                                      0.7f - 0.1f * depth, 0.55f + 0.3f * depth};
                      });
                  });
}

Canvas BeatenFish() {
    Canvas c(kW, kH);
    PaintFish(c, BossPose{1, 0.2f, 0, 1});
    return c;
}

}  // namespace Qorlu
