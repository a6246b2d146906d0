#include "tools/assetgen/paint/effects_kit.h"

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

namespace {
constexpr float kTau = 6.2831853f;
}

void PaintBurst(Canvas& c, float t, const Rgba& colour, int sparks, uint32_t seed) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy);
    const float flash = 1 - SmoothStep(0.0f, 0.45f, t);
    if (flash > 0) c.Glow(cx, cy, reach * (0.35f + 0.5f * t), WithAlpha(Lighten(colour, 0.5f), flash));
    AssetRandom random(seed);
    for (int i = 0; i < sparks; ++i) {
        const float angle = kTau * i / sparks + random.Range(-0.2f, 0.2f);
        const float speed = random.Range(0.55f, 0.95f);
        const float distance = reach * speed * (1 - (1 - t) * (1 - t));
        const float size = reach * 0.12f * (1 - t) + 0.8f;
        const float x = cx + std::cos(angle) * distance, y = cy + std::sin(angle) * distance;
        c.Glow(x, y, size * 2.2f, WithAlpha(colour, 1 - t));
        c.Circle(x, y, size * 0.6f, WithAlpha(Lighten(colour, 0.6f), 1 - t));
    }
}

void PaintWave(Canvas& c, float t, const Rgba& colour, uint32_t seed) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy) - 2;
    const float r = reach * (0.1f + 0.9f * std::sqrt(t));
    const float fade = 1 - t;
    c.Fill(0, 0, c.Width(), c.Height(), [&](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
           [&](float x, float y) {
               const float d = std::hypot(x - cx, y - cy) / std::max(r, 1.0f);
               const float n = ValueNoise(std::atan2(y - cy, x - cx) * 6, t * 3, seed);
               const float edge = SmoothStep(0.55f, 1.0f, d) * (0.7f + 0.3f * n);
               return WithAlpha(Lighten(colour, 0.3f * edge), edge * fade * colour.a);
           });
}

void PaintCloud(Canvas& c, float t, const Rgba& colour, uint32_t seed, float opacity) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, reach = std::min(cx, cy);
    c.FillAll([&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / reach;
        const float swirl = Fbm(x / reach * 2 + std::cos(t * kTau) * 0.6f, y / reach * 2 + std::sin(t * kTau) * 0.6f, seed);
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
        const float phase = std::fmod(t + random.Unit(), 1.0f);
        const float size = reach * 0.3f * std::sin(phase * 3.14159f);
        if (size > 0.5f)
            c.Star(cx + std::cos(angle) * distance, cy + std::sin(angle) * distance, size, size * 0.25f, 4, t * 2,
                   WithAlpha(Lighten(colour, 0.5f), 0.9f));
    }
    c.Glow(cx, cy, reach * 0.6f, WithAlpha(colour, 0.5f + 0.3f * std::sin(t * kTau)));
}

}  // namespace Qorlu
