// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 6: a grumpy snowman in a tin bucket and a striped scarf, hopping
// on its base. Its spell is a jump and a stomp that shakes the screen
// (where the game starts the shake) and then a call for ice with both
// arms raised. Beaten, it melts into a puddle.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {

namespace {

constexpr int kW = 80, kH = 104;
// The stomp lands on the first frame the game counts as past 24 (counting
// from 0; the file numbered 26), when it shakes the screen.
constexpr float kLanding = 25.0f / (GameData::kSnowmanSpellFrames - 1);
const Rgba kSnow = Hex(0xF4FAFF), kCoal = Hex(0x22262E), kScarf = Hex(0xD83A30);

void PaintSnowball(Canvas& c, float x, float y, float rx, float ry) {
    c.Fill(
        x - rx - 1, y - ry - 1, x + rx + 1, y + ry + 1,
        [&](float px, float py) { return (std::hypot((px - x) / rx, (py - y) / ry) - 1) * std::min(rx, ry); },
        [&](float px, float py) {
            const float nx = (px - x) / rx, ny = (py - y) / ry;
            const float lit = Clamp01(0.75f - 0.35f * nx - 0.45f * ny);
            return Mix(Hex(0x9CB8D8), kSnow, lit);
        });
}

void PaintSnowman(Canvas& out, const BossPose& p) {
    Canvas c(kW, kH);
    const float f = p.facing, front = 1 - std::fabs(f);
    // The spell: crouch, leap, stomp, then both arms up calling the ice.
    const float a = p.action;
    const float crouch = a > 0 ? Pulse(a / 0.3f) * (a < 0.3f ? 1.0f : 0.0f) +
                                     Pulse((a - kLanding) / 0.12f) * (a > kLanding ? 1.0f : 0.0f)
                               : 0.0f;
    const float leap = a > 0.25f && a < kLanding ? Pulse((a - 0.25f) / (kLanding - 0.25f)) : 0.0f;
    const float call = Ramp(a, kLanding + 0.06f, kLanding + 0.16f) * (1 - Ramp(a, 0.9f, 1.0f));
    const float hop =
        -std::fabs(std::sin(p.step * kBossTau)) * 4 * (1 - p.death) * (a > 0 ? 0.0f : 1.0f) - leap * 7 + crouch * 4;
    const float melt = Ramp(p.death, 0.1f, 1.0f);
    // Melting: the balls settle, spread and shrink into a puddle.
    const float baseY = 84 + hop * 0.5f + melt * 9, baseRx = 20 + melt * 10,
                baseRy = 17 * (1 - 0.55f * melt) - crouch * 2;
    const float midY = 58 + hop + melt * 28 + crouch * 3, midR = 14 * (1 - 0.35f * melt);
    const float headX = Ahead(40, p, 2 - 7 * p.hit), headY = 36 + hop + melt * 43 + crouch * 5,
                headR = 11.5f * (1 - 0.3f * melt);
    if (melt > 0)
        c.Fill(
            0, 80, kW, kH,
            [&](float px, float py) { return (std::hypot((px - 40) / (24 + 14 * melt), (py - 98) / 5) - 1) * 5; },
            [&](float, float) { return Hex(0x9CD0F0, 0.8f * melt); });
    // Stick arms behind the middle ball, raised when calling the ice.
    for (float side : {-1.0f, 1.0f}) {
        const float sx = 40 + side * 11, sy = midY - 4;
        const float wave = std::sin(p.step * kBossTau + side) * 4;
        const float ex = sx + side * 17, ey = sy - 2 + wave - call * 22 - leap * 8 + melt * 10;
        c.Line(sx, sy, ex, ey, 3, Hex(0x6A4424));
        c.Line(ex, ey, ex + side * 5, ey - 6, 2, Hex(0x6A4424));
        c.Line(ex, ey, ex + side * 6, ey + 2, 2, Hex(0x6A4424));
        if (call > 0) c.Glow(ex + side * 3, ey - 3, 9 * call, Hex(0x9AD8FF, 0.9f * call), false);
    }
    PaintSnowball(c, 40, baseY, baseRx, baseRy);
    PaintSnowball(c, 40 + f * 1, midY, midR, midR);
    for (int i = 0; i < 3; ++i) c.Circle(Ahead(40, p, 6 - 3 * front), midY - 7 + i * 6, 1.8f, kCoal);
    PaintSnowball(c, headX, headY, headR, headR);
    // Scarf round the neck with a tail flapping behind.
    c.Fill(
        28, headY + 6, 52, headY + 15,
        [&](float px, float py) { return BoxDistance(px, py, 40 + f, headY + 10.5f, 11.5f, 3.8f, 3); },
        [&](float px, float) { return std::fmod(px + 100, 8.0f) < 4 ? kScarf : Hex(0xF8F0E8); });
    const float flap = std::sin(p.step * kBossTau * 2) * 3;
    c.Fill(
        0, 0, kW, kH,
        [&](float px, float py) {
            return SegmentDistance(px, py, Ahead(40, p, -8), headY + 11, Ahead(40, p, -18), headY + 24 + flap, 3);
        },
        [](float, float py) { return std::fmod(py + 100, 8.0f) < 4 ? kScarf : Hex(0xF8F0E8); });
    // Face: coal eyes under cross brows, a carrot nose, a coal frown.
    const float faceX = Ahead(headX, p, 4 - 2 * front);
    const float gap = 3 + 2 * front;
    const bool dazed = p.death > 0.35f;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = faceX + side * gap;
        if (dazed) {
            c.Line(ex - 2, headY - 4, ex + 2, headY, 1.4f, kCoal);
            c.Line(ex - 2, headY, ex + 2, headY - 4, 1.4f, kCoal);
        } else {
            c.Circle(ex, headY - 2, 2.2f * (1 - 0.5f * p.hit), kCoal);
            PaintBrow(c, ex, headY - 6, 5, side, 0.9f, kCoal);
        }
    }
    const float noseLength = 12 * std::fabs(f) + 3;
    const float nose[3][2] = {{faceX + f * 1, headY - 1},
                              {faceX + f * 1, headY + 3.5f},
                              {faceX + f * noseLength, headY + 2 + 3 * p.hit + 3 * melt}};
    PaintPolygon(c, nose, 3, Hex(0xF07A20));
    for (int i = -2; i <= 2; ++i) c.Circle(faceX - f * 1 + i * 2.2f, headY + 6 - 0.4f * (2 - std::abs(i)), 1.1f, kCoal);
    // The tin bucket on top, knocked askew by a blow, slipping off as it melts.
    const float tilt = -f * (0.2f + 0.4f * p.hit) + melt * 0.8f * f;
    const float bx = headX - f * 1 + melt * 14 * f, by = headY - headR - 3 + melt * 8;
    Canvas bucket(30, 30);
    bucket.Fill(
        0, 0, 30, 30,
        [](float px, float py) {
            const float half = 8 + (py - 6) * 0.18f;
            return std::max(std::fabs(px - 15) - half, std::max(6 - py, py - 22));
        },
        [](float px, float) { return Mix(Hex(0xC8D0D8), Hex(0x68707A), Clamp01((px - 6) / 18)); });
    bucket.Line(5, 22, 25, 22, 2.5f, Hex(0x50565E));
    bucket.Line(8, 8, 22, 8, 1.5f, Hex(0xE8F0F8));
    c.DrawTransformed(bucket, bx, by - 2, tilt, 1);
    FinishBossFrame(c, p.hit);
    if (a > kLanding && a < kLanding + 0.2f) {
        // Snow thrown up by the stomp.
        const float puff = (a - kLanding) / 0.2f;
        for (int i = 0; i < 5; ++i)
            c.Circle(40 + (i - 2) * (9 + 10 * puff), 98 - 8 * Pulse(puff) - (i % 2) * 3, 4 * (1 - puff) + 1,
                     Hex(0xFFFFFF, 1 - puff));
    }
    if (call > 0)
        for (int i = 0; i < 4; ++i) {
            const float ang = a * 30 + i * kBossTau / 4;
            c.Star(40 + std::cos(ang) * 26, headY - 10 + std::sin(ang) * 8, 4, 1.5f, 6, ang, Hex(0xC8F0FF, call));
        }
    Place(out, c);
}

}  // namespace

void WriteSnowman(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 6, kW, kH, PaintSnowman);
    WriteBossSides(ctx, 6, "spell", "spell", GameData::kSnowmanSpellFrames, Loop::Once, kW, kH, PaintSnowman,
                   [](float t, float f) {
                       return BossPose{f, t * 2, 0, 0, t};
                   });
}

Canvas BeatenSnowman() {
    Canvas c(kW, kH);
    PaintSnowman(c, BossPose{1, 0, 0, 1});
    return c;
}

}  // namespace Qorlu
