// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/paint/effects_kit.h"

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

namespace {
// Paints four animated effects onto a Canvas, each a pure function of the phase t in 0..1, centred
// on the canvas and scaled by its smaller half-size. They draw over whatever the canvas already
// holds. The burst and sparkle build a fresh AssetRandom from seed on every call, and the shapes
// come from the distance functions and Fbm/ValueNoise noise of the canvas toolkit.
constexpr float kTau = 6.2831853f;
}

// Two layers: a noise-edged fireball, then one streak, glow and dot per spark. The fireball radius
// grows from 0.35 to 0.9 of reach as swell goes 0 to 1 by t = 0.2.
void PaintBurst(Canvas& c, float t, const Rgba& colour, int sparks, uint32_t seed) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy) - 1;
    // A fireball that swells to most of the frame within the first fifth,
    // then cools and thins; its white-hot core burns out first.
    const float swell = SmoothStep(0.0f, 0.2f, t);
    const float fade = 1 - SmoothStep(0.15f, 0.75f, t);
    // fade reaches 0 at t = 0.75, so from then on only the sparks are painted.
    if (fade > 0) {
        const float r = reach * (0.35f + 0.55f * swell);
        // Ragged tongues of flame rather than a clean disc.
        const auto edge = [&](float x, float y) {
            // The noise shifts the edge by at most 0.175 r either way, which the 1.2 r fill box
            // below still contains.
            return CircleDistance(x, y, cx, cy, r) +
                   r * 0.35f * (Fbm(x * 0.06f, y * 0.06f + t * 2, seed + 70, 3) - 0.5f);
        };
        c.Fill(cx - r * 1.2f, cy - r * 1.2f, cx + r * 1.2f, cy + r * 1.2f, edge, [&](float x, float y) {
            const float d = Clamp01(std::hypot(x - cx, y - cy) / r);
            const float n = Fbm(x * 0.09f + t * 3, y * 0.09f, seed + 50, 3);
            // At the centre at t = 0, heat is 1.3 before clamping, so the core starts white-hot.
            // Its falling (1.3 - t) factor cools the core first.
            const float heat = Clamp01((1 - d) * (1.3f - t) + 0.35f * (n - 0.5f));
            // Above 0.6 heat blends the lightened colour towards near-white; below it, darkened to
            // lightened colour.
            const Rgba flame = heat > 0.6f ? Mix(Lighten(colour, 0.5f), Rgba{1, 1, 0.9f, 1}, (heat - 0.6f) / 0.4f)
                                           : Mix(Darken(colour, 0.25f), Lighten(colour, 0.5f), heat / 0.6f);
            return WithAlpha(flame, fade * SmoothStep(0.0f, 0.55f, 1 - d) * (0.7f + 0.3f * n));
        });
    }
    AssetRandom random(seed);
    const float sparkFade = 1 - SmoothStep(0.4f, 1.0f, t);
    for (int i = 0; i < sparks; ++i) {
        const float angle = kTau * i / sparks + random.Range(-0.2f, 0.2f);
        const float speed = random.Range(0.6f, 0.95f);
        // Cubic ease-out: at t = 0.5 a spark has covered 1 - 0.125 = 0.875 of its full reach times
        // speed.
        const float distance = reach * speed * (1 - (1 - t) * (1 - t) * (1 - t));
        const float tail = reach * 0.28f * (1 - t);
        // The +0.8 keeps every spark visible at t = 1, when the scaled part shrinks to 0.4 of its
        // start.
        const float size = reach * 0.07f * (1 - 0.6f * t) + 0.8f;
        const float dx = std::cos(angle), dy = std::sin(angle);
        const float x = cx + dx * distance, y = cy + dy * distance;
        // A streak behind each spark shows which way it flies.
        c.Fill(
            std::min(x, x - dx * tail) - size, std::min(y, y - dy * tail) - size, std::max(x, x - dx * tail) + size,
            std::max(y, y - dy * tail) + size,
            [&](float px, float py) {
                return SegmentDistance(px, py, x - dx * tail, y - dy * tail, x, y, size * 0.5f);
            },
            [&](float px, float py) {
                // along is 0 at the spark and 1 at the streak's far end. max(tail, 1) avoids
                // dividing by zero at t = 1, where tail is 0.
                const float along = Clamp01(((px - x) * -dx + (py - y) * -dy) / std::max(tail, 1.0f));
                return WithAlpha(colour, sparkFade * (1 - along));
            },
            true);
        c.Glow(x, y, size * 2.5f, WithAlpha(colour, sparkFade));
        c.Circle(x, y, size * 0.7f, WithAlpha(Lighten(colour, 0.7f), sparkFade));
    }
}

void PaintWave(Canvas& c, float t, const Rgba& colour, uint32_t seed) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy) - 2;
    // The square root makes the ring rush out early: at t = 0.25 it already spans 0.55 of reach.
    const float r = reach * (0.1f + 0.9f * std::sqrt(t));
    const float fade = 1 - t;
    c.Fill(
        0, 0, c.Width(), c.Height(), [&](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
        [&](float x, float y) {
            const float d = std::hypot(x - cx, y - cy) / std::max(r, 1.0f);
            // Noise indexed by angle times six makes the brightness vary around the rim.
            const float n = ValueNoise(std::atan2(y - cy, x - cx) * 6, t * 3, seed);
            // Points inside 0.55 of the radius get zero alpha, leaving a ring rather than a disc.
            const float edge = SmoothStep(0.55f, 1.0f, d) * (0.7f + 0.3f * n);
            return WithAlpha(Lighten(colour, 0.3f * edge), edge * fade * colour.a);
        });
}

void PaintCloud(Canvas& c, float t, const Rgba& colour, uint32_t seed, float opacity) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy);
    c.FillAll([&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / reach;
        // The noise offset travels once around a circle as t goes 0 to 1, so the last frame meets
        // the first.
        const float swirl =
            Fbm(x / reach * 2 + std::cos(t * kTau) * 0.6f, y / reach * 2 + std::sin(t * kTau) * 0.6f, seed);
        // Alpha is full within 0.375 of reach and falls to 0 at reach.
        const float a = Clamp01((1 - d) * 1.6f) * SmoothStep(0.35f, 0.75f, swirl);
        return WithAlpha(Lighten(colour, swirl * 0.3f), a * opacity);
    });
}

void PaintSparkle(Canvas& c, float t, const Rgba& colour, uint32_t seed) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy);
    AssetRandom random(seed);
    for (int i = 0; i < 6; ++i) {
        const float angle = random.Range(0, kTau) + t * kTau * 0.25f;
        const float distance = reach * random.Range(0.1f, 0.7f);
        // Each star has its own phase offset; its size follows half a sine wave, and stars under
        // half a pixel are skipped.
        const float phase = std::fmod(t + random.Unit(), 1.0f);
        const float size = reach * 0.3f * std::sin(phase * 3.14159f);
        if (size > 0.5f)
            c.Star(cx + std::cos(angle) * distance, cy + std::sin(angle) * distance, size, size * 0.25f, 4, t * 2,
                   WithAlpha(Lighten(colour, 0.5f), 0.9f));
    }
    // The glow's alpha pulses between 0.2 and 0.8 once per cycle.
    c.Glow(cx, cy, reach * 0.6f, WithAlpha(colour, 0.5f + 0.3f * std::sin(t * kTau)));
}

}  // namespace Qorlu
