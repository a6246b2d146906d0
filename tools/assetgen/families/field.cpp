// SPDX-License-Identifier: GPL-3.0-or-later
// Jungle backdrops, the frame of the play field for each board size (each
// part an 800x600 picture holding its piece at its screen place), and the
// side-panel buttons and boss gauges.

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

// A frame piece holds one screen rectangle for each board size, indexed 0 for big, 1 for medium
// and 2 for small.
struct Part {
    const char* name;
    int rect[3][4];  // big, medium, small: x, y, w, h
};

const Part kParts[] = {
    {"part_08_boss", {{0, 0, 140, 190}, {45, 0, 145, 195}, {45, 35, 145, 195}}},
    {"part_09_boss", {{655, 0, 145, 190}, {625, 0, 135, 195}, {625, 25, 145, 205}}},
    {"part_05", {{0, 0, 140, 190}, {45, 0, 125, 195}, {45, 35, 125, 195}}},
    {"part_06", {{655, 0, 145, 190}, {625, 0, 135, 195}, {625, 25, 135, 205}}},
    {"part_02", {{0, 515, 800, 85}, {190, 515, 420, 85}, {190, 480, 420, 100}}},
    {"part_01", {{75, 0, 645, 540}, {110, 0, 571, 540}, {120, 20, 560, 485}}},
    {"part_07", {{0, 410, 800, 190}, {15, 405, 765, 195}, {15, 365, 765, 210}}},
    {"part_03", {{0, 400, 225, 200}, {30, 405, 235, 195}, {15, 365, 255, 215}}},
    {"part_04", {{565, 460, 235, 140}, {520, 475, 260, 125}, {520, 430, 260, 150}}},
    {"part_10", {{0, 405, 800, 195}, {0, 405, 800, 195}, {15, 370, 765, 210}}},
};

void PaintBackdrop(Canvas& c, int number) {
    // The seed depends on the backdrop number, so every backdrop gets its own hills, palms and
    // glows.
    const uint32_t seed = 300 + number;
    // Only backdrop 5 gets a darker sky top, mixed 70% towards deep blue.
    const Rgba skyTop = Mix(Hex(0x4FB3E8), Hex(0x2A4A8A), number == 5 ? 0.7f : 0.0f);
    c.FillAll([&](float x, float y) {
        const float v = y / 600;
        Rgba sky = Mix(skyTop, Hex(0xCFF0E0), v);
        // Distant island hills and a jungle canopy with depth layers.
        const float hill = 330 + 40 * Fbm(x * 0.004f, 0.5f, seed);
        if (y > hill) sky = Mix(Hex(0x4E8F5A), Hex(0x2C6A3A), Clamp01((y - hill) / 200));
        const float canopy = 440 + 60 * Fbm(x * 0.01f, 1.5f, seed + 1);
        if (y > canopy) sky = Mix(Hex(0x2F7A32), Hex(0x164A1C), Clamp01((y - canopy) / 160));
        const float leaves = Fbm(x * 0.03f, y * 0.03f, seed + 2);
        // The leaf noise lightens only the canopy, by up to 25%.
        if (y > canopy) sky = Lighten(sky, leaves * 0.25f);
        return sky;
    });
    AssetRandom random(seed);
    // The palms are drawn after the fill, so they stand in front of every layer. Their positions
    // come from the seeded generator.
    for (int i = 0; i < 7; ++i) {  // palms
        const float x = random.Range(0, 800), base = random.Range(470, 600), h = random.Range(120, 220);
        PaintPalm(c, x, base, h, random.Range(-30, 30));
    }
    for (int i = 0; i < 4; ++i)
        c.Glow(random.Range(0, 800), random.Range(20, 200), random.Range(40, 80), Rgba{1, 1, 1, 0.5f}, false);
}

// The rectangle is given as x, y, w, h, one row of Part::rect.
void PaintPart(Canvas& c, const std::string& name, const int* r, uint32_t seed) {
    const float x = r[0], y = r[1], w = r[2], h = r[3];
    if (name == "part_01") {
        // A carved wooden frame around the open play field.
        c.Fill(
            x, y, x + w, y + h,
            [&](float px, float py) {
                const float outer = BoxDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, 14);
                const float inner = BoxDistance(px, py, x + w / 2, y + h / 2 - 6, w / 2 - 16, h / 2 - 22, 10);
                // Taking the maximum of the outer distance and the negated inner distance keeps
                // only the band inside the outer box and outside the opening. Because the opening
                // is raised 6 px, the top rail is 16 px thick, the bottom rail 28 px, and each
                // side 16 px.
                return std::max(outer, -inner);
            },
            [&](float px, float py) {
                // The noise runs 15 times faster in y than in x, which stretches the grain into
                // horizontal streaks.
                const float grain = Fbm(px * 0.02f, py * 0.3f, seed, 3);
                return Mix(Hex(0x6A4220), Hex(0xA87440), grain);
            });
        c.Fill(
            x, y, x + w, y + h,
            [&](float px, float py) {
                // The gold trim is the band within 2 px of the opening's edge, on both sides of
                // it.
                return std::fabs(BoxDistance(px, py, x + w / 2, y + h / 2 - 6, w / 2 - 16, h / 2 - 22, 10)) - 2;
            },
            [](float, float) { return Hex(0xE8B840); });
        return;
    }
    // Parts with "boss" in their name are made of stone, and all the others of wood.
    PaintPanel(c, x, y, w, h, 16, name.find("boss") != std::string::npos ? Material::Stone : Material::Wood, seed);
    // Vines across the top edge of every panel.
    AssetRandom random(seed);
    // There is one vine blob per 40 px of width, truncated, so an 800 px wide part gets 20 and a
    // 145 px part gets 3.
    for (int i = 0; i < static_cast<int>(w / 40); ++i)
        c.Circle(x + random.Range(10, w - 10), y + random.Range(4, 14), random.Range(4, 8), Hex(0x3E9A34, 0.9f));
}

}  // namespace

void PaintFieldButtons(const AssetContext& ctx) {
    WriteButton(ctx, "images/mainmenu/gui/part_10_menu", 90, 34, ctx.Text(1645), Material::Wood, "_clicked");
    WriteButton(ctx, "images/mainmenu/gui/part_11_book", 90, 34, ctx.Text(1646), Material::Wood, "_clicked", true);
}

void PaintField(const AssetContext& ctx) {
    for (int i = 0; i < GameData::kBackdropCount; ++i) {
        Canvas c(800, 600);
        PaintBackdrop(c, i);
        // Each backdrop is written under its number padded to two digits.
        WritePicture(ctx, FormatFrame("images/mainmenu/menuparts/background_%.2i", i), c);
    }
    const char* sizes[] = {"big", "med", "small"};
    for (int s = 0; s < 3; ++s)
        for (const Part& part : kParts) {
            Canvas c(800, 600);
            // The seed depends only on the board size, so all parts of one size share it.
            PaintPart(c, part.name, part.rect[s], 500 + s);
            WritePicture(
                ctx, std::string("images/mainmenu/gui/game_field_") + sizes[s] + "/" + part.name + "_" + sizes[s], c);
        }
    PaintFieldButtons(ctx);
    // Screen-sized boss gauges: the bottle's liquid and its glass.
    Canvas level(800, 600), top(800, 600);
    // The gauge pieces are painted at their screen places on full 800x600 canvases, as the frame
    // parts are.
    level.VerticalGradient(702, 519, 83, 77, 20, Hex(0x70E060), Hex(0x2A8A2A));
    top.Ring(743, 540, 44, 5, Hex(0xC8E8F0, 0.8f));
    top.Box(728, 480, 30, 22, 5, Hex(0x8A5A2A));
    top.Glow(725, 525, 14, Rgba{1, 1, 1, 0.6f}, false);
    WritePicture(ctx, "images/mainmenu/gui/boss_bottle_level", level);
    WritePicture(ctx, "images/mainmenu/gui/boss_bottle_top", top);
    Canvas health(240, 14);
    // The 7 passed here is half the bar's 14 px height.
    health.VerticalGradient(0, 0, 240, 14, 7, Hex(0xFF6050), Hex(0xA01810));
    WritePicture(ctx, "images/mainmenu/gui/boss_health", health);
}

}  // namespace Qorlu
