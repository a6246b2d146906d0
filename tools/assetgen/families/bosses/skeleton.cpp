// SPDX-License-Identifier: GPL-3.0-or-later
// Boss 5: a skeleton warrior in a dented helmet, with a sabre and a round
// iron-bound shield. Lowered, the shield hangs at its side; raised, it
// covers the skeleton from the falling bombs.

#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/families/bosses/boss_kit.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {

namespace {

// Paints each frame of the skeleton boss from a BossPose and registers its animation lists.
// PaintSkeleton draws on a private canvas in a fixed order: the shield behind the body while it is
// lowered, then legs, pelvis, ribs, sabre arm, helmeted skull and shield arm, then the shield in
// front once it is raised. After that come the rim from FinishBossFrame and the dizzy stars, and
// finally a vertical squash into `out` as death grows. WriteSkeleton feeds PaintSkeleton to the
// shared list writers with pose lambdas that keep the shield raised or move it, and BeatenSkeleton
// renders one fixed pose.
constexpr int kW = 80, kH = 104;
const Rgba kBone = Hex(0xE8E0C8), kIron = Hex(0x8A9098), kWood = Hex(0x8A5A2E);

// The horizontal radius runs from r at edgeOn 0 (full face) down to 0.35r at edgeOn 1 (edge on).
// For example, r 17 and edgeOn 1 give rx 5.95.
void PaintShield(Canvas& c, float x, float y, float r, float edgeOn) {
    // Seen from the side when carried low, full face when raised.
    const float rx = r * (0.35f + 0.65f * (1 - edgeOn));
    PaintBlob(c, x, y, rx, r, kWood);
    // The rim is a band about 1.8 pixels wide on each side of the ellipse outline, measured with
    // the normalised radial distance scaled back by r.
    c.Fill(
        x - rx - 2, y - r - 2, x + rx + 2, y + r + 2,
        [&](float px, float py) { return std::fabs((std::hypot((px - x) / rx, (py - y) / r) - 1) * r) - 1.8f; },
        [](float, float) { return Hex(0xA8B0B8); });
    c.Line(x - rx * 0.8f, y, x + rx * 0.8f, y, 2, Darken(kIron, 0.3f));
    c.Line(x, y - r * 0.8f, x, y + r * 0.8f, 2, Darken(kIron, 0.3f));
    PaintBlob(c, x, y, rx * 0.3f, r * 0.3f, Hex(0xC8CCD0));
}

void PaintSkeleton(Canvas& out, const BossPose& p) {
    Canvas c(kW, kH);
    // front is 1 when facing is 0 and 0 when facing is ±1, so it widens the eyes and pushes the
    // hands out in the front view.
    const float f = p.facing, front = 1 - std::fabs(f);
    const float shield = p.action;
    // The stride drops to 60% with the shield fully raised and stops entirely at death 1.
    const float swing = std::sin(p.step * kBossTau) * 8 * (1 - 0.4f * shield) * (1 - p.death);
    // Because of the absolute value, the body dips by up to 2 pixels twice per step cycle.
    const float bob = -std::fabs(std::cos(p.step * kBossTau)) * 2;
    const float cx = 40, hipY = 66 + bob, chestY = 46 + bob + 3 * shield;
    // Lowered, the shield hangs on the far side behind the bones.
    const float shieldX = Ahead(cx, p, -12 + 26 * shield) - front * 6, shieldY = 64 - 18 * shield + bob;
    if (shield < 0.5f) PaintShield(c, shieldX, shieldY, 17, 1 - shield * 2);
    // Legs: thigh and shin bones with knobbly knees.
    for (float side : {-1.0f, 1.0f}) {
        const float hx = cx + side * 6, fx = hx + side * swing * f;
        // The knee sits halfway between hip and foot and is nudged 4 pixels along the facing. With
        // hipY 66 and no shield, ky is (66+96)/2 = 81.
        const float kx = (hx + fx) / 2 + f * 4, ky = (hipY + 96) / 2 - 2 * shield;
        PaintLimb(c, hx, hipY, kx, ky, 5, kBone);
        PaintLimb(c, kx, ky, fx, 96, 4.5f, kBone);
        c.Circle(kx, ky, 3.2f, Lighten(kBone, 0.2f));
        PaintBlob(c, fx + f * 4, 98, 7, 3.2f, kBone);
    }
    PaintBlob(c, cx, hipY, 10, 5, kBone);
    // Spine and ribs.
    c.Line(cx, hipY - 2, cx + f * 2, chestY - 12, 3.5f, Darken(kBone, 0.15f));
    for (int i = 0; i < 4; ++i) {
        // Going down, the four ribs are 5.5 apart and shrink in half-width from 12 to 7.5.
        const float ry = chestY - 10 + i * 5.5f, half = 12 - i * 1.5f;
        c.Fill(
            cx - half - 2, ry - 4, cx + half + 2, ry + 5,
            [&](float px, float py) {
                // Each rib sags toward its ends, reaching 3 pixels lower at px = cx ± half.
                const float bend = ry + 3 * std::pow((px - cx) / half, 2.0f);
                // The shape is the intersection of a 1.5-pixel band around the sag curve and the
                // rib's horizontal extent.
                return std::max(std::fabs(py - bend) - 1.5f, std::fabs(px - cx) - half);
            },
            [&](float, float) { return kBone; });
    }
    // The far arm and the sabre held forward.
    const float shoulderY = chestY - 12;
    // A hit jerks the hand up by 14 pixels.
    const float handX = Ahead(cx, p, 18 - 6 * shield) + front * 10, handY = chestY + 8 - swing * 0.4f - 14 * p.hit;
    PaintLimb(c, Ahead(cx, p, 6), shoulderY, handX, handY, 4, kBone);
    // The blade points 18 pixels along the facing, and its tip drops from 20 to 10 pixels above
    // the hand as the shield rises.
    const float tipX = handX + f * 18, tipY = handY - 20 + 10 * shield;
    c.Line(handX, handY, tipX, tipY, 3.5f, Hex(0xB8C0C8));
    c.Line(handX, handY, tipX, tipY, 1.2f, Hex(0xF0F4F8));
    c.Line(handX - 4, handY + 3 * f, handX + 4, handY - 3 * f, 3, Hex(0x8A6A20));
    // Skull in a dented helmet.
    const float sx = Ahead(cx, p, 4), sy = 25 + bob + p.hit * 2;
    PaintBlob(c, sx, sy, 12, 12, kBone);
    PaintBlob(c, Ahead(sx, p, 3), sy + 9, 8, 5, Darken(kBone, 0.05f));  // jaw
    const float gap = 3.5f + 1.5f * front;
    const bool dazed = p.death > 0.4f;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = Ahead(sx, p, 4) + side * gap;
        PaintBlob(c, ex, sy + 1, 3.4f, 3.8f, Hex(0x1A1010));
        if (!dazed) c.Circle(ex + f * 0.6f, sy + 1.5f, 1.3f - 0.6f * p.hit, Hex(0xFF4030));
    }
    c.Circle(Ahead(sx, p, 8), sy + 6, 1.3f, Hex(0x2A1A10));
    for (int i = -2; i <= 2; ++i)
        c.Line(Ahead(sx, p, 4) + i * 2, sy + 8, Ahead(sx, p, 4) + i * 2, sy + 11, 0.9f, Hex(0x5A4A3A));
    c.Fill(
        sx - 14, sy - 16, sx + 14, sy - 1,
        [&](float px, float py) { return std::max(CircleDistance(px, py, sx, sy - 1, 13.5f), py - (sy - 3)); },
        [&](float px, float py) {
            return Mix(Lighten(kIron, 0.3f), Darken(kIron, 0.3f), Clamp01((px - sx + 8) / 22 + (py - sy) / 30));
        });
    c.Line(sx - 14, sy - 3, sx + 14, sy - 3, 2.5f, Darken(kIron, 0.35f));
    c.Line(sx, sy - 15, sx, sy - 19, 2.5f, Darken(kIron, 0.2f));
    // The near arm holds the shield; raised, it covers the front.
    const float gripX = shieldX, gripY = shieldY + 2;
    PaintLimb(c, Ahead(cx, p, -4), shoulderY, gripX - f * 3, gripY, 4, kBone);
    if (shield >= 0.5f) PaintShield(c, shieldX, shieldY, 17 + 2 * shield, 2 - shield * 2);
    FinishBossFrame(c, p.hit);
    PaintDizzyStars(c, sx, sy - 18, 12, p.step * 2, Ramp(p.death, 0.4f, 0.7f));
    // Beaten, the bones fall into a heap.
    const float collapse = Ramp(p.death, 0.2f, 1.0f);
    if (collapse <= 0) {
        Place(out, c);
        return;
    }
    // The height scale falls to 0.45 at full collapse.
    DrawSquashedVertically(out, c, 100, 1 - 0.55f * collapse);
}

}  // namespace

void WriteSkeleton(const AssetContext& ctx) {
    WriteBaseBossLists(ctx, 5, kW, kH, PaintSkeleton);
    // Step follows t and action stays 1, so the skeleton walks with the shield held up.
    WriteBossSides(ctx, 5, "shield_walk", "shieldwalk", GameData::kBossWalkFrames, Loop::Cycle, kW, kH, PaintSkeleton,
                   [](float t, float f) {
                       return BossPose{f, t, 0, 0, 1};
                   });
    WriteBossSides(ctx, 5, "shield_turn", "shieldturn", GameData::kBossTurnFrames, Loop::Once, kW, kH, PaintSkeleton,
                   [](float t, float f) {
                       // Facing sweeps from f to -f through cos, passing the front view (0) at t
                       // 0.5.
                       return BossPose{f * std::cos(t * 3.14159265f), 0, 0, 0, 1};
                   });
    WriteBossSides(ctx, 5, "shield_up", "shieldup", GameData::kShieldMoveFrames, Loop::Once, kW, kH, PaintSkeleton,
                   [](float t, float f) {
                       // Action ramps 0 to 1 across the frames, raising the shield; shield_down
                       // plays the reverse.
                       return BossPose{f, 0, 0, 0, t};
                   });
    WriteBossSides(ctx, 5, "shield_down", "shielddown", GameData::kShieldMoveFrames, Loop::Once, kW, kH, PaintSkeleton,
                   [](float t, float f) {
                       return BossPose{f, 0, 0, 0, 1 - t};
                   });
}

Canvas BeatenSkeleton() {
    Canvas c(kW, kH);
    PaintSkeleton(c, BossPose{1, 0.3f, 0, 1});
    return c;
}

}  // namespace Qorlu
