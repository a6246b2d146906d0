// SPDX-License-Identifier: GPL-3.0-or-later
// The turning brick, its locks, and the ice that can encase it.

#include "tools/assetgen/families.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

// Short enough that no two bricks of the grid (80 px apart, turned by 45
// degrees) leave a pocket narrower than a ball (24 px): with length + height
// at most 60 px every gap between neighbours stays above 26 px, so a ball
// can always roll on, whichever way the bricks are turned.
constexpr int kBrickW = 48, kBrickH = 12;
// The ice frame is a square of 80 px. At full growth the ice box has half-sizes of 28 and 12 px
// before its edge is roughened. Turned by 45 degrees, that box reaches about (28 + 12) × 0.707 ≈
// 28 px from the centre, which stays well inside the 40 px half-frame.
constexpr int kIceSize = 80;

void PaintBrick(Canvas& c) {
    // The last argument of PaintPanel is the texture seed, as in the field's panels, so the brick
    // keeps the same stone pattern.
    PaintPanel(c, 0, 0, kBrickW, kBrickH, 5, Material::Stone, 11);
    // A thin groove runs along the brick's mid-height and stops 7 px short of each end.
    c.Line(7, kBrickH / 2.0f, kBrickW - 7, kBrickH / 2.0f, 1.0f, Hex(0x2F3336, 0.5f));
    c.Circle(kBrickW / 2.0f, kBrickH / 2.0f, 3.0f, Hex(0xE8B840));
}

// Ice around a brick turned by +-45 degrees, growing with t.
void PaintIce(Canvas& c, float t, float angle, float crack, uint32_t seed) {
    const float cx = kIceSize / 2.0f, cy = kIceSize / 2.0f;
    // SmoothStep eases t into a scale between 0.3 and 1. At t = 0 the ice is at 30% of full size,
    // and at t = 0.5 it is at 0.3 + 0.7 × 0.5 = 0.65.
    const float grow = 0.3f + 0.7f * SmoothStep(0, 1, t);
    const float ca = std::cos(angle), sa = std::sin(angle);
    c.Fill(
        0, 0, kIceSize, kIceSize,
        [&](float px, float py) {
            // Each pixel is turned by -angle about the centre, so the box test below can stay
            // axis-aligned. For example, at angle 0.7854 the pixel (60, 40) is 20 px right of
            // centre and maps to lx ≈ 14.1, ly ≈ -14.1.
            const float lx = (px - cx) * ca + (py - cy) * sa, ly = -(px - cx) * sa + (py - cy) * ca;
            // Centred noise, scaled by 4, is added to the distance so the ice edge looks jagged
            // rather than a clean rounded box.
            const float jag = (ValueNoise(lx * 0.3f, ly * 0.3f, seed) - 0.5f) * 4;
            // The half-sizes are the brick's own half-extents (24 and 6) plus margins of 4 and 6,
            // all scaled by grow.
            return BoxDistance(lx, ly, 0, 0, (kBrickW / 2.0f + 4) * grow, (kBrickH / 2.0f + 6) * grow, 5) + jag;
        },
        [&](float px, float py) {
            const float n = Fbm(px * 0.1f, py * 0.1f, seed);
            // The ice stays pale blue and partly see-through, with its alpha starting at 0.55 and
            // rising with the noise.
            return Rgba{0.75f + 0.2f * n, 0.9f + 0.1f * n, 1.0f, 0.55f + 0.25f * n};
        });
    // A separate generator, seeded with seed + 1, places the cracks. Because it restarts in every
    // call, a larger crack value redraws the same first cracks and then adds new ones.
    AssetRandom random(seed + 1);
    // The crack amount from 0 to 1 becomes 0 to 6 cracks, truncated: 0.25 gives 1 crack and 1.0
    // gives 6.
    const int cracks = static_cast<int>(crack * 6);
    for (int i = 0; i < cracks; ++i) {
        // The start offsets are drawn separately for x and y and scaled by the cosine and sine. At
        // ±45 degrees this keeps each start point within about ±14 px of the centre.
        float x = cx + random.Range(-20, 20) * ca, y = cy + random.Range(-20, 20) * sa;
        // Each crack is three segments chained end to end, and each step moves up to 9 px in x and
        // in y.
        for (int s = 0; s < 3; ++s) {
            const float nx = x + random.Range(-9, 9), ny = y + random.Range(-9, 9);
            c.Line(x, y, nx, ny, 1.0f, Rgba{1, 1, 1, 0.9f});
            x = nx;
            y = ny;
        }
    }
}

void PaintShards(Canvas& c, float t, uint32_t seed) {
    AssetRandom random(seed);
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f;
    for (int i = 0; i < 14; ++i) {
        // Each of the 14 shards gets its own angle, speed in pixels per unit of t, and size, all
        // from a seeded generator.
        const float a = random.Range(0, 6.2831f), speed = random.Range(15, 45), size = random.Range(3, 7);
        // The outward motion is linear in t, and the added 30t² pulls the shard down. At t = 1, a
        // shard with speed 45 ends 45 px out along its angle and 30 px lower.
        const float x = cx + std::cos(a) * speed * t, y = cy + std::sin(a) * speed * t + 30 * t * t;
        // Over the animation each shard shrinks to half its size, spins by 4 radians and fades out
        // as 1 - t.
        c.Star(x, y, size * (1 - 0.5f * t), size * 0.4f, 3, a + t * 4, Rgba{0.8f, 0.95f, 1, 1 - t});
    }
    // The central flash shrinks from a radius of 27 to 2 and fades out with t.
    c.Glow(cx, cy, 25 * (1 - t) + 2, Rgba{0.8f, 0.95f, 1, 0.7f * (1 - t)});
}

void PaintLock(Canvas& c, const Rgba& body, float glow) {
    c.Ring(16, 12, 7, 3, Hex(0x9AA0A6));
    c.VerticalGradient(5, 12, 22, 17, 4, Lighten(body, 0.3f), Darken(body, 0.3f));
    c.Circle(16, 19, 2.6f, Hex(0x2A1A08));
    c.Box(15, 19, 2, 6, 1, Hex(0x2A1A08));
    // The glow is only drawn for a positive strength, so the plain lock gets none.
    if (glow > 0) c.Glow(16, 16, 18, Rgba{1, 1, 0.7f, glow});
}

}  // namespace

void PaintBricks(const AssetContext& ctx) {
    Canvas brick(kBrickW, kBrickH);
    PaintBrick(brick);
    WritePicture(ctx, "images/brick", brick);

    const Rgba gold = Hex(0xD9A521);
    // There are three lock states. The plain one is gold, the hit one has a white body with a 0.5
    // glow, and the hovered one is gold with a 0.6 glow.
    Canvas lock(32, 32), hit(32, 32), over(32, 32);
    PaintLock(lock, gold, 0);
    PaintLock(hit, Hex(0xFFFFFF), 0.5f);
    PaintLock(over, gold, 0.6f);
    WritePicture(ctx, "images/hud/locks/lock", lock);
    WritePicture(ctx, "images/hud/locks/lock_hit", hit);
    WritePicture(ctx, "images/hud/locks/lock_over", over);

    // 0.7854 radians is 45 degrees, so the left and right sets mirror each other.
    for (const auto& [side, angle] : {std::pair{"left", -0.7854f}, std::pair{"right", 0.7854f}}) {
        const std::string s = side;
        // While the ice grows, the crack amount is 0, so no cracks appear.
        WriteFrames(ctx, "images/effects/freeze_brick_" + s + "/freeze_brick_" + s + "_%.4d", 0, 15, kIceSize, kIceSize,
                    [&](Canvas& c, float t) { PaintIce(c, t, angle, 0, 21); });
        // The damage frames keep the ice at full size and raise the crack amount from 0.25 to 1,
        // which gives 1 up to 6 cracks. They use the same seed 21 as the growth frames, so the
        // outline matches the last growth frame.
        WriteFrames(ctx, "images/effects/freeze_brick_" + s + "_damage/freeze_brick_" + s + "_damage_%.2d", 0, 3,
                    kIceSize, kIceSize, [&](Canvas& c, float t) { PaintIce(c, 1, angle, 0.25f + 0.75f * t, 21); });
        // The shards are painted on a 100 px canvas, larger than the 80 px ice, which leaves room
        // for them to fly outwards.
        WriteFrames(ctx, "images/effects/freeze_brick_" + s + "_explosion/freeze_brick_" + s + "_explosion_%.4d", 0, 20,
                    100, 100, [&](Canvas& c, float t) { PaintShards(c, t, 33); });
    }
}

}  // namespace Qorlu
