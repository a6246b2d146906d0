// SPDX-License-Identifier: GPL-3.0-or-later
// The glass jars at the bottom of the field: a woven jar body, the liquid
// that rises with the share collected, the glass front, bubbles and the
// glow of a full jar.

#include "tools/assetgen/families.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

// Jar canvases are 80 by 100. The liquid picture uses the full width but only kLevelH rows.
constexpr int kW = 80, kH = 100;
constexpr int kLevelH = 68;  // the liquid picture, drawn 23 pixels below the jar top

// Anything that is not red, green or blue gets the yellow colour.
uint32_t ColourOf(const std::string& colour) {
    if (colour == "red") return 0xE0322B;
    if (colour == "green") return 0x3CB043;
    if (colour == "blue") return 0x2F6FE0;
    return 0xF2C31B;
}

// The smaller of the two distances joins body and neck into one shape. squash widens the body and
// flattens it by the same share: at 0.08 the half-sizes go from 34 by 34 to 36.7 by 31.3.
float JarDistance(float px, float py, float squash) {
    // A round-bellied jar with a neck at the top.
    const float body = BoxDistance(px, py, kW / 2.0f, 60, 34 * (1 + squash), 34 * (1 - squash), 22);
    const float neck = BoxDistance(px, py, kW / 2.0f, 22, 26, 14, 6);
    return std::min(body, neck);
}

void PaintJar(Canvas& c, const Rgba& colour, float squash, bool highlighted) {
    c.Fill(
        0, 0, kW, kH, [&](float px, float py) { return JarDistance(px, py, squash); },
        [&](float px, float py) {
            // The product of two sines makes a checker of light and dark about 7.9 pixels across
            // (2π/0.8). The darkening starts at y = 30 and reaches (100 - 30) / 90 ≈ 0.78 at the
            // bottom of the canvas.
            const float weave = 0.5f + 0.5f * std::sin(px * 0.8f) * std::sin(py * 0.8f);
            Rgba base = Mix(Hex(0x7A4A22), Hex(0xA8743E), weave);
            return Darken(base, Clamp01((py - 30) / 90));
        });
    // Coloured band and rim tell which balls belong here.
    c.Box(8 - squash * 20, 70, kW - 16 + squash * 40, 10, 4, colour);
    // The band above widens with the body: at squash 0.08 it starts at x = 6.4 and spans 67.2
    // pixels, still centred on 40. This rim stays fixed because the neck does not squash.
    c.Box(12, 6, kW - 24, 10, 5, Lighten(colour, 0.2f));
    // Adding 6 to the jar distance shrinks the shape by 6 pixels. This dark, half-transparent fill
    // therefore shades the inside and leaves a 6-pixel wall showing the weave.
    c.Fill(
        0, 0, kW, kH, [&](float px, float py) { return JarDistance(px, py, squash) + 6; },
        [](float, float) {
            return Rgba{0.08f, 0.05f, 0.03f, 0.55f};
        });
    if (highlighted) c.Glow(kW / 2.0f, 50, 55, Rgba{1, 1, 0.7f, 0.45f});
}

void PaintLevel(Canvas& c, const Rgba& colour, float t) {
    // The jar's inside below the neck; a wave runs across the top.
    c.Fill(
        0, 0, kW, kLevelH,
        [&](float px, float py) {
            // The surface is the line py = 3 + wave; the larger distance keeps only the part of
            // the rounded box below it. The wave is 1.5 pixels high and moves one full period per
            // unit of t.
            const float wave = std::sin(px * 0.15f + t * 6.2831f) * 1.5f;
            return std::max(BoxDistance(px, py, kW / 2.0f, 37, 28, 30, 18), 3 + wave - py);
        },
        [&](float, float py) {
            // Lighter at the top and darker towards y = kLevelH, always at 0.9 alpha.
            return WithAlpha(Mix(Lighten(colour, 0.35f), Darken(colour, 0.2f), py / kLevelH), 0.9f);
        });
}

void PaintGlass(Canvas& c, float t) {
    // A fixed vertical streak left of the centre. The glint at (58, 40) grows from radius 3 to 4.5
    // at t = 0.5 and is back at 3 by t = 1.
    c.Fill(
        0, 0, kW, kH, [&](float px, float py) { return BoxDistance(px, py, 22, 55, 4, 22, 4); },
        [](float, float) {
            return Rgba{1, 1, 1, 0.35f};
        });
    c.Circle(58, 40, 3 + 1.5f * std::sin(t * 3.14159f), Rgba{1, 1, 1, 0.5f});
}

}  // namespace

void PaintBaskets(const AssetContext& ctx) {
    for (const char* name : {"red", "green", "blue", "yellow"}) {
        const std::string colour = name;
        const Rgba tint = Hex(ColourOf(colour));
        const std::string base = "images/baskets/basket_" + colour;
        Canvas over(kW, kH), levelOver(kW, kLevelH), glassOver(kW, kH);
        // The still pictures use an unsquashed, highlighted jar and a level lightened by 0.2. The
        // collect frames below use the plain tint and no highlight.
        PaintJar(over, tint, 0, true);
        PaintLevel(levelOver, Lighten(tint, 0.2f), 0);
        PaintGlass(glassOver, 0);
        WritePicture(ctx, base + "_over", over);
        WritePicture(ctx, base + "_level_over", levelOver);
        WritePicture(ctx, base + "_glass_over", glassOver);
        // The jar squashes and springs back as a ball drops in.
        auto squash = [](float t) { return 0.08f * std::sin(t * 3.14159f * 3) * (1 - t); };
        WriteFrames(ctx, base + "_collect/basket_" + colour + "_collect_%.4i", 1, 20, kW, kH,
                    [&](Canvas& c, float t) { PaintJar(c, tint, squash(t), false); });
        WriteFrames(ctx, base + "_level_collect/basket_" + colour + "_level_collect_%.4i", 1, 20, kW, kLevelH,
                    [&](Canvas& c, float t) { PaintLevel(c, tint, t); });
        WriteFrames(ctx, base + "_glass_collect/basket_" + colour + "_glass_collect_%.4i", 1, 20, kW, kH,
                    [&](Canvas& c, float t) { PaintGlass(c, t); });
    }
    WriteFrames(ctx, "images/baskets/basket_bubbles/basket_bubbles_%.4i", 1, 30, kW, kLevelH, [](Canvas& c, float t) {
        // The generator is seeded anew in every frame, so each bubble draws the same x, speed,
        // size and offset each time and only t moves it. The order of the draws must stay as it
        // is.
        AssetRandom random(77);
        for (int i = 0; i < 9; ++i) {
            const float x = random.Range(18, kW - 18), speed = random.Range(0.6f, 1.0f),
                        size = random.Range(1.5f, 3.5f);
            // y runs from the bottom (68) up to 6, then wraps back to the bottom. A fraction of
            // 0.5 puts a bubble at 68 - 31 = 37.
            const float y = kLevelH - std::fmod((t + random.Unit()) * speed, 1.0f) * (kLevelH - 6);
            c.Ring(x, y, size, 0.9f, Rgba{1, 1, 1, 0.5f});
        }
    });
    WriteFrames(ctx, "images/baskets/basket_complete/basket_complete_%.4i", 1, 50, kW, kH, [](Canvas& c, float t) {
        // Two pulses per unit of t, with the glow radius between 44 and 50. Four stars a quarter
        // turn apart travel once round an ellipse 30 by 36 pixels about the jar centre.
        const float pulse = 0.5f + 0.5f * std::sin(t * 6.2831f * 2);
        c.Glow(kW / 2.0f, 50, 44 + 6 * pulse, Rgba{1, 0.95f, 0.6f, 0.5f + 0.3f * pulse}, false);
        for (int i = 0; i < 4; ++i) {
            const float a = t * 6.2831f + i * 1.5708f;
            c.Star(kW / 2.0f + std::cos(a) * 30, 50 + std::sin(a) * 36, 5, 1.5f, 4, a, Rgba{1, 1, 0.85f, 0.9f});
        }
    });
}

}  // namespace Qorlu
