// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 7: the elephant-fly, a plump little elephant with the buzzing wings,
// the striped tail end and the great compound eye of a fly. It never
// touches the ground: every list of it flies.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {

namespace {

// Paints the elephant-fly boss into 176 × 130 frames and writes the four shared lists plus a
// looping fly list, all from one painter. PaintElephantFly draws back to front on a private
// canvas: far wing, striped tail, legs, body, head and ears, trunk, eye, near wing. It then adds
// the rim and the flash and the dizzy stars. Finally it copies the frame out, or draws it tilted
// when beaten. PaintWing draws both pairs of wings.
constexpr int kW = 176, kH = 130;  // centred on x 88: the hit extent is 30..145
const Rgba kHide = Hex(0x8A7AA8), kEar = Hex(0xF0A0B8), kStripe = Hex(0xF2C230);

// An ellipse half a length long and a fifth of a length across, with its centre half a length out
// along angle, so the root sits at one tip.
void PaintWing(Canvas& c, float rootX, float rootY, float angle, float length, float alpha) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float mx = rootX + ca * length * 0.5f, my = rootY + sa * length * 0.5f;
    const float reach = length * 0.55f + 2;
    c.Fill(
        mx - reach, my - reach, mx + reach, my + reach,
        [&](float px, float py) {
            const float u = ((px - mx) * ca + (py - my) * sa) / (length * 0.5f);
            const float v = (-(px - mx) * sa + (py - my) * ca) / (length * 0.2f);
            return (std::sqrt(u * u + v * v) - 1) * length * 0.2f;
        },
        [&](float px, float py) {
            const float u = ((px - rootX) * ca + (py - rootY) * sa) / length;
            const float v = (-(px - mx) * sa + (py - my) * ca);
            // Veins are the middle line (within 0.6 pixels of the long axis) and a cross band
            // every fifth of the length. The +10 keeps the fmod argument positive.
            const bool vein = std::fabs(v) < 0.6f || std::fabs(std::fmod(u * 5 + 10, 1.0f) - 0.5f) < 0.06f;
            // The membrane stays faintly visible even at wing alpha 0.
            return vein ? Hex(0x5A6A8A, alpha) : Rgba{0.85f, 0.95f, 1, 0.45f * alpha + 0.1f};
        });
}

void PaintElephantFly(Canvas& out, const BossPose& p) {
    Canvas c(kW, kH);
    // front is 0 when seen from the side and 1 when facing the viewer.
    const float f = p.facing, front = 1 - std::fabs(f);
    const float tiredness = 0.6f * p.death;
    // There are four wing beats per step cycle.
    const float beat = std::sin(p.step * kBossTau * 4);
    // At full death the body sinks 8 pixels.
    const float bob = std::sin(p.step * kBossTau) * 3 + p.death * 8;
    const float cx = 88, cy = 72 + bob;
    // The far wings, behind the body.
    const float wingX = Ahead(cx, p, -8), wingY = cy - 24;
    // As death ends, the beat is cut to 40% of its size (1 - 0.6).
    const float lift = 0.45f * beat * (1 - tiredness);
    // Angle -1.57 points straight up; subtracting f·0.9 tips the far wing back, away from the way
    // the boss faces.
    PaintWing(c, wingX, wingY, -1.57f - f * (0.9f + lift), 46, 0.8f);
    // A fly's striped tail end.
    const float tailX = Ahead(cx, p, -38 + 14 * front), tailY = cy + 6;
    c.Fill(
        tailX - 26, tailY - 20, tailX + 26, tailY + 20,
        [&](float px, float py) { return (std::hypot((px - tailX) / (22 - 8 * front), (py - tailY) / 15) - 1) * 15; },
        [&](float px, float py) {
            // Multiplying by f keeps the stripes running the same way for either facing. The +100
            // keeps fmod positive across the tail's ±26 pixels.
            const float along = (px - tailX) * f;
            const Rgba band = std::fmod(along + 100, 9.0f) < 4.5f ? kStripe : Hex(0x2A2430);
            return Mix(Lighten(band, 0.2f), Darken(band, 0.35f), Clamp01(0.4f + (py - tailY) / 25));
        });
    const float sting[3][2] = {
        {Ahead(tailX, p, -18), tailY - 3}, {Ahead(tailX, p, -18), tailY + 4}, {Ahead(tailX, p, -29), tailY + 3}};
    PaintPolygon(c, sting, 3, Hex(0x2A2430));
    // Four stubby legs dangling, pedalling the air.
    for (int i = 0; i < 4; ++i) {
        // Each leg's kick is offset in phase by its index, so the legs do not move together.
        const float lx = Ahead(cx, p, -20 + i * 13), kick = std::sin(p.step * kBossTau * 2 + i) * 3;
        PaintLimb(c, lx, cy + 18, lx + f * kick, cy + 36 + (i % 2) * 2, 9, Darken(kHide, 0.15f + 0.1f * (i % 2)));
        c.Line(lx + f * kick - 3, cy + 39 + (i % 2) * 2, lx + f * kick + 3, cy + 39 + (i % 2) * 2, 2.5f, Hex(0xF0E8D8));
    }
    PaintBlob(c, Ahead(cx, p, -4), cy, 36 - 6 * front, 28, kHide);
    // Head with a big flapping ear, antennae and the compound eye.
    const float hx = Ahead(cx, p, 28 - 20 * front), hy = cy - 10 + p.hit * 2;
    for (float side : {-1.0f, 1.0f}) {
        const float ax = hx + side * 5 - f * 4;
        c.Line(ax, hy - 18, ax + f * 6 + side * 4, hy - 34, 1.8f, Hex(0x2A2430));
        c.Circle(ax + f * 6 + side * 4, hy - 34, 3, kStripe);
    }
    PaintBlob(c, hx, hy, 22, 21, Lighten(kHide, 0.05f));
    const float earFlap = std::sin(p.step * kBossTau * 2) * 0.25f;
    const float earX = Ahead(hx, p, -14 + 8 * front) - front * 14;
    PaintBlob(c, earX, hy + 2, 13, 19, Darken(kHide, 0.1f), -f * (0.35f + earFlap));
    PaintBlob(c, earX + f * 1.5f, hy + 3, 8.5f, 13, kEar, -f * (0.35f + earFlap));
    if (front > 0.3f) {
        // When the head faces the viewer, the ear is mirrored about the head centre and narrowed
        // by front.
        PaintBlob(c, hx + (hx - earX), hy + 2, 13 * front, 19, Darken(kHide, 0.1f), f * 0.35f);
        PaintBlob(c, hx + (hx - earX), hy + 3, 8.5f * front, 13, kEar, f * 0.35f);
    }
    // The trunk curls down and forward, swaying.
    const float sway = std::sin(p.step * kBossTau) * 0.3f - p.hit * 0.6f;
    float tx = Ahead(hx, p, 14 - 10 * front), ty = hy + 8;
    for (int i = 0; i < 9; ++i) {
        // Each bead turns the trunk a little further. At sway 0 and death 0 the angle runs from
        // 1.3 rad (down and forward) to -0.06 by the ninth bead, ending about level.
        const float a = 1.3f - i * (0.17f + 0.04f * sway) - tiredness * 0.1f * i;
        const float r = 6.5f - i * 0.45f;
        PaintBlob(c, tx, ty, r, r, Mix(kHide, Lighten(kHide, 0.15f), i / 9.0f));
        if (i % 2 == 1) c.Line(tx - r * 0.8f, ty, tx + r * 0.8f, ty, 0.8f, Darken(kHide, 0.35f));
        // Each step moves 4.2 pixels along the current angle.
        tx += f * std::cos(a) * 4.2f + front * 0.2f;
        ty += std::sin(a) * 4.2f;
    }
    c.Circle(tx, ty, 2.6f, Darken(kHide, 0.5f));  // the nostril at the tip
    const float tuskX = Ahead(hx, p, 10 - 6 * front);
    c.Line(tuskX, hy + 12, tuskX + f * 7, hy + 18, 3, Hex(0xF8F0E0));
    // The compound eye: a faceted red dome.
    const float ex = Ahead(hx, p, 6 - 4 * front), ey = hy - 6, er = 9;
    const bool dazed = p.death > 0.3f;
    c.Fill(
        ex - er - 1, ey - er - 1, ex + er + 1, ey + er + 1,
        [&](float px, float py) { return CircleDistance(px, py, ex, ey, er); },
        [&](float px, float py) {
            // The product of two sines makes a grid of darker dimples over the dome.
            const float facet = std::fabs(std::sin(px * 1.3f)) * std::fabs(std::sin(py * 1.3f + px * 0.65f));
            const float lit = Clamp01(0.7f - 0.5f * (px - ex) / er - 0.6f * (py - ey) / er);
            Rgba col = Mix(Hex(0x8A1010), Hex(0xFF5A3A), lit);
            if (dazed) col = Mix(col, Hex(0x6A4A5A), 0.6f);
            return Darken(col, 0.25f * facet);
        });
    // The highlight shrinks to nothing at full hit.
    c.Circle(ex - 3, ey - 3, 2.2f * (1 - p.hit), Hex(0xFFFFFF, 0.85f));
    // Seen from the front, a second eye is mirrored across the head centre.
    if (front > 0.3f) PaintEye(c, hx - (ex - hx), ey, er * front, 0, Hex(0xFF5A3A), p.hit, dazed);
    PaintBrow(c, ex, ey - er - 2, 12, f, 0.7f - p.death, Darken(kHide, 0.55f));
    if (dazed) {
        c.Line(ex - 4, ey - 4, ex + 4, ey + 4, 2, Hex(0x201018));
        c.Line(ex - 4, ey + 4, ex + 4, ey - 4, 2, Hex(0x201018));
    }
    // The near wings, in front.
    PaintWing(c, wingX + f * 4, wingY + 2, -1.57f - f * (0.55f - lift), 44, 1);
    // The stars come after the frame is finished, so they get no rim and no flash.
    FinishBossFrame(c, p.hit);
    PaintDizzyStars(c, hx, hy - 26, 20, p.step * 2, Ramp(p.death, 0.3f, 0.6f));
    // Beaten, it droops nose down but keeps flying.
    if (p.death > 0)
        out.DrawTransformed(c, kW / 2.0f, kH / 2.0f, f * 0.25f * p.death, 1);
    else
        Place(out, c);
}

}  // namespace

void WriteElephantFly(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 7, kW, kH, PaintElephantFly);
    WriteBossSides(ctx, 7, "fly", "fly", GameData::kBossFlyFrames, Loop::Cycle, kW, kH, PaintElephantFly,
                   [](float t, float f) {
                       return BossPose{f, t};
                   });
}

Canvas BeatenElephantFly() {
    Canvas c(kW, kH);
    // The beaten picture faces right, at step 0.1 and full death.
    PaintElephantFly(c, BossPose{1, 0.1f, 0, 1});
    return c;
}

}  // namespace Qorlu
