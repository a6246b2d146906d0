// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 4: a hooded fog sorcerer in a starry robe, gliding on mist with a
// crystal staff. Its long spell gathers fog into the crystal and flings it
// out at the frame where the game sends the key away.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

constexpr int kW = 80, kH = 104;
// The crystal bursts on the first frame the game counts as past 106
// (counting from 0; the file numbered 108), when the key flies off.
constexpr float kBurst = 107.0f / (GameData::kSorcererSpellFrames - 1);
const Rgba kRobe = Hex(0x5A3A8A), kTrim = Hex(0xE8C050), kCrystal = Hex(0xC89CFF);

void PaintSorcerer(Canvas& out, const BossPose& p) {
    Canvas c(kW, kH);
    const float f = p.facing, front = 1 - std::fabs(f);
    const float hover = std::sin(p.step * kBossTau) * 2.5f;
    const float cx = 40, top = 25 + hover + p.death * 14;
    // Casting: the staff rises, glows, bursts and comes down again.
    const float raise = Ramp(p.action, 0.0f, 0.15f) * (1 - Ramp(p.action, 0.93f, 1.0f));
    const float charge = Ramp(p.action, 0.15f, kBurst) * (p.action < kBurst ? 1.0f : 0.0f);
    const float burst = p.action >= kBurst ? 1 - Ramp(p.action, kBurst, kBurst + 0.12f) : 0.0f;
    // Robe: a bell from the shoulders to a rippling hem over the mist.
    const float hemY = 96 + hover * 0.5f;
    c.Fill(
        cx - 30, top, cx + 30, hemY + 4,
        [&](float px, float py) {
            const float v = Clamp01((py - top - 8) / (hemY - top - 8));
            const float half = 11 + 17 * v * v + 2 * std::sin(py * 0.3f + p.step * kBossTau);
            const float hem = hemY + 3 * std::sin(px * 0.5f + p.step * kBossTau * 2);
            return std::max(std::fabs(px - Ahead(cx, p, -3 * v)) - half, std::max(top + 8 - py, py - hem));
        },
        [&](float px, float py) {
            const float u = (px - cx) / 28;
            Rgba col =
                Mix(Lighten(kRobe, 0.2f), Darken(kRobe, 0.45f), Clamp01(0.45f + 0.5f * u + 0.2f * (py - top) / 70));
            if (ValueNoise(px * 0.5f, py * 0.5f, 44) > 0.93f) col = kTrim;  // little stars sewn on
            return col;
        });
    c.Line(cx - 27, hemY - 1, cx + 27, hemY - 1, 2.5f, kTrim);
    const float faceX = Ahead(cx, p, 6 - 2 * front);
    const float beard[5][2] = {{faceX - 7, top + 10},
                               {faceX + 7, top + 10},
                               {faceX + 6, top + 26},
                               {faceX + 3 * f, top + 48},
                               {faceX - 5, top + 26}};
    // Deep hood with a pointed tip falling back, and eyes glowing inside.
    PaintBlob(c, Ahead(cx, p, 2), top + 6, 14, 15, Darken(kRobe, 0.1f));
    const float tip[3][2] = {{cx - 10, top - 2}, {cx + 10, top - 2}, {Ahead(cx, p, -14 - 6 * p.hit), top - 20}};
    PaintPolygon(c, tip, 3, Darken(kRobe, 0.05f));
    PaintBlob(c, faceX, top + 8, 9 - 2 * std::fabs(f), 10, Hex(0x1A1030));
    // A long white beard spills out of the hood.
    PaintPolygon(c, beard, 5, Hex(0xEEEAF4));
    c.Line(faceX - 4, top + 12, faceX + 4, top + 12, 2, Hex(0xC8C0D8));  // moustache
    const float gap = 2.5f + 2 * front;
    const float glow = 0.75f + 0.25f * charge;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = faceX + f * 2 + side * gap;
        if (p.death > 0.5f) {
            c.Line(ex - 2, top + 7, ex + 2, top + 7, 1.5f, Hex(0x8A70B0));
        } else {
            c.Glow(ex, top + 7, 5, Hex(0xFFE070, 0.7f * glow));
            c.Circle(ex, top + 7, 1.8f - p.hit * 0.8f, Hex(0xFFF6C0));
        }
    }
    // The staff in the front hand, its crystal gathering fog.
    const float staffX = Ahead(cx, p, 20 + 4 * raise) + front * 16, staffTop = 33 - 10 * raise + hover + p.death * 40;
    c.Line(staffX, staffTop, staffX - f * 2 + p.death * 8 * f, 98 + p.death * 4, 3.5f, Hex(0x6A4020));
    const float crystal[4][2] = {
        {staffX, staffTop - 14}, {staffX + 6, staffTop - 4}, {staffX, staffTop + 3}, {staffX - 6, staffTop - 4}};
    PaintPolygon(c, crystal, 4, Mix(kCrystal, Hex(0xFFFFFF), charge * 0.6f));
    const float handY = staffTop + 20;
    PaintLimb(c, Ahead(cx, p, 8), top + 18, staffX - f * 2, handY, 9, Lighten(kRobe, 0.1f));
    c.Circle(staffX, handY, 4, Hex(0xD8B8A0));
    FinishBossFrame(c, p.hit);
    // Light and fog are drawn after the rim, soft over the picture.
    if (p.death < 0.5f)
        c.Glow(staffX, staffTop - 5, 13 + 14 * charge + 24 * burst, Hex(0xD0A8FF, 0.7f + 0.3f * charge + 0.5f * burst));
    for (int i = 0; i < 6 && charge > 0; ++i) {
        // Wisps spiral into the crystal.
        const float a = i * kBossTau / 6 + p.action * 40;
        const float r = 14 * (1 - std::fmod(p.action * 6 + i / 6.0f, 1.0f));
        c.Glow(staffX + std::cos(a) * r, staffTop - 4 + std::sin(a) * r * 0.7f, 5, Hex(0xC8C0E8, 0.6f * charge));
    }
    if (burst > 0) c.Ring(staffX, staffTop - 4, 5 + 9 * (1 - burst), 1 + 3 * burst, Hex(0xF0E0FF, burst));
    // Beaten, the sorcerer sinks into a heap of robe and fades into the mist.
    if (p.death > 0.5f) c.Fade(1 - 0.5f * Ramp(p.death, 0.5f, 1.0f));
    Place(out, c);
    PaintDizzyStars(out, faceX, top - 6, 13, p.step * 2, Ramp(p.death, 0.4f, 0.7f));
}

// A band of fog the game tiles across the floor: it wraps every 80
// pixels and loops over the frames, thick at the bottom and thinning out
// upwards.
void PaintFogBand(Canvas& c, float t, const Rgba& colour, uint32_t seed, float density) {
    c.FillAll([&](float x, float y) {
        auto noise = [&](float nx, float nt) {
            return Fbm(nx * 0.04f + nt * 3.2f, y * 0.05f, seed, 3) * 0.6f +
                   Fbm(nx * 0.04f - nt * 3.2f, y * 0.05f + 7, seed + 9, 3) * 0.4f;
        };
        // Blend the noise with its copy one tile away, and one loop earlier,
        // so that both ends and the last and first frames match.
        auto tiled = [&](float nt) { return noise(x, nt) * (1 - x / 80) + noise(x - 80, nt) * (x / 80); };
        const float n = tiled(t) * (1 - t) + tiled(t - 1) * t;
        const float height = SmoothStep(10, 50, y) * (1 - SmoothStep(74, 80, y));
        return WithAlpha(colour, Clamp01(0.45f + (n - 0.5f) * 3.5f) * height * density);
    });
}

}  // namespace

void WriteSorcerer(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 4, kW, kH, PaintSorcerer);
    WriteBossSides(ctx, 4, "spell", "spell", GameData::kSorcererSpellFrames, Loop::Once, kW, kH, PaintSorcerer,
                   [](float t, float f) {
                       return BossPose{f, t * 8, 0, 0, t};
                   });
    WriteBossList(ctx, "images/boses/boss_04/boss_fog_01/boss_fog_01_%.4i", GameData::kSorcererFogFrames, Loop::Cycle,
                  80, 80, [](Canvas& c, float t) { PaintFogBand(c, t, Hex(0xB0A8CC), 51, 0.9f); });
    WriteBossList(ctx, "images/boses/boss_04/boss_fog_02/boss_fog_02_%.4i", GameData::kSorcererFogFrames, Loop::Cycle,
                  80, 80, [](Canvas& c, float t) { PaintFogBand(c, t, Hex(0x8078A0), 52, 0.7f); });
}

Canvas BeatenSorcerer() {
    Canvas c(kW, kH);
    PaintSorcerer(c, BossPose{1, 0.2f, 0, 1});
    return c;
}

}  // namespace Qorlu
