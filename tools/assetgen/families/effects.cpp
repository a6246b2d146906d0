// SPDX-License-Identifier: GPL-3.0-or-later
// Explosions, waves, fog, life and coin counters, freeze effects, the
// floating words and the textures of the particle systems.

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

// The tests run in order and the first match wins. For example, "red_smoke" matches red and
// "ice_fog" matches the ice test before the fog test, so it comes out blue rather than lilac. Any
// name that matches nothing gets a pale cream.
Rgba ParticleColour(const std::string& name) {
    if (name.find("red") != std::string::npos || name == "fire") return Hex(0xFF6A30);
    if (name.find("green") != std::string::npos) return Hex(0x70E060);
    if (name.find("blue") != std::string::npos || name.find("ice") != std::string::npos) return Hex(0x80C8FF);
    if (name.find("yellow") != std::string::npos || name.find("bonus") != std::string::npos) return Hex(0xFFD84A);
    if (name.find("fog") != std::string::npos) return Hex(0xB8B0D0);
    if (name.find("frozen") != std::string::npos) return Hex(0xC8F0FF);
    return Hex(0xFFF0C0);
}

// A splinter of stone and ice knocked off by the hammer: an uneven chip
// with a lit face and a shaded one, drawn normally so it reads over ice.
void PaintChip(Canvas& c) {
    // The corners run clockwise on screen (y grows downwards), so for this convex chip every edge
    // term is negative inside.
    const float corners[][2] = {{6, 12}, {15, 4}, {27, 9}, {25, 22}, {14, 28}, {5, 21}};
    const auto inside = [&](float px, float py) {
        float d = -1e9f;
        for (size_t i = 0; i < std::size(corners); ++i) {
            const auto& a = corners[i];
            const auto& b = corners[(i + 1) % std::size(corners)];
            const float ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
            // For each edge, the perpendicular distance is signed by the cross product. The
            // maximum over all edges is negative only inside the chip. At the centre (16, 16), the
            // first edge alone gives -116 / 12.04 ≈ -9.6.
            d = std::max(d, ((px - a[0]) * ey - (py - a[1]) * ex) / len);
        }
        return d;
    };
    c.Fill(0, 0, 32, 32, inside, [](float px, float py) {
        // The shading brightens towards the top-left corner. At (0, 0) the value is clamped from
        // 1.3 to 1, giving white. At (32, 32) it is -0.7, clamped to 0, giving grey.
        const float lit = Clamp01((32 - px - py) / 32 + 0.3f);
        return Mix(Hex(0xB8B0A0), Hex(0xFFFFFF), lit);
    });
    // These two creases run from the top corner (15, 4) through (16, 17) to the corner (25, 22),
    // splitting the chip into a lit face and a shaded face.
    c.Line(15, 4, 16, 17, 1.2f, Hex(0x8A8070, 0.7f));
    c.Line(16, 17, 25, 22, 1.2f, Hex(0x8A8070, 0.7f));
    c.Outline(Hex(0x5A5040, 0.8f), 1.0f);
}

void PaintParticle(Canvas& c, const std::string& name) {
    const Rgba colour = ParticleColour(name);
    // The branches are tested in order. The exact name "collect_in_wrong_basket" has to come
    // before the general "collect_in_" prefix test, or it would get the glint instead of the grey
    // cloud.
    if (name == "hammer_spell_explosion") {
        PaintChip(c);
    } else if (name == "collect_in_wrong_basket") {
        PaintCloud(c, 0.3f, Hex(0x8A8078), 16, 0.9f);
    } else if (name.rfind("collect_in_", 0) == 0) {
        // A four-pointed glint: sparks leaping out of the basket.
        c.Glow(16, 16, 15, WithAlpha(Lighten(colour, 0.3f), 0.8f), false);
        c.Star(16, 16, 15, 2.5f, 4, 0, Lighten(colour, 0.75f));
        c.Glow(16, 16, 5, Rgba{1, 1, 1, 1}, false);
    } else if (name.find("fog") != std::string::npos || name == "red_smoke") {
        PaintCloud(c, 0.3f, colour, 16, 0.9f);
    } else if (name.find("bonus") != std::string::npos || name.find("spell") != std::string::npos ||
               name == "win_images") {
        c.Glow(16, 16, 14, WithAlpha(colour, 0.7f), false);
        c.Star(16, 16, 10, 3, 4, 0, Lighten(colour, 0.6f));
    } else {
        c.Glow(16, 16, 15, colour, false);
        c.Glow(16, 16, 6, Rgba{1, 1, 1, 0.8f}, false);
    }
}

}  // namespace

void PaintEffectWords(const AssetContext& ctx) {
    Canvas death(160, 40);
    // String 90 is placed at x = 80, half of the 160 px canvas. The next text uses x = 180, half
    // of 360. Each word's size comes from FittingSize with the canvas and the given numbers.
    death.Text(ctx.Text(90), 80, 30, FittingSize(death, ctx.Text(90), 22, 150), Hex(0xFF5040), true, true,
               Hex(0x3A0000), 2);
    WritePicture(ctx, "images/effects/wow_text/death_text", death);
    Canvas special(360, 50);
    special.Text(ctx.Text(1649), 180, 36, FittingSize(special, ctx.Text(1649), 24, 340), Hex(0xFFE060), true, true,
                 Hex(0x5A2A00), 2);
    WritePicture(ctx, "images/effects/wow_text/get_special_spell_text", special);
}

void PaintEffects(const AssetContext& ctx) {
    const std::pair<const char*, uint32_t> colours[] = {
        {"red", 0xFF4A3A}, {"green", 0x50E050}, {"blue", 0x4A90FF}, {"yellow", 0xFFD030}};
    // The four coloured explosions differ only in tint. They share the frame range, the canvas
    // size and the other PaintBurst arguments.
    for (const auto& [name, rgb] : colours) {
        const std::string n = name;
        const Rgba tint = Hex(rgb);
        WriteFrames(ctx, "images/effects/exp_" + n + "/exp_" + n + "_%.4d", 0, 30, 96, 96,
                    [&](Canvas& c, float t) { PaintBurst(c, t, tint, 12, 5); });
    }
    WriteFrames(ctx, "images/effects/explosion_small/exp_small_%.4d", 0, 15, 64, 64,
                [](Canvas& c, float t) { PaintBurst(c, t, Hex(0xFFA040), 9, 6); });
    WriteFrames(ctx, "images/effects/explosion_health/exp_health_%.4d", 0, 15, 64, 64,
                [](Canvas& c, float t) { PaintBurst(c, t, Hex(0xFF80A0), 9, 7); });
    WriteFrames(ctx, "images/effects/freeze_explosion/freeze_exp_%.4d", 0, 15, 100, 100, [](Canvas& c, float t) {
        PaintBurst(c, t, Hex(0xB0E8FF), 10, 8);
        // The last frame is the ice left behind on the field.
        c.Fill(
            30, 60, 70, 90, [&](float px, float py) { return BoxDistance(px, py, 50, 78, 22 * t, 10 * t, 4); },
            [](float, float) {
                return Rgba{0.8f, 0.95f, 1, 0.8f};
            });
    });
    WriteFrames(ctx, "images/effects/ball_ice_explosion/ball_ice_explosion_%.4d", 0, 15, 80, 80,
                [](Canvas& c, float t) { PaintBurst(c, t, Hex(0xB0E8FF), 10, 9); });
    WriteFrames(ctx, "images/effects/ball_fog_explosion/ball_fog_explosion_%.4d", 0, 15, 80, 80,
                [](Canvas& c, float t) { PaintCloud(c, t, Hex(0xB0A8C8), 10, 1 - t); });
    WriteFrames(ctx, "images/effects/ball_ice_radial_wave/ball_ice_radial_wave_%.4d", 1, 30, 200, 200,
                [](Canvas& c, float t) { PaintWave(c, t, Hex(0xA8E4FF), 11); });
    WriteFrames(ctx, "images/effects/ball_fog_radial_wave/ball_fog_radial_wave_%.4d", 1, 30, 200, 200,
                [](Canvas& c, float t) { PaintWave(c, t, Hex(0xB8B0D0), 12); });
    WriteFrames(ctx, "images/effects/hammer_radial_wave/hammer_radial_wave_%.4d", 1, 50, 240, 240,
                [](Canvas& c, float t) { PaintWave(c, t, Hex(0xE8F8FF), 13); });
    WriteFrames(ctx, "images/effects/ball_fog/ball_fog_%.4d", 1, 30, 160, 160,
                [](Canvas& c, float t) { PaintCloud(c, t, Hex(0xC8C0DC), 14); });
    WriteFrames(ctx, "images/effects/inc_life/inc_life_%.4i", 1, 30, 64, 40, [](Canvas& c, float t) {
        // The glow widens from 20 to 30 and fades out.
        c.Glow(32, 20, 20 + 10 * t, Hex(0x80FF80, 1 - t));
        // The "+1" rises 10 px. Its alpha is 1 - t², so it stays bright longer than a linear fade:
        // at t = 0.5 the alpha is still 0.75.
        c.Text(L"+1", 32, 28 - 10 * t, 14, Hex(0xC0FFC0, 1 - t * t), true, true, Hex(0x104010, 1 - t * t), 1);
    });
    WriteFrames(ctx, "images/effects/dec_life/dec_life_%.4i", 1, 50, 64, 40, [](Canvas& c, float t) {
        // The glow shrinks from 28 to 4 and fades linearly, while the "-1" sinks 8 px.
        c.Glow(32, 20, 24 * (1 - t) + 4, Hex(0xFF4040, 1 - t));
        c.Text(L"-1", 32, 28 + 8 * t, 14, Hex(0xFFB0B0, 1 - t), true, true, Hex(0x400000, 1 - t), 1);
    });
    WriteFrames(ctx, "images/effects/inc_coin/inc_coin_%.4i", 1, 30, 64, 40, [](Canvas& c, float t) {
        // The coin rises 8 px and fades. The 5-point star starts at -1.57 radians, which puts one
        // point straight up.
        c.Sphere(32, 20 - 8 * t, 9, Hex(0xE8B030, 1 - t));
        c.Star(32, 20 - 8 * t, 5, 2, 5, -1.57f, Hex(0xFFF3B0, 1 - t));
    });
    WriteFrames(ctx, "images/effects/freeze/freeze_%.4i", 1, 30, 100, 100, [](Canvas& c, float t) {
        c.Fill(
            0, 0, 100, 100,
            [&](float px, float py) {
                // The rounded square's half-size grows from 16 px at t = 0 to 40 px at t = 1. It
                // is centred 5 px below the middle.
                return BoxDistance(px, py, 50, 55, 40 * (0.4f + 0.6f * t), 40 * (0.4f + 0.6f * t), 12);
            },
            [](float px, float py) {
                return Rgba{0.75f, 0.92f, 1, 0.35f + 0.2f * Fbm(px * 0.1f, py * 0.1f, 3)};
            });
    });
    WriteFrames(ctx, "images/effects/freeze_damage/freeze_damage_%.2d", 0, 3, 100, 100, [](Canvas& c, float t) {
        // The generator is reseeded with 19 in every frame, so later frames redraw the earlier
        // cracks and add more. The count is 2 + t × 8, truncated: 2 cracks at t = 0 and 10 at t =
        // 1.
        AssetRandom random(19);
        const int cracks = 2 + static_cast<int>(t * 8);
        for (int i = 0; i < cracks; ++i) {
            float x = random.Range(25, 75), y = random.Range(25, 85);
            // Each crack is four chained segments, and each step moves up to 10 px in x and y.
            for (int s = 0; s < 4; ++s) {
                const float nx = x + random.Range(-10, 10), ny = y + random.Range(-10, 10);
                c.Line(x, y, nx, ny, 1.2f, Rgba{1, 1, 1, 0.9f});
                x = nx, y = ny;
            }
        }
    });
    WriteFrames(ctx, "images/effects/health_effect/health_effect_%.4i", 1, 25, 60, 60,
                [](Canvas& c, float t) { PaintSparkle(c, t, Hex(0xFF80A0), 15); });
    PaintEffectWords(ctx);

    // Particle textures: small sprites that their systems tint, so they
    // stay light.
    for (const ManifestEntry& entry : Manifest()) {
        const std::string prefix = "images/particles/";
        // Only image entries whose path starts with "images/particles/" are painted here.
        if (entry.kind != ResourceKind::Image || entry.path.rfind(prefix, 0) != 0) continue;
        Canvas c(32, 32);
        // The sprite style is chosen from the rest of the path. For example,
        // "images/particles/red_smoke" becomes "red_smoke".
        PaintParticle(c, entry.path.substr(prefix.size()));
        WritePicture(ctx, entry.path, c);
    }
}

}  // namespace Qorlu
