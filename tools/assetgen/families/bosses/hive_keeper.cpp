// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 1: a bear beekeeper in a straw hat and blue dungarees, hauling a
// great straw hive on a wooden cart. The game draws the pieces one over
// the other at the boss's position: the hive, the cart, the bear at the
// cart's shaft (its walk, turn, hit, end and stand lists) and the two
// wheels at (59, 73) and (130, 73), turned as the cart rolls. The hive is
// what the bombs must hit (the extent 60..130) and what bursts at the end.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

// Paints the beekeeper boss as separate pieces that the game layers. The bear gets the shared
// lists and a stand list in 60 × 110 frames. The hive gets stand, hit and end lists in 180 × 110
// frames. The cart and the wheel are one picture each. The hive lists are driven by a plain phase
// through PaintHive and PaintBees, while the bear is driven by poses through PaintBear.
// BeatenHiveKeeper stacks the burst hive, the cart, both wheels and the sitting bear into one
// picture.
constexpr int kBearW = 60, kBearH = 110;
constexpr int kRigW = 180, kRigH = 110;  // the hive and the cart share one frame
// The side of the square wheel picture; the wheel's radius is 18.
constexpr int kWheel = 36;
// The hive's centre column and its top and bottom rows within the rig frame.
constexpr float kHiveX = 98, kHiveTop = 4, kHiveBottom = 62;
const Rgba kFur = Hex(0x8A5A30), kMuzzle = Hex(0xE0C090), kDungarees = Hex(0x3A6AB0), kStraw = Hex(0xE8C060);

void PaintHat(Canvas& c, float x, float y, float tilt) {
    Canvas hat(40, 24);
    PaintBlob(hat, 20, 16, 18, 4.5f, kStraw);
    PaintBlob(hat, 20, 10, 10, 8, Lighten(kStraw, 0.05f));
    hat.Line(11, 13, 29, 13, 2.5f, Hex(0xC83A2A));
    c.DrawTransformed(hat, x, y, tilt, 1);
}

// sit follows death from 0.2 to 0.7. sob is the pose's action, which here is 1 only in the stand
// list and the beaten picture, both also at full death.
void PaintBear(Canvas& out, const BossPose& p) {
    Canvas c(kBearW, kBearH);
    const float f = p.facing, front = 1 - std::fabs(f);
    const float sit = Ramp(p.death, 0.2f, 0.7f);
    const float sob = p.action;
    const float swing = std::sin(p.step * kBossTau) * 7 * (1 - sit);
    // The body rises twice per step cycle, up to 2.5 pixels, and drops 14 pixels when sitting.
    // Sobbing shakes it 1.2 pixels at four times the step rate.
    const float bob = -std::fabs(std::sin(p.step * kBossTau)) * 2.5f * (1 - sit) + sit * 14 +
                      sob * std::sin(p.step * kBossTau * 4) * 1.2f;
    const float cx = 26, bodyY = 76 + bob;
    // Legs: stepping, or stretched out in front once it sits down.
    for (float side : {-1.0f, 1.0f}) {
        // The two legs swing opposite ways. Sitting pushes the feet 10 ± 3 pixels forward.
        const float hipX = cx + side * 7, footX = hipX + side * swing * f + sit * f * (10 + side * 3);
        const float footY = 104 - sit * 2;
        PaintLimb(c, hipX, bodyY + 8, footX, footY, 9, Darken(kDungarees, 0.1f));
        PaintBlob(c, footX + f * 3, footY + 2, 6.5f, 4, Darken(kFur, 0.25f));
    }
    PaintBlob(c, cx, bodyY, 15, 18, kFur);
    // Dungarees over the belly, with straps.
    c.Fill(
        cx - 15, bodyY - 4, cx + 15, bodyY + 18,
        [&](float px, float py) {
            // Taking the larger with bodyY - 2 - py cuts the ellipse off above row bodyY - 2, so
            // the dungarees cover only the belly.
            return std::max((std::hypot((px - cx) / 15, (py - bodyY) / 18) - 1) * 15, bodyY - 2 - py);
        },
        [&](float px, float) {
            // The shading runs light to dark from left to right whatever the facing.
            return Mix(Lighten(kDungarees, 0.2f), Darken(kDungarees, 0.3f), Clamp01((px - cx + 12) / 26));
        });
    for (float side : {-1.0f, 1.0f}) c.Line(cx + side * 8, bodyY - 2, cx + side * 6, bodyY - 16, 2.5f, kDungarees);
    c.Box(cx - 4 + f * 2, bodyY + 2, 8, 6, 2, Darken(kDungarees, 0.25f));
    // Head with round ears and a light muzzle.
    const float hx = Ahead(cx, p, 2), hy = bodyY - 28 + p.hit * 2 + sob * 3;
    for (float side : {-1.0f, 1.0f}) {
        PaintBlob(c, hx + side * 9 - f * 2, hy - 9, 5, 5, kFur);
        c.Circle(hx + side * 9 - f * 2, hy - 9, 2.5f, Darken(kFur, 0.35f));
    }
    PaintBlob(c, hx, hy, 13, 12, kFur);
    const float mx = Ahead(hx, p, 8 - 7 * front);
    PaintBlob(c, mx, hy + 4, 6 + 2 * front, 5, kMuzzle);
    c.Circle(Ahead(mx, p, 3), hy + 1.5f, 2.3f, Hex(0x2A1A10));
    c.Line(mx - 2, hy + 7, mx + 2, hy + 7 + sob, 1.2f, Hex(0x2A1A10));
    const float gap = 3.5f + 2 * front;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = Ahead(hx, p, 3) + side * gap, ey = hy - 3;
        // The eyes become short lines when the blow is strong (hit above 0.3) or the bear is
        // sobbing.
        if (p.hit > 0.3f || sob > 0) {
            c.Line(ex - 2, ey + (sob > 0 ? 1 : 0), ex + 2, ey, 1.5f, Hex(0x2A1A10));
        } else {
            c.Circle(ex, ey, 2, Hex(0x1A1008));
            c.Circle(ex - 0.6f, ey - 0.7f, 0.7f, Hex(0xFFFFFF));
        }
        if (sob > 0) {
            // Each eye's tear falls on its own phase: the left eye is offset 0, the right 0.5. A
            // tear fades as it falls 12 pixels.
            const float fall = std::fmod(p.step * 2 + (side + 1) * 0.25f, 1.0f);
            c.Circle(ex + side * 1.5f, ey + 4 + fall * 12, 1.6f, Hex(0x8AD0FF, 1 - fall));
        }
    }
    // Arms reach for the cart's shaft on the right, pulling or pushing.
    const float handY = 72 - p.hit * 6 + sit * 10;
    for (float side : {-1.0f, 1.0f}) {
        const float shoulderX = cx + side * 9;
        // Unless sobbing, the hands sit at x 44 to 48, beside the cart's upright at x 44. Both
        // pictures are drawn from the same top-left corner.
        const float handX = sob > 0 ? Ahead(hx, p, 2) + side * 5 : 46 + side * 2;
        PaintLimb(c, shoulderX, bodyY - 10, handX, sob > 0 ? hy + 6 : handY, 7, Darken(kFur, side > 0 ? 0.0f : 0.2f));
    }
    // The hat is painted after the rim and flash, so it gets neither.
    FinishBossFrame(c, p.hit);
    // The straw hat pops up with a blow and falls off when beaten.
    const float hatLift = p.hit * 8 + Pulse(Ramp(p.death, 0.0f, 0.6f)) * 18;
    const float hatX = hx - f * 1 + Ramp(p.death, 0.2f, 0.7f) * f * -6;
    // After death 0.6 the hat lies on the ground near the feet, which are at about row 104.
    const float hatY = p.death > 0.6f ? 100 : hy - 13 - hatLift;
    PaintHat(c, hatX, hatY, -0.15f * f - p.hit * 0.3f * f + p.death * 0.5f);
    Place(out, c);
}

// The dome shakes sideways three times per phase, by up to shake pixels.
void PaintSkep(Canvas& c, float t, float flash, float shake) {
    const float wobble = std::sin(t * kBossTau * 3) * shake;
    const float x = kHiveX + wobble, half = 34, height = kHiveBottom - kHiveTop;
    c.Fill(
        x - half - 1, kHiveTop, x + half + 1, kHiveBottom + 1,
        [&](float px, float py) {
            // A dome: wide at the bottom, rounded at the top.
            const float v = Clamp01((py - kHiveTop) / height);
            // The half-width grows from 0.12 of half at the top to all of it at the bottom. At v
            // 0.5 it is about 32 of 34.
            const float w = half * (0.12f + 0.88f * std::sqrt(std::max(0.0f, 1 - (1 - v) * (1 - v) * (1 - v))));
            // Inside the half-width and between the top and bottom rows, the distance is negative.
            return std::max(std::fabs(px - x) - w, std::max(kHiveTop - py, py - kHiveBottom));
        },
        [&](float px, float py) {
            // The +100 keeps fmod positive. Each 7-row band is shaded like a rolled coil.
            const float coil = std::fmod(py - kHiveTop + 100, 7.0f) / 7.0f;  // one band of straw
            const float round = Clamp01(0.55f + 0.45f * std::sin(coil * 3.14159f));
            const float lit = Clamp01(0.7f - 0.6f * (px - x) / half);
            Rgba col = Mix(Hex(0x9A6A1A), Hex(0xF4C860), round * (0.4f + 0.6f * lit));
            if (ValueNoise(px * 0.8f, py * 0.3f, 13) > 0.8f) col = Darken(col, 0.15f);
            return Mix(col, Hex(0xFFFFFF), flash);
        });
    // The dark doorway at the foot of the hive.
    c.Fill(
        x - 9, kHiveBottom - 14, x + 9, kHiveBottom,
        [&](float px, float py) {
            return std::max(CircleDistance(px, py, x, kHiveBottom - 6, 7), py - kHiveBottom + 1);
        },
        [](float, float) { return Hex(0x2A1606); });
}

void PaintBees(Canvas& c, float t, int count, float spread) {
    for (int i = 0; i < count; ++i) {
        // Bees alternate direction and are spread around the circle by their index.
        const float a = t * kBossTau * (i % 2 ? 1 : -1) + i * 2.1f;
        const float bx = kHiveX + std::cos(a) * spread * (0.7f + 0.1f * i),
                    by = 34 + std::sin(a * 2) * 10 - (i % 3) * 9;
        c.Fill(
            bx - 6, by - 5, bx + 6, by + 5,
            [&](float px, float py) { return (std::hypot((px - bx) / 3.5f, (py - by) / 2.6f) - 1) * 2.6f; },
            [&](float px, float) { return std::fmod(px + 100, 2.4f) < 1.2f ? Hex(0x2A2010) : Hex(0xFFD020); });
        c.Circle(bx - 0.5f, by - 3, 2, Hex(0xE8F8FF, 0.8f));
    }
}

void PaintHive(Canvas& c, float t, float flash, float breakUp) {
    // The intact skep is painted on its own canvas with its own rim. Place then replaces c
    // outright, so PaintHive must run before anything else is drawn into c.
    if (breakUp < 0.6f) {
        Canvas skep(kRigW, kRigH);
        PaintSkep(skep, t, flash, 2 + 4 * flash + 6 * Ramp(breakUp, 0.0f, 0.3f));
        // Cracks spreading before it bursts.
        AssetRandom random(77);
        // For example, breakUp 0.325 gives 3 cracks, and 0.55 or more gives all 7.
        const int cracks = static_cast<int>(Ramp(breakUp, 0.1f, 0.55f) * 7);
        for (int i = 0; i < cracks; ++i) {
            float x = kHiveX + random.Range(-22, 22), y = random.Range(12, 50);
            for (int s = 0; s < 3; ++s) {
                const float nx = x + random.Range(-8, 8), ny = y + random.Range(-8, 8);
                skep.Line(x, y, nx, ny, 1.6f, Hex(0x3A2008));
                x = nx, y = ny;
            }
        }
        PaintRim(skep);
        Place(c, skep);
    } else {
        // Burst: straw pieces fly and settle into a heap dripping honey.
        const float spread = Ramp(breakUp, 0.6f, 0.8f), settle = Ramp(breakUp, 0.75f, 1.0f);
        AssetRandom random(78);
        for (int i = 0; i < 12; ++i) {
            const float dx = random.Range(-1, 1), dy = random.Range(-1, 0.3f);
            // Settling draws each piece from its flying height towards row 54. At settle 1 the
            // flying terms cancel, leaving 54 plus up to ±3 pixels of jitter.
            const float x = kHiveX + dx * (14 + 30 * spread), y = 36 + dy * 26 * spread +
                                                                  settle * (54 - 36 - dy * 26 * spread) +
                                                                  random.Range(-3, 3) * settle;
            const float w = random.Range(6, 12), tilt = random.Range(-1.5f, 1.5f) * (1 - settle * 0.6f);
            PaintBlob(c, x, y, w, 3.2f, Hex(0xD8A848), tilt);
        }
        // The +1 and +0.5 keep the heap's radii above zero when settle is 0.
        PaintBlob(c, kHiveX, kHiveBottom - 2, 26 * settle + 1, 6 * settle + 0.5f, Hex(0xE8A020));
        c.Glow(kHiveX, 40, 36 * (1 - settle), Hex(0xFFC060, 1 - settle));
        for (int i = 0; i < 4; ++i)
            c.Glow(kHiveX - 20 + i * 13, 44 - 30 * settle - i * 3, 10, Hex(0x807060, 0.5f * settle));
    }
}

void PaintCart(Canvas& c) {
    // The shaft the bear holds, on the left.
    c.Line(30, 72, 60, 74, 5, Hex(0x6A4424));
    c.Line(44, 66, 44, 78, 4, Hex(0x6A4424));
    // The bed: planks between two side boards, iron brackets to the axles.
    PaintPanel(c, 52, 60, 124, 20, 4, Material::Wood, 41);
    for (int i = 1; i < 6; ++i) c.Line(52 + i * 20.6f, 62, 52 + i * 20.6f, 78, 1.5f, Hex(0x4A2A10, 0.7f));
    c.Line(52, 61, 176, 61, 3, Hex(0xB88450));
    // The axles at 77 and 148 match the wheel centres that the game's wheel positions give: 59 +
    // 18 and 130 + 18, at row 73 + 18 = 91.
    for (float axle : {77.0f, 148.0f}) {
        c.Box(axle - 5, 76, 10, 15, 2, Hex(0x50565E));
        c.Circle(axle, 91, 4, Hex(0x30343A));
    }
    // A honey pot riding behind the hive.
    PaintBlob(c, 156, 48, 11, 12, Hex(0xC87830));
    c.Box(146, 34, 20, 5, 2, Hex(0xA85A20));
    c.Fill(
        144, 38, 168, 52,
        [](float px, float py) {
            return std::max(std::fabs(px - 156) - 10.5f, std::fabs(py - 42) - 2.5f + 1.5f * std::sin(px));
        },
        [](float, float) { return Hex(0xFFC030); });
    // The rim runs once, after the shaft, bed and pot are all painted.
    PaintRim(c);
}

void PaintWheel(Canvas& c) {
    const float r = kWheel / 2.0f;
    c.Ring(r, r, r - 4, 4, Hex(0x7A5230));
    c.Ring(r, r, r - 2.4f, 2.2f, Hex(0x50565E));
    // Three lines through the hub, 60° apart, make six spokes.
    for (int i = 0; i < 3; ++i) {
        const float a = i * 3.14159265f / 3;
        c.Line(r - (r - 4) * std::cos(a), r - (r - 4) * std::sin(a), r + (r - 4) * std::cos(a),
               r + (r - 4) * std::sin(a), 2.5f, Hex(0x8A6038));
    }
    PaintBlob(c, r, r, 4.5f, 4.5f, Hex(0x5A3A1A));
}

}  // namespace

void WriteHiveKeeper(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 1, kBearW, kBearH, PaintBear);
    WriteBossSides(ctx, 1, "stand", "stand", GameData::kBossStandFrames, Loop::Cycle, kBearW, kBearH, PaintBear,
                   [](float t, float f) {
                       // The stand pose has death 1 and action 1: the bear sitting and sobbing.
                       return BossPose{f, t, 0, 1, 1};
                   });
    const std::string folder = "images/boses/boss_01/";
    WriteBossList(ctx, folder + "hive_stand/hive_stand_%.4i", GameData::kHiveStandFrames, Loop::Cycle, kRigW, kRigH,
                  [](Canvas& c, float t) {
                      PaintHive(c, t, 0, 0);
                      PaintBees(c, t, 4, 42);
                  });
    WriteBossList(ctx, folder + "hive_hit/hive_hit_%.4i", GameData::kHiveHitFrames, Loop::Once, kRigW, kRigH,
                  [](Canvas& c, float t) {
                      // The flash peaks early, as in the boss hit list. Seven bees swarm wider as
                      // the phase runs.
                      PaintHive(c, t, 0.6f * Pulse(std::sqrt(t)), 0);
                      PaintBees(c, t, 7, 42 + 16 * t);
                  });
    WriteBossList(ctx, folder + "hive_end/hive_end_%.4i", GameData::kHiveEndFrames, Loop::Once, kRigW, kRigH,
                  [](Canvas& c, float t) { PaintHive(c, t, 0, t); });
    Canvas cart(kRigW, kRigH);
    PaintCart(cart);
    WritePicture(ctx, folder + "telega", cart);
    Canvas wheel(kWheel, kWheel);
    PaintWheel(wheel);
    WritePicture(ctx, folder + "telega_wheels", wheel);
}

Canvas BeatenHiveKeeper() {
    Canvas c(kRigW, kRigH);
    // breakUp 1 paints the settled heap of straw, not the skep.
    PaintHive(c, 1, 0, 1);
    Canvas cart(kRigW, kRigH);
    PaintCart(cart);
    c.Draw(cart, 0, 0);
    Canvas wheel(kWheel, kWheel);
    PaintWheel(wheel);
    // Each wheel sits so that its centre lands on its axle.
    c.Draw(wheel, 59, 73);
    c.Draw(wheel, 130, 73);
    Canvas bear(kBearW, kBearH);
    // The bear faces right at full death and action, sitting and sobbing as in the stand list.
    PaintBear(bear, BossPose{1, 0.25f, 0, 1, 1});
    c.Draw(bear, 0, 0);
    return c;
}

}  // namespace Qorlu
