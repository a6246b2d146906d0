// SPDX-License-Identifier: GPL-3.0-or-later
// The story pictures: the Seven Isles at peace, the stormy night of the
// monsters, the enchantress asking for help, and the two pictures of the
// end; each is a sky, a far layer that creeps sideways and wraps, and a
// foreground. Also the story frame, the waterfall, the curtain and the
// enchantress of the tutorial dialogs.

#include <tuple>

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

constexpr float kTau = 6.2831853f;
constexpr int kWidth = 682, kHeight = 300;
const std::string kStory = "images/mainmenu/story_menuparts/";

// Noise that wraps around the picture's width, for the layer the story
// scrolls round and round.
float WrappingFbm(float x, float y, float scale, uint32_t seed) {
    const float t = x / kWidth;
    return Fbm(x * scale, y * scale, seed) * (1 - t) + Fbm((x - kWidth) * scale, y * scale, seed) * t;
}

struct SkyLook {
    uint32_t top, bottom;
    uint32_t cloud;
    float cloudAmount;
};

void PaintSky(Canvas& c, const SkyLook& look, uint32_t seed) {
    c.FillAll([&](float x, float y) {
        const Rgba sky = Mix(Hex(look.top), Hex(look.bottom), SmoothStep(0, kHeight * 0.75f, y));
        const float n = Fbm(x * 0.008f, y * 0.02f, seed);
        const float cloud = SmoothStep(1 - look.cloudAmount, 1.05f - look.cloudAmount * 0.5f, n) * (1 - y / kHeight);
        return Mix(sky, Lighten(Hex(look.cloud), 0.2f * n), cloud);
    });
}

// A far shore on the sea: a line of hills and, below the horizon, water
// with glints; wraps around the width.
void PaintFarSea(Canvas& c, float horizon, uint32_t hills, uint32_t sea, uint32_t seed) {
    c.Fill(
        0, 0, kWidth, kHeight, [&](float px, float py) { return horizon - 40 * WrappingFbm(px, 0, 0.012f, seed) - py; },
        [&](float px, float py) {
            return Mix(Hex(hills), Lighten(Hex(hills), 0.25f), WrappingFbm(px, py, 0.05f, seed + 1));
        });
    c.Fill(
        0, horizon, kWidth, kHeight, [&](float, float py) { return horizon - py; },
        [&](float px, float py) {
            const float depth = SmoothStep(horizon, kHeight, py);
            const float glint = SmoothStep(0.62f, 0.75f, WrappingFbm(px, py * 4, 0.04f, seed + 2));
            return Mix(Mix(Lighten(Hex(sea), 0.25f), Hex(sea), depth), Hex(0xFFFFFF, 1), glint * 0.5f);
        });
}

// Ground along the bottom of the foreground, its top edge rolling. From
// shoreFrom on it runs down into the sea over a sandy beach, so that a
// foreground gliding sideways ends in a shore, not a cut.
void PaintGround(Canvas& c, float top, uint32_t grass, uint32_t seed, float shoreFrom = kWidth) {
    const auto surface = [=](float px) {
        return top - 18 * Fbm(px * 0.01f, 0, seed) + std::max(0.0f, px - shoreFrom) * 0.7f;
    };
    c.Fill(
        0, top - 30, kWidth, kHeight, [&](float px, float py) { return surface(px) - py; },
        [&](float px, float py) {
            const float n = Fbm(px * 0.06f, py * 0.06f, seed + 1);
            const Rgba land =
                Darken(Mix(Hex(grass), Lighten(Hex(grass), 0.3f), n), SmoothStep(top, kHeight, py) * 0.35f);
            const float beach =
                SmoothStep(shoreFrom - 40, shoreFrom + 20, px) * SmoothStep(surface(px) + 14, surface(px), py);
            return Mix(land, Mix(Hex(0xE8D49A), Hex(0xF4E6B8), n), beach);
        });
}

void PaintHut(Canvas& c, float x, float ground, float scale) {
    const float s = scale;
    c.Box(x - 26 * s, ground - 40 * s, 52 * s, 40 * s, 2, Hex(0xB08050));
    for (int plank = 1; plank < 5; ++plank)
        c.Line(x - 26 * s + plank * 10.4f * s, ground - 40 * s, x - 26 * s + plank * 10.4f * s, ground, 1,
               Hex(0x8A6038));
    c.Box(x - 7 * s, ground - 24 * s, 14 * s, 24 * s, 6 * s, Hex(0x5A3A1A));
    c.Fill(
        x - 40 * s, ground - 80 * s, x + 40 * s, ground - 34 * s,
        [&](float px, float py) {
            return std::max(py - (ground - 34 * s), (std::fabs(px - x) * 46 - 38 * (py - (ground - 80 * s))) / 60);
        },
        [&](float px, float py) {
            const float straw = 0.5f + 0.5f * std::sin((px - x) * 0.6f + py * 0.2f);
            return Mix(Hex(0xC8A050), Hex(0xE8C870), straw);
        });
}

// A monster of the storm: a dark shape with horns and glowing eyes.
void PaintMonster(Canvas& c, float x, float ground, float size, uint32_t seed) {
    AssetRandom random(seed);
    const float body = size * random.Range(0.8f, 1.1f);
    const float hornSpread = random.Range(0.3f, 0.7f);
    const Rgba shade = Hex(0x1A1030);
    c.Fill(
        x - body * 1.3f, ground - body * 2.4f, x + body * 1.3f, ground + 2,
        [&](float px, float py) {
            const float blob = std::hypot((px - x) / 1.1f, py - (ground - body)) - body;
            const float hornL = SegmentDistance(px, py, x - body * hornSpread, ground - body * 1.6f, x - body * 1.1f,
                                                ground - body * 2.3f, body * 0.12f);
            const float hornR = SegmentDistance(px, py, x + body * hornSpread, ground - body * 1.6f, x + body * 1.1f,
                                                ground - body * 2.3f, body * 0.12f);
            return std::max(std::min({blob, hornL, hornR}), py - ground);
        },
        [&](float, float) { return shade; });
    for (float side : {-1.0f, 1.0f}) {
        const float ex = x + side * body * 0.35f, ey = ground - body * 1.2f;
        c.Glow(ex, ey, body * 0.35f, Hex(0xFFE040, 0.8f));
        c.Circle(ex, ey, body * 0.1f + 0.8f, Hex(0xFFFFA0));
    }
}

void PaintMagicBall(Canvas& c, float x, float y, float r, uint32_t rgb) {
    c.Glow(x, y, r * 3, Hex(rgb, 0.8f));
    c.Sphere(x, y, r, Hex(rgb));
}

constexpr uint32_t kBallColours[] = {0xE0322B, 0x36B43C, 0x2F6FE0, 0xF2C230};

void WriteLayer(const AssetContext& ctx, int picture, int layer, Canvas& c) {
    WritePicture(ctx, kStory + FormatFrame("stoty_pic_%.2i", picture) + FormatFrame("_layer_%.2i", layer), c);
}

// Picture 1: the isles at peace. The foreground glides left while the
// waterfall, drawn by the story over its left edge, pours off the cliff.
void PaintPeace(const AssetContext& ctx) {
    Canvas sky(kWidth, kHeight), far(kWidth, kHeight), near(kWidth, kHeight);
    PaintSky(sky, {0x3A9AE8, 0xD8F4FF, 0xFFFFFF, 0.35f}, 1301);
    sky.Glow(540, 60, 70, Hex(0xFFF4C0, 0.9f), false);
    sky.Circle(540, 60, 22, Hex(0xFFF8D8));
    PaintFarSea(far, 170, 0x5AA86A, 0x2A88C8, 1302);
    PaintGround(near, 262, 0x4EAE3A, 1303, 500);
    // The cliff the waterfall (x 0..60, from y 116) pours from, and its pool.
    near.Fill(
        0, 100, 90, 280, [](float px, float py) { return std::max(px - 70 - 10 * Fbm(0, py * 0.05f, 1304), 112 - py); },
        [](float px, float py) { return Mix(Hex(0x6A6A60), Hex(0x9A9A88), Fbm(px * 0.08f, py * 0.08f, 1305)); });
    near.Box(0, 104, 76, 12, 6, Hex(0x4EAE3A));
    near.Fill(
        0, 262, 110, 290, [](float px, float py) { return std::hypot((px - 30) / 2.6f, py - 276) - 12; },
        [](float, float) { return Hex(0x6AC8F0); });
    for (const auto& [x, height, lean] :
         {std::tuple{150.0f, 120.0f, 18.0f}, std::tuple{210.0f, 95.0f, -14.0f}, std::tuple{470.0f, 110.0f, 20.0f}})
        PaintPalm(near, x, 268, height, lean);
    PaintEnchantress(near, 380, 285, 1.0f, true);
    for (int i = 0; i < 4; ++i) PaintMagicBall(near, 260 + i * 26.0f, 272 - (i % 2) * 6.0f, 7, kBallColours[i]);
    WriteLayer(ctx, 1, 1, sky);
    WriteLayer(ctx, 1, 2, far);
    WriteLayer(ctx, 1, 3, near);
}

// Picture 2: the stormy night the monsters came out of the deep.
void PaintStorm(const AssetContext& ctx) {
    Canvas sky(kWidth, kHeight), far(kWidth, kHeight), near(kWidth, kHeight);
    PaintSky(sky, {0x10142A, 0x3A3A5A, 0x5A5A78, 0.6f}, 1311);
    float x = 470, y = 0;
    for (int step = 0; step < 7; ++step) {  // a fork of lightning
        const float nx = x + (step % 2 ? 14.0f : -10.0f), ny = y + 20;
        sky.Glow(nx, ny, 16, Hex(0xC0D0FF, 0.4f));
        sky.Line(x, y, nx, ny, 2.5f, Hex(0xF0F4FF));
        x = nx, y = ny;
    }
    PaintFarSea(far, 175, 0x1A2A3A, 0x1A3050, 1312);
    PaintGround(near, 270, 0x1E3A28, 1313);
    AssetRandom random(1314);
    for (int monster = 0; monster < 7; ++monster)
        PaintMonster(near, 70 + monster * 90.0f + random.Range(-10, 10), 272, 24 + random.Range(0, 10), 1320 + monster);
    for (int i = 0; i < 6; ++i)
        PaintMagicBall(near, random.Range(30, 650), random.Range(40, 200), 5, kBallColours[i % 4]);
    WriteLayer(ctx, 2, 1, sky);
    WriteLayer(ctx, 2, 2, far);
    WriteLayer(ctx, 2, 3, near);
}

// Picture 3: Mirela in her village at dusk, asking for a helper; the
// curtain opens over its right half.
void PaintCall(const AssetContext& ctx) {
    Canvas sky(kWidth, kHeight), far(kWidth, kHeight), near(kWidth, kHeight);
    PaintSky(sky, {0x5A4A9A, 0xF8C890, 0xFFE0C0, 0.4f}, 1331);
    PaintFarSea(far, 180, 0x4A7A5A, 0x3A6AA0, 1332);
    PaintGround(near, 265, 0x5A9A3A, 1333);
    PaintHut(near, 110, 272, 1.1f);
    PaintHut(near, 560, 270, 0.9f);
    PaintPalm(near, 640, 272, 100, -16);
    PaintEnchantress(near, 250, 288, 1.05f, false);
    WriteLayer(ctx, 3, 1, sky);
    WriteLayer(ctx, 3, 2, far);
    WriteLayer(ctx, 3, 3, near);
}

// Picture 4: the last monster flies off into the sunset; the balls glow.
void PaintFarewell(const AssetContext& ctx) {
    Canvas sky(kWidth, kHeight), far(kWidth, kHeight), near(kWidth, kHeight);
    PaintSky(sky, {0x6A4A9A, 0xFFB060, 0xFFD0A0, 0.4f}, 1341);
    sky.Glow(340, 180, 120, Hex(0xFFE080, 0.8f), false);
    sky.Circle(340, 180, 34, Hex(0xFFD060));
    PaintFarSea(far, 185, 0x6A5A7A, 0xC07050, 1342);
    PaintMonster(far, 520, 70, 9, 1343);  // small and far away
    PaintGround(near, 268, 0xD8C080, 1344);
    for (int i = 0; i < 8; ++i) PaintMagicBall(near, 80 + i * 70.0f, 272 + (i % 3) * 6.0f, 8, kBallColours[i % 4]);
    PaintPalm(near, 40, 272, 120, 20);
    PaintPalm(near, 640, 272, 105, -18);
    WriteLayer(ctx, 4, 1, sky);
    WriteLayer(ctx, 4, 2, far);
    WriteLayer(ctx, 4, 3, near);
}

// Picture 5: morning light over the village, the enchantress smiling.
void PaintMorning(const AssetContext& ctx) {
    Canvas sky(kWidth, kHeight), far(kWidth, kHeight), near(kWidth, kHeight);
    PaintSky(sky, {0x4AAAF0, 0xFFF0D0, 0xFFFFFF, 0.3f}, 1351);
    sky.Glow(120, 70, 80, Hex(0xFFF4C0, 0.9f), false);
    sky.Circle(120, 70, 24, Hex(0xFFF8D8));
    PaintFarSea(far, 175, 0x5AB06A, 0x30A0D8, 1352);
    PaintGround(near, 262, 0x5AC040, 1353);
    PaintHut(near, 520, 268, 1.0f);
    PaintHut(near, 620, 272, 0.8f);
    PaintPalm(near, 80, 270, 115, 16);
    PaintEnchantress(near, 330, 286, 1.0f, true);
    AssetRandom random(1354);
    for (int i = 0; i < 12; ++i) {  // flowers in the grass
        const float fx = random.Range(20, 660), fy = random.Range(272, 296);
        near.Star(fx, fy, 4, 1.8f, 5, 0, Hex(i % 2 ? 0xFF80B0 : 0xFFF060));
    }
    for (int i = 0; i < 4; ++i) PaintMagicBall(near, 400 + i * 24.0f, 120 - i * 12.0f, 6, kBallColours[i]);
    WriteLayer(ctx, 5, 1, sky);
    WriteLayer(ctx, 5, 2, far);
    WriteLayer(ctx, 5, 3, near);
}

// Drawn additively over the cliff: light streaks falling, a mist at the
// foot. Streak phases move by whole periods over the 21 frames, so the
// loop has no seam.
void PaintWaterfall(Canvas& c, float t) {
    const float loop = t * 20.0f / 21.0f;
    c.FillAll([&](float x, float y) {
        const float across = SmoothStep(0, 12, x) * SmoothStep(60, 44, x);
        const float offset = ValueNoise(x * 0.35f, 0, 1210) * 5;
        float streak = 0;
        for (const auto& [period, weight] : {std::pair{2.0f, 0.5f}, std::pair{3.0f, 0.3f}, std::pair{5.0f, 0.2f}})
            streak += weight * (0.5f + 0.5f * std::sin(kTau * (period * (y / 200 - loop) + offset * period)));
        const float top = SmoothStep(0, 14, y);
        const float mist = SmoothStep(150, 200, y);
        const float a = top * (across * (0.15f + 0.55f * streak * streak) + mist * 0.5f * (0.6f + 0.4f * streak));
        return Rgba{0.8f, 0.92f, 1, Clamp01(a)};
    });
}

// The frame around the picture and a dark well for the story's white
// text (lines from y 410, x 57 to 739) and the hint at y 580.
void PaintStoryFrame(const AssetContext& ctx) {
    Canvas dialog(800, 600);
    dialog.Fill(
        0, 0, 800, 600, [](float px, float py) { return -BoxDistance(px, py, 400, 215, 341, 150, 12); },
        [](float px, float py) { return Mix(Hex(0x6A4220), Hex(0xA87440), Fbm(px * 0.02f, py * 0.3f, 1200, 3)); });
    dialog.Fill(
        50, 55, 750, 375, [](float px, float py) { return std::fabs(BoxDistance(px, py, 400, 215, 344, 153, 14)) - 3; },
        [](float, float py) { return Mix(Hex(0xE8B840), Hex(0x9A6A10), (py - 55) / 320); });
    PaintPanel(dialog, 36, 382, 728, 212, 20, Material::Wood, 1201);
    dialog.Fill(
        48, 392, 752, 584, [](float px, float py) { return BoxDistance(px, py, 400, 488, 350, 94, 14); },
        [](float, float py) { return Mix(Hex(0x2A1808, 0.9f), Hex(0x1A0E04, 0.92f), (py - 392) / 192); });
    WritePicture(ctx, kStory + "story_dialog", dialog);
}

void PaintTutorialEnchantress(const AssetContext& ctx) {
    Canvas enchantress(800, 600);
    enchantress.VerticalGradient(40, 220, 220, 380, 90, Hex(0x8A3AC0), Hex(0x3A0A60));
    enchantress.Circle(150, 180, 70, Hex(0xF0C8A0));
    enchantress.Fill(
        60, 90, 240, 330,
        [](float px, float py) {
            return std::max(CircleDistance(px, py, 150, 170, 86), -CircleDistance(px, py, 150, 195, 64));
        },
        [](float, float py) { return Mix(Hex(0x5A2A10), Hex(0x2A1008), py / 330); });
    enchantress.Star(150, 100, 14, 6, 5, -1.57f, Hex(0xFFE060));
    for (float ex : {126.0f, 174.0f}) {
        enchantress.Circle(ex, 178, 9, Hex(0xFFFFFF));
        enchantress.Circle(ex, 179, 5, Hex(0x3A8A4A));
    }
    enchantress.Fill(
        130, 205, 170, 222, [](float px, float py) { return std::max(CircleDistance(px, py, 150, 205, 16), 205 - py); },
        [](float, float) { return Hex(0xC04050); });
    WritePicture(ctx, kStory + "enchantress_01", enchantress, true);
    // Blink: lids close over frames 1..4 and open again.
    WriteFrames(ctx, kStory + "enchantress_eyes/enchantress_eyes_%.2i", 1, 4, 800, 600, [](Canvas& c, float t) {
        const float closed = t < 0.5f ? t * 2 : 2 - t * 2;
        for (float ex : {126.0f, 174.0f}) c.Box(ex - 11, 168, 22, 4 + 16 * std::max(closed, 0.34f), 6, Hex(0xE8B890));
    });
}

// The pictures of the lose dialogs. The dialog writes its second line of
// text across the picture's top edge, so the scene starts lower down.
constexpr int kDefeatW = 264, kDefeatH = 140, kDefeatTop = 16;

void PaintDefeatBackdrop(Canvas& c, uint32_t skyTop, uint32_t skyBottom, uint32_t grass) {
    c.Fill(
        0, kDefeatTop, kDefeatW, kDefeatH,
        [](float px, float py) {
            return BoxDistance(px, py, kDefeatW / 2.0f, (kDefeatTop + kDefeatH) / 2.0f, kDefeatW / 2.0f - 2,
                               (kDefeatH - kDefeatTop) / 2.0f - 2, 12);
        },
        [&](float px, float py) {
            const float hill = 104 + 6 * std::sin(px * 0.03f);
            if (py > hill) return Darken(Hex(grass), Clamp01((py - hill) / 60) * 0.35f);
            return Mix(Hex(skyTop), Hex(skyBottom), Clamp01((py - kDefeatTop) / 90));
        });
}

// A woven jar lying on its side, its balls rolled out onto the grass.
void PaintSpilledJar(Canvas& c, float cx, float cy) {
    Canvas jar(70, 60);
    jar.Fill(
        0, 0, 70, 60,
        [](float px, float py) {
            return std::min(BoxDistance(px, py, 30, 30, 26, 26, 16), BoxDistance(px, py, 60, 30, 9, 19, 4));
        },
        [](float px, float py) {
            const float weave = 0.5f + 0.5f * std::sin(px * 0.8f) * std::sin(py * 0.8f);
            return Darken(Mix(Hex(0x7A4A22), Hex(0xA8743E), weave), Clamp01(py / 90));
        });
    jar.Box(60, 9, 9, 42, 4, Hex(0x6A9AE0));
    jar.Circle(62, 30, 11, Rgba{0.12f, 0.07f, 0.03f, 0.85f});
    c.DrawTransformed(jar, cx, cy, -0.25f, 1.0f);
    const uint32_t spilled[] = {0xE0322B, 0x3CB043, 0x2F6FE0, 0xE0322B};
    for (int i = 0; i < 4; ++i) c.Sphere(cx + 48 + 22.0f * i, cy + 14 + 3.0f * (i % 2), 9, Hex(spilled[i]));
}

void PaintDefeatScenes(const AssetContext& ctx) {
    Canvas lost(kDefeatW, kDefeatH);
    PaintDefeatBackdrop(lost, 0x6A8AB0, 0xC8D0C8, 0x4E8A3A);
    // Rain from a grey sky over the spilled basket.
    for (int i = 0; i < 26; ++i) {
        const float x = 14 + 9.3f * i, y = 30 + 23.0f * ((i * 7) % 5);
        lost.Line(x, y, x - 4, y + 10, 1.2f, Rgba{0.85f, 0.9f, 1, 0.6f});
    }
    lost.Circle(70, 40, 20, Hex(0x8A94A4));
    lost.Circle(96, 34, 24, Hex(0x9AA4B4));
    lost.Circle(124, 42, 18, Hex(0x8A94A4));
    PaintSpilledJar(lost, 80, 104);
    WritePicture(ctx, kStory + "level_defeat_01", lost);

    // A boss level lost: the monster's shadow looms over the spilled jar.
    Canvas bossWon(kDefeatW, kDefeatH);
    PaintDefeatBackdrop(bossWon, 0x3A2A5A, 0xB06A60, 0x3A6A34);
    bossWon.Fill(
        130, 20, 260, 130, [](float px, float py) { return BoxDistance(px, py, 200, 84, 50, 46, 30); },
        [](float, float py) { return Mix(Hex(0x2A1A3A), Hex(0x140A1E), py / 130); });
    for (float hx : {170.0f, 230.0f}) bossWon.Line(hx, 44, hx + (hx < 200 ? -10 : 10), 22, 5, Hex(0x2A1A3A));
    for (float ex : {182.0f, 218.0f}) bossWon.Circle(ex, 70, 6, Hex(0xFFD040));
    bossWon.Fill(
        176, 86, 224, 104, [](float px, float py) { return std::max(CircleDistance(px, py, 200, 84, 20), 92 - py); },
        [](float, float) { return Hex(0xF0E8D0); });
    PaintSpilledJar(bossWon, 40, 104);
    WritePicture(ctx, kStory + "level_defeat_02", bossWon);
}

}  // namespace

void PaintStory(const AssetContext& ctx) {
    PaintPeace(ctx);
    PaintStorm(ctx);
    PaintCall(ctx);
    PaintFarewell(ctx);
    PaintMorning(ctx);
    WriteFrames(ctx, kStory + "waterfall/waterfall_%.4i", 0, 20, 60, 200, PaintWaterfall);
    // A theatre curtain drawn open: a scalloped pelmet along the top and one
    // drape gathered at the right edge, tied back in its middle, so the
    // village behind stays in view. Gold fringes on the pelmet and the hem.
    Canvas curtain(300, 300);
    curtain.FillAll([](float x, float y) {
        const float fold = 0.5f + 0.5f * std::sin(x * 0.15f);
        const Rgba cloth = Mix(Hex(0x6A1020), Hex(0xD0404A), fold * fold);
        const Rgba fringe = Mix(Hex(0xC89020), Hex(0xFFE070), fold);
        const float pelmet = 30 + 6 * std::fabs(std::sin(x * 0.105f));
        if (y < pelmet - 5) return cloth;
        if (y < pelmet) return fringe;
        const float drape = 28 + 40 * std::fabs(y - 170) / 170;
        if (x < 300 - drape) return Rgba{0, 0, 0, 0};
        if (std::fabs(y - 170) < 5) return Hex(0xE8B840);  // the tie-back
        return y > 282 ? fringe : cloth;
    });
    WritePicture(ctx, kStory + "stoty_pic_03_curtain", curtain);
    PaintStoryFrame(ctx);
    PaintTutorialEnchantress(ctx);
    PaintDefeatScenes(ctx);
}

}  // namespace Qorlu
