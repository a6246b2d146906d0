// SPDX-License-Identifier: GPL-3.0-or-later
// The fat bee that steals balls: body and wings as separate layers, for
// flying, being hit and eating.

#include "tools/assetgen/families.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

constexpr int kSize = 64;
constexpr float kTau = 6.2831853f;

void PaintBody(Canvas& c, float t, float hit, bool eating) {
    // The body bobs 2 pixels up and down, two cycles per unit of t. The head, eye, feelers and
    // mouth all follow cy.
    const float bob = std::sin(t * kTau * 2) * 2;
    const float cx = 30, cy = 34 + bob;
    c.Fill(
        0, 0, kSize, kSize, [&](float px, float py) { return BoxDistance(px, py, cx, cy, 18, 13, 12); },
        [&](float px, float py) {
            // Dark stripes 4.5 pixels wide repeat every 10 pixels along x. hit blends the colour
            // up to 60% towards white.
            const bool stripe = std::fmod(px + 40, 10.0f) < 4.5f;
            Rgba base = stripe ? Hex(0x2A2218) : Hex(0xF6C21C);
            base = Mix(base, Hex(0xFFFFFF), hit * 0.6f);
            return Darken(base, Clamp01((py - cy) / 30));
        });
    c.Circle(cx + 17, cy - 3, 8, Hex(0x2A2218));  // head, facing right
    c.Circle(cx + 20, cy - 5, 2.6f, Hex(0xFFFFFF));
    c.Circle(cx + 21, cy - 5, 1.3f, Hex(0x000000));
    c.Line(cx + 18, cy - 10, cx + 22, cy - 17, 1.2f, Hex(0x2A2218));
    c.Line(cx + 22, cy - 10, cx + 27, cy - 15, 1.2f, Hex(0x2A2218));
    // The stinger at the back: |dy| ≤ 0.4 times the distance from x = cx - 24. That puts a point
    // at cx - 24 and widens to 3.2 pixels each side at cx - 16, inside a box 3 pixels above and
    // below cy.
    c.Fill(
        cx - 24, cy - 3, cx - 16, cy + 3,
        [&](float px, float py) { return std::fabs(py - cy) - (px - (cx - 24)) * 0.4f; },
        [](float, float) { return Hex(0x2A2218); });
    if (eating) {
        // The mouth opens from 2 to 5 pixels, four times per unit of t.
        const float chew = 0.5f + 0.5f * std::sin(t * kTau * 4);
        c.Box(cx + 20, cy + 1, 6, 2 + 3 * chew, 1, Hex(0x8A1010));
    }
}

void PaintWings(Canvas& c, float t, float hit) {
    const float flap = std::sin(t * kTau * 5);
    for (float side : {-1.0f, 1.0f}) {
        // Each wing swings ±0.5 radians with the flap, five beats per unit of t. The two sides are
        // offset by 0.25 radians and 4 pixels. The ellipse is 1.6 times as wide as it is tall, and
        // hit raises its red component up to 1.
        const float angle = -0.6f + side * 0.25f + flap * 0.5f;
        const float wx = 28 + std::cos(angle - 1.57f) * 12 + side * 4, wy = 20 + std::sin(angle - 1.57f) * 6;
        c.Fill(
            0, 0, kSize, kSize, [&](float px, float py) { return (std::hypot((px - wx) / 1.6f, py - wy) - 8); },
            [&](float, float) {
                return Rgba{0.85f + 0.15f * hit, 0.95f, 1, 0.55f};
            });
    }
}

}  // namespace

void PaintBees(const AssetContext& ctx) {
    const std::string folder = "images/effects/flying_bee/";
    auto list = [&](const std::string& name, const std::function<void(Canvas&, float)>& paint) {
        // Every animation goes into its own folder named after it, with frames named name_%.4i.
        WriteFrames(ctx, folder + name + "/" + name + "_%.4i", 1, 30, kSize, kSize, paint);
    };
    list("fat_bee_fly_right", [](Canvas& c, float t) { PaintBody(c, t, 0, false); });
    list("fat_bee_fly_right_wings", [](Canvas& c, float t) { PaintWings(c, t, 0); });
    // The hit layers fade from full white at t = 0 to none at t = 1, for both body and wings.
    list("fat_bee_hit_right", [](Canvas& c, float t) { PaintBody(c, t, 1 - t, false); });
    list("fat_bee_hit_right_wings", [](Canvas& c, float t) { PaintWings(c, t, 1 - t); });
    list("fat_bee_eat_right", [](Canvas& c, float t) {
        // Eating has no separate wing layer: the wings are painted first so that the body covers
        // them.
        PaintWings(c, t, 0);
        PaintBody(c, t, 0, true);
    });
}

}  // namespace Qorlu
