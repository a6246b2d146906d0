// SPDX-License-Identifier: GPL-3.0-or-later
// Balls, their overlays, the animated bomb and health balls, the
// slow-motion halo and the tubes they drop from.

#include "tools/assetgen/families.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

// A radius of 12.3 about the centre 13 leaves 0.7 pixel on each side for the antialiased edge.
constexpr int kBallSize = 26;  // a radius-12 body plus an antialiased rim
constexpr float kCentre = kBallSize / 2.0f;
constexpr float kRadius = 12.3f;

// A pale emblem on each colour so that the colours stay apart without
// colour vision: heart, leaf, drop, star.
void PaintEmblem(Canvas& c, const std::string& kind) {
    // All emblem coordinates are offsets from the ball centre. A kind other than the four colours
    // draws nothing.
    const Rgba ink = Rgba{1, 1, 1, 0.85f};
    const float x = kCentre, y = kCentre;
    if (kind == "red") {
        c.Circle(x - 2.6f, y - 1.5f, 3.0f, ink);
        c.Circle(x + 2.6f, y - 1.5f, 3.0f, ink);
        // The heart's point: taking the larger of two distances keeps the overlap of a downward V,
        // |dx| + 0.95·dy ≤ 5 with its tip near dy = 5.3, and the region below dy = -1, where the
        // two lobes sit. At dy = 0 the V reaches 5 pixels to each side.
        c.Fill(
            x - 6, y - 2, x + 6, y + 6,
            [&](float px, float py) { return std::max(std::fabs(px - x) + (py - y) * 0.95f - 5.0f, y - 1.0f - py); },
            [&](float, float) { return ink; });
    } else if (kind == "green") {
        // A leaf-shaped lens: the overlap of two radius-7.5 circles whose centres lie about 8.5
        // pixels apart on a diagonal, with a dark vein line drawn over it.
        c.Fill(
            x - 6, y - 6, x + 6, y + 6,
            [&](float px, float py) {
                return std::max(CircleDistance(px, py, x - 3, y + 3, 7.5f), CircleDistance(px, py, x + 3, y - 3, 7.5f));
            },
            [&](float, float) { return ink; });
        c.Line(x - 4, y + 4, x + 3.5f, y - 3.5f, 1.0f, Rgba{0.1f, 0.4f, 0.1f, 0.8f});
    } else if (kind == "blue") {
        c.Circle(x, y + 1.8f, 4.0f, ink);
        // The upper part of the drop narrows to a point at dy = -6.5 and is cut off below dy = 2.
        // At dy = 1.8 its half-width is 0.75·8.3/1.6 ≈ 3.9, close to the radius of the circle that
        // forms the bottom.
        c.Fill(
            x - 4, y - 7, x + 4, y + 2,
            [&](float px, float py) {
                return std::max(std::fabs(px - x) * 1.6f - (py - (y - 6.5f)) * 0.75f, py - (y + 2));
            },
            [&](float, float) { return ink; });
    } else if (kind == "yellow") {
        c.Star(x, y + 0.5f, 6.5f, 2.8f, 5, -1.5708f, Rgba{1, 1, 1, 0.9f});
    }
}

void PaintBall(Canvas& c, const std::string& kind) {
    static const std::pair<const char*, uint32_t> colours[] = {
        {"red", 0xE0322B},   {"green", 0x3CB043}, {"blue", 0x2F6FE0}, {"yellow", 0xF2C31B},
        {"bonus", 0xE8B030}, {"key", 0xB07CE0},   {"ice", 0xBDE8FF},  {"fog", 0x8E8AA8}};
    // The colour comes from the table by name; a name missing from it keeps white.
    uint32_t rgb = 0xFFFFFF;
    for (const auto& [name, value] : colours)
        if (kind == name) rgb = value;
    c.Sphere(kCentre, kCentre, kRadius, Hex(rgb));
    // Bonus, key, ice and fog carry their own marks instead of an emblem. The four colours reach
    // PaintEmblem through the last branch.
    if (kind == "bonus") {
        c.Ring(kCentre, kCentre, 8.5f, 1.4f, Hex(0x8A5A00, 0.7f));
        c.Star(kCentre, kCentre, 5.5f, 2.4f, 5, -1.5708f, Hex(0xFFF3B0));
    } else if (kind == "key") {
        c.Ring(kCentre - 3.5f, kCentre - 1, 2.8f, 1.8f, Hex(0xFFE680));
        c.Line(kCentre - 0.5f, kCentre - 1, kCentre + 6, kCentre - 1, 1.8f, Hex(0xFFE680));
        c.Line(kCentre + 4.5f, kCentre - 1, kCentre + 4.5f, kCentre + 3, 1.6f, Hex(0xFFE680));
        c.Line(kCentre + 2.3f, kCentre - 1, kCentre + 2.3f, kCentre + 2, 1.6f, Hex(0xFFE680));
    } else if (kind == "ice") {
        for (int i = 0; i < 3; ++i) {
            // 1.0472 is π/3: three lines through the centre, 60 degrees apart, make six spokes
            // each reaching 7 pixels from the centre.
            const float a = i * 1.0472f;
            c.Line(kCentre - std::cos(a) * 7, kCentre - std::sin(a) * 7, kCentre + std::cos(a) * 7,
                   kCentre + std::sin(a) * 7, 1.4f, Hex(0x3C8CC8));
        }
    } else if (kind == "fog") {
        // Three strokes at dy = -4, 0 and 4, each one pixel shorter at both ends than the one
        // above, so they are 12, 10 and 8 pixels long.
        for (int i = 0; i < 3; ++i)
            c.Line(kCentre - 6 + i, kCentre - 4 + i * 4, kCentre + 6 - i, kCentre - 4 + i * 4, 1.6f,
                   Rgba{1, 1, 1, 0.75f});
    } else {
        PaintEmblem(c, kind);
    }
}

void PaintTube(Canvas& c) {
    // A bamboo pipe hanging into the field, mouth at the bottom.
    const float w = c.Width(), h = c.Height();
    c.Fill(
        20, 0, w - 20, h - 4,
        [&](float px, float py) { return BoxDistance(px, py, w / 2, (h - 4) / 2, w / 2 - 20, (h - 4) / 2, 4); },
        [&](float px, float) {
            // u runs from 0 at the left edge of the body (x = 20) to 1 at the right (x = w - 20).
            // sin(uπ) squared peaks at u = 0.5, so the pipe is lightest along its middle and
            // darkens towards both sides.
            const float u = (px - 20) / (w - 40);
            const float shade = std::sin(u * 3.14159f);
            return Mix(Hex(0x4F7A1E), Hex(0xB8D86A), shade * shade);
        });
    // Two darker joints sit at 30% and 65% of the height, then a wider collar at the bottom has a
    // dark mouth inside it.
    for (float y : {h * 0.3f, h * 0.65f}) c.Box(18, y, w - 36, 6, 3, Hex(0x3E6016));
    c.Box(16, h - 12, w - 32, 12, 5, Hex(0x35551A));
    c.Box(26, h - 8, w - 52, 6, 3, Hex(0x101808));
}

}  // namespace

void PaintBalls(const AssetContext& ctx) {
    for (const char* kind : {"red", "green", "blue", "yellow", "bonus", "key", "ice", "fog"}) {
        Canvas c(kBallSize, kBallSize);
        PaintBall(c, kind);
        // The key ball keeps its alpha in a separate picture, so that the
        // loader's alpha-image path stays in use.
        WritePicture(ctx, std::string("images/balls/ball_") + kind, c, std::string(kind) == "key");
    }
    for (const char* top : {"balls_top", "coin_top"}) {
        Canvas c(kBallSize, kBallSize);
        // The highlight sits up and to the left of the centre. The coin's highlight is brighter,
        // 0.9 alpha against 0.7.
        c.Glow(kCentre - 4, kCentre - 5, 7, Rgba{1, 1, 1, std::string(top) == "coin_top" ? 0.9f : 0.7f}, false);
        WritePicture(ctx, std::string("images/balls/") + top, c);
    }
    WriteFrames(ctx, "images/balls/ball_bomb/ball_bomb_%.4d", 1, 10, 32, 32, [](Canvas& c, float t) {
        c.Sphere(16, 18, 12.3f, Hex(0x2A2A30));
        c.Box(13, 3, 6, 5, 1.5f, Hex(0x707070));
        // flicker swings between 0.2 and 1.0 at two cycles per unit of t. That grows the fuse
        // glow's radius from 5.4 to 7 and the spark's from 1.7 to 2.5.
        const float flicker = 0.6f + 0.4f * std::sin(t * 6.2831f * 2);
        c.Glow(18, 3, 5 + 2 * flicker, Hex(0xFFB020, 0.9f));
        c.Circle(18, 3, 1.5f + flicker, Hex(0xFFF5C0));
        c.Text(L"!", 16, 23, 9, Hex(0xFF5030), true);
    });
    WriteFrames(ctx, "images/balls/ball_health/ball_health_%.4d", 1, 10, 32, 32, [](Canvas& c, float t) {
        // One pulse per unit of t, and the red glow fades fully out at its low point. The two
        // 16-by-5 bars cross at the centre, since 13.5 + 2.5 = 16.
        const float pulse = 0.5f + 0.5f * std::sin(t * 6.2831f);
        c.Glow(16, 16, 16, Hex(0xFF6080, 0.4f * pulse));
        c.Sphere(16, 16, 12.3f, Hex(0xF0F0F0));
        c.Box(13.5f, 8, 5, 16, 1, Hex(0xE02840));
        c.Box(8, 13.5f, 16, 5, 1, Hex(0xE02840));
    });
    WriteFrames(ctx, "images/effects/slow_effect/slow_ball_effect_%.4i", 1, 20, 40, 40, [](Canvas& c, float t) {
        for (int i = 0; i < 3; ++i) {
            // 2.0944 is 2π/3, so the three glows sit evenly on a radius-14 circle and go once
            // round it per unit of t.
            const float a = t * 6.2831f + i * 2.0944f;
            c.Glow(20 + std::cos(a) * 14, 20 + std::sin(a) * 14, 6, Hex(0x80C0FF, 0.8f));
        }
        c.Ring(20, 20, 15, 1.2f, Hex(0xA0D8FF, 0.5f));
    });
    Canvas tube(80, 90);
    PaintTube(tube);
    WritePicture(ctx, "images/tube", tube);
}

}  // namespace Qorlu
