// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 2: a hunched swamp troll with long arms, tusks and a mossy head. It
// is the boss the freeze spell works on, so its colours stay clear under
// the game's grey copy and the ice drawn over it.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"

namespace Qorlu {

namespace {

constexpr int kW = 80, kH = 104;
const Rgba kSkin = Hex(0x6E9A3C), kBelly = Hex(0xC8D48A), kCloth = Hex(0x7A4E26), kMoss = Hex(0x2E5A22);

void PaintTroll(Canvas& out, const BossPose& p) {
    Canvas c(kW, kH);
    const float f = p.facing, front = 1 - std::fabs(f);
    const float swing = std::sin(p.step * kBossTau) * 7 * (1 - p.death);
    const float bob = -std::fabs(std::sin(p.step * kBossTau)) * 3 * (1 - p.death);
    const float cx = 40, body = 58 + bob;
    const float recoil = -4 * p.hit;
    // Legs and feet, stepping in turn.
    for (float side : {-1.0f, 1.0f}) {
        const float hipX = cx + side * 11 * (0.5f + 0.5f * front) + f * side * 2;
        const float footX = hipX + side * swing * f;
        PaintLimb(c, hipX, body + 14, footX, 94, 12, Darken(kSkin, 0.15f));
        PaintBlob(c, footX + 3 * f, 97, 9, 5, Darken(kSkin, 0.3f));
    }
    // The far arm hangs behind the body.
    const float armSwing = -swing * 0.8f;
    const float farShoulder = Ahead(cx, p, -14) - front * 12;
    PaintLimb(c, farShoulder, body - 12, farShoulder + armSwing * f - 2 * f, body + 22, 11, Darken(kSkin, 0.25f));
    PaintBlob(c, farShoulder + armSwing * f - 2 * f, body + 25, 7, 6, Darken(kSkin, 0.3f));
    // Body and belly.
    PaintBlob(c, cx, body, 25, 25, kSkin);
    PaintBlob(c, Ahead(cx, p, 6), body + 6, 15, 14, kBelly);
    // A ragged loincloth.
    c.Fill(
        cx - 24, body + 10, cx + 24, body + 26,
        [&](float px, float py) {
            const float hem = body + 22 + 3 * std::sin(px * 0.9f);
            return std::max(std::fabs(px - cx) - 23, std::max(body + 12 - py, py - hem));
        },
        [&](float px, float) { return Mix(kCloth, Darken(kCloth, 0.35f), Clamp01((px - cx + 20) / 40)); });
    c.Line(cx - 22, body + 13, cx + 22, body + 13, 2.5f, Darken(kCloth, 0.5f));
    // Head, low and forward, with pointed ears and two stubby horns.
    const float hx = Ahead(cx, p, 12 + recoil), hy = body - 28 + p.death * 6;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = hx + side * (12 + 4 * front) - f * 6;
        const float tip[3][2] = {{ex, hy - 4}, {ex + side * 11 - f * 3, hy - 10}, {ex, hy + 5}};
        PaintPolygon(c, tip, 3, Darken(kSkin, 0.1f));
        PaintLimb(c, hx + side * 8 - f * 2, hy - 12, hx + side * 12 - f * 4, hy - 22, 5, Hex(0xE8DCC0));
    }
    PaintBlob(c, hx, hy, 17, 15, kSkin);
    for (int i = 0; i < 5; ++i) PaintBlob(c, hx - 10 + i * 5 - f * 3, hy - 13 + (i % 2) * 2, 5, 4, kMoss);
    // Face: small mean eyes under a heavy brow, a wide jaw with tusks.
    const float faceX = Ahead(hx, p, 5);
    const float gap = 4 + 2.5f * front;
    const bool dazed = p.death > 0.45f;
    for (float side : {-1.0f, 1.0f}) {
        PaintEye(c, faceX + side * gap, hy - 2, 3.6f, f, Hex(0xE0A020), p.hit * 0.7f, dazed);
        PaintBrow(c, faceX + side * gap, hy - 6.5f, 7, side, 0.8f - p.death, Darken(kSkin, 0.6f));
    }
    c.Fill(
        faceX - 9, hy + 4, faceX + 9, hy + 13,
        [&](float px, float py) { return BoxDistance(px, py, faceX, hy + 8 + p.hit * 1.5f, 8, 3 + p.hit * 2, 3); },
        [](float, float) { return Hex(0x3A1410); });
    for (float side : {-1.0f, 1.0f}) c.Line(faceX + side * 5, hy + 9, faceX + side * 6, hy + 3, 2.6f, Hex(0xF4ECD8));
    c.Circle(Ahead(faceX, p, 3), hy + 2, 2.4f, Darken(kSkin, 0.2f));  // nose
    // The near arm swings in front, its fist near the ground.
    const float nearShoulder = Ahead(cx, p, 14) + front * 12;
    const float fistX = nearShoulder - armSwing * f + 2 * f, fistY = body + 24 - p.hit * 10;
    PaintLimb(c, nearShoulder, body - 12, fistX, fistY, 12, kSkin);
    PaintBlob(c, fistX, fistY + 3, 8, 7, Darken(kSkin, 0.1f));
    FinishBossFrame(c, p.hit);
    PaintDizzyStars(c, hx, hy - 20, 14, p.step * 2, Ramp(p.death, 0.5f, 0.8f));
    // Beaten, the troll topples backwards onto its seat.
    if (p.death > 0)
        out.DrawTransformed(c, 40 - f * 8 * p.death, kH / 2.0f + 12 * p.death, -f * 0.55f * p.death, 1);
    else
        Place(out, c);
}

}  // namespace

void WriteTroll(const AssetContext& ctx) { WriteBaseBossLists(ctx, 2, kW, kH, PaintTroll); }

Canvas BeatenTroll() {
    Canvas c(kW, kH);
    PaintTroll(c, BossPose{1, 0.3f, 0, 1});
    return c;
}

}  // namespace Qorlu
