// SPDX-License-Identifier: GPL-3.0-or-later
// The world map of seven island chapters with its markers, sea, stars and
// arrow; the banner letters.

#include <iterator>
#include <sstream>

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

constexpr float kTau = 6.2831853f;
const std::string kMap = "images/mainmenu/worldmap_menuparts/";

// Seven islands along a winding path, one per chapter; the markers of
// the settings file sit on them. Coasts and surf keep clear of the map's
// wooden frame (15 px wide) and of the buttons along its bottom, and
// neighbours stay a strait apart: an island reaches at most about 85 px
// across and 65 px up or down from its centre.
struct Island {
    float x, y;
    uint32_t seed;
};

constexpr float kIslandCentres[][2] = {{110, 250}, {215, 410}, {330, 250}, {440, 120},
                                       {555, 270}, {660, 130}, {690, 400}};
static_assert(std::size(kIslandCentres) == GameData::kBossCount);

Island IslandAt(int island) { return {kIslandCentres[island][0], kIslandCentres[island][1], 1000u + uint32_t(island)}; }

// Negative on land; the coast wanders with the noise.
float IslandDistance(const Island& island, float px, float py) {
    return std::hypot((px - island.x) / 1.3f, py - island.y) - 55 + 10 * Fbm(px * 0.03f, py * 0.03f, island.seed);
}

// Each chapter's island has its own country: jungle, meadow, lagoon,
// misty marsh, rocky hills, snow and the autumn woods of the last monster.
struct IslandLook {
    uint32_t lowland, highland, forest, tree;
    bool snowCap;
};
constexpr IslandLook kIslandLooks[] = {
    {0x4EAE3A, 0x2E7A2A, 0x1E5A1E, 0x2AA030, false}, {0x8CCB48, 0x5A9A34, 0x2E6A22, 0x44B03A, false},
    {0x48B070, 0x2A8060, 0x1A5A40, 0x1EA070, false}, {0x7A9A4A, 0x5A6A3A, 0x3A4A2A, 0x5A8A2A, false},
    {0xA8A070, 0x8A7A5A, 0x4A6A3A, 0x4A9A3A, false}, {0xD8ECF4, 0xA8C8DC, 0x3A6A5A, 0x2E7A5A, true},
    {0xD89A3A, 0xB0602A, 0x8A3A1A, 0xE8602A, false},
};

// Height of the land: highest towards the middle, rolling with the noise.
float IslandHeight(const Island& island, float px, float py) {
    const float inland = Clamp01(-IslandDistance(island, px, py) / 45);
    return inland * (0.55f + 0.45f * Fbm(px * 0.045f, py * 0.045f, island.seed + 20));
}

Rgba IslandGround(const Island& island, const IslandLook& look, float px, float py) {
    const float coast = -IslandDistance(island, px, py);
    const float h = IslandHeight(island, px, py);
    // Light from the upper left on the slopes of the height field.
    const float slope = (IslandHeight(island, px - 1.5f, py - 1.5f) - IslandHeight(island, px + 1.5f, py + 1.5f)) * 9;
    Rgba ground = Mix(Hex(look.lowland), Hex(look.highland), SmoothStep(0.3f, 0.8f, h));
    if (look.snowCap) ground = Mix(ground, Hex(0xFFFFFF), SmoothStep(0.55f, 0.75f, h));
    const float woods = Fbm(px * 0.08f, py * 0.08f, island.seed + 40);
    ground = Mix(ground, Hex(look.forest), SmoothStep(0.5f, 0.68f, woods) * SmoothStep(6, 14, coast) * 0.55f);
    ground = slope > 0 ? Lighten(ground, std::min(0.3f, slope)) : Darken(ground, std::min(0.3f, -slope));
    // A sandy beach, wet and darker at the waterline.
    const Rgba sand = Mix(Hex(0xC8B078), Hex(0xF0E0A8), SmoothStep(0.5f, 3.0f, coast));
    return Mix(sand, ground, SmoothStep(4.0f, 7.0f, coast + 2 * ValueNoise(px * 0.2f, py * 0.2f, island.seed + 60)));
}

// Trees away from the beach: round crowns with a shadow, and a few
// palms leaning out over the sand.
void PaintIslandTrees(Canvas& c, const Island& island, const IslandLook& look) {
    AssetRandom random(island.seed + 80);
    for (int tree = 0; tree < 22; ++tree) {
        const float x = island.x + random.Range(-62, 62), y = island.y + random.Range(-46, 46);
        const float r = random.Range(4.5f, 7.0f);
        if (IslandDistance(island, x, y) > -10 - r) continue;
        c.Circle(x + 2, y + 2.5f, r, Rgba{0, 0.12f, 0, 0.3f});
        const Rgba crown = Mix(Hex(look.tree), Hex(look.lowland), random.Range(0.0f, 0.3f));
        // A canopy, not a ball: layered leaf masses lit from the upper left.
        c.Circle(x, y, r, Darken(crown, 0.3f));
        c.Circle(x - r * 0.2f, y - r * 0.25f, r * 0.75f, crown);
        c.Circle(x - r * 0.38f, y - r * 0.42f, r * 0.38f, Lighten(crown, 0.22f));
        if (look.snowCap) c.Circle(x - r * 0.25f, y - r * 0.35f, r * 0.5f, Hex(0xF4FAFF, 0.9f));
    }
    if (look.snowCap) return;
    for (int palm = 0; palm < 5; ++palm) {
        const float angle = random.Range(0, kTau);
        float x = island.x + std::cos(angle) * 60, y = island.y + std::sin(angle) * 44;
        // Walk inwards until the trunk stands on the beach.
        for (int step = 0; step < 40 && IslandDistance(island, x, y) > -4; ++step) {
            x += (island.x - x) * 0.05f;
            y += (island.y - y) * 0.05f;
        }
        const float lean = x < island.x ? -6.0f : 6.0f;
        c.Line(x, y, x + lean, y - 9, 1.6f, Hex(0x7A5030));
        for (int leaf = 0; leaf < 5; ++leaf) {
            const float a = -kTau / 4 + (leaf - 2) * 0.9f;
            c.Line(x + lean, y - 9, x + lean + std::cos(a) * 7, y - 9 + std::sin(a) * 4 + 2.5f, 1.8f, Hex(0x3A9A30));
        }
    }
}

void PaintIslands(Canvas& c) {
    for (int index = 0; index < GameData::kBossCount; ++index) {
        const Island island = IslandAt(index);
        const IslandLook& look = kIslandLooks[index];
        c.Fill(
            island.x - 80, island.y - 70, island.x + 80, island.y + 70,
            [&](float px, float py) { return IslandDistance(island, px, py); },
            [&](float px, float py) { return IslandGround(island, look, px, py); });
        PaintIslandTrees(c, island, look);
    }
}

// Light turquoise shallows ring each island under the land layer.
void PaintShallows(Canvas& c) {
    for (int index = 0; index < GameData::kBossCount; ++index) {
        const Island island = IslandAt(index);
        c.Fill(
            island.x - 110, island.y - 95, island.x + 110, island.y + 95,
            [&](float px, float py) { return IslandDistance(island, px, py) - 22; },
            [&](float px, float py) {
                const float out = Clamp01(IslandDistance(island, px, py) / 22);
                const float foam = SmoothStep(0.12f, 0.0f, std::fabs(out - 0.1f)) * 0.5f;
                return Mix(Hex(0x9AF0E8, 0.75f * (1 - out) + 0.1f), Hex(0xFFFFFF, 0.8f), foam);
            });
    }
}

void PaintStar(Canvas& c, float t, uint32_t rgb) {
    const float scale = t < 0.3f ? t / 0.3f * 1.4f : 1.4f - 0.4f * SmoothStep(0.3f, 0.6f, t);
    c.Glow(40, 40, 38 * scale, WithAlpha(Hex(rgb), 0.6f * (1 - t * 0.5f)));
    c.Star(40, 40, 26 * scale, 11 * scale, 5, -1.5708f + (1 - scale) * 2, Hex(rgb));
}

}  // namespace

void PaintMap(const AssetContext& ctx) {
    WriteFrames(ctx, kMap + "water_tile/water_tile_%.4i", 1, 60, 100, 100, [](Canvas& c, float t) {
        c.FillAll([&](float x, float y) {
            // Tiles seamlessly: whole periods across the 100-pixel tile.
            const float w = std::sin((x / 100 + t) * kTau) * std::sin((y / 100) * kTau * 2 + t * kTau);
            return Mix(Hex(0x1E78B8), Hex(0x4AB0E0), 0.5f + 0.25f * w);
        });
    });
    Canvas gradient(800, 600), reflection(800, 600), top(800, 600), frame(800, 600);
    gradient.FillAll([](float, float y) { return Rgba{0.0f, 0.1f, 0.3f, 0.45f * (1 - y / 600)}; });
    reflection.FillAll([](float x, float y) {
        return Rgba{1, 1, 1, 0.12f * SmoothStep(0.6f, 0.9f, Fbm(x * 0.01f, y * 0.03f, 1020))};
    });
    PaintShallows(reflection);
    PaintIslands(top);
    frame.Fill(
        0, 0, 800, 600, [](float px, float py) { return -BoxDistance(px, py, 400, 290, 385, 275, 30); },
        [](float px, float py) { return Mix(Hex(0x6A4220), Hex(0xA87440), Fbm(px * 0.02f, py * 0.3f, 1030, 3)); });
    // The map writes the total score centred at (584, 554): the panel sits
    // around that point, between the awards and options buttons.
    PaintPanel(frame, 532, 530, 104, 40, 12, Material::Wood, 1031);
    frame.Text(ctx.Text(1647), 584, 520, FittingSize(frame, ctx.Text(1647), 12, 100), Hex(0xFFF4D0), true, true,
               Hex(0x2A1606), 1);
    WritePicture(ctx, kMap + "water_gradient", gradient);
    WritePicture(ctx, kMap + "water_reflection", reflection);
    WritePicture(ctx, kMap + "world_map_top", top);
    WritePicture(ctx, kMap + "worldmap_menu", frame);
    const std::pair<const char*, uint32_t> points[] = {{"point_red", 0xE0322B},    {"point_gold", 0xF2C230},
                                                       {"point_silver", 0xC8CCD0}, {"point_bronze", 0xC07838},
                                                       {"point_empty", 0xF0E8D0},  {"point_active", 0x50E050}};
    for (const auto& [name, rgb] : points)
        for (int state = 0; state < 3; ++state) {
            Canvas c(36, 36);
            c.Circle(18, 20, 15, Hex(0x3A2410, 0.6f));
            c.Sphere(18, 18 + (state == 2), 13, state == 1 ? Lighten(Hex(rgb), 0.3f) : Hex(rgb));
            if (state == 1) c.Ring(18, 18, 15, 2, Hex(0xFFFFFF, 0.9f));
            WritePicture(ctx, kMap + name + (state == 0 ? "" : state == 1 ? "_over" : "_down"), c);
        }
    Canvas closed(36, 36);
    closed.Sphere(18, 18, 10, Hex(0x7A7A7A));
    WritePicture(ctx, kMap + "point_closed", closed);
    // One step of the dotted route from marker to marker: a pale dot with a
    // dark rim, seen on sand and sea alike.
    Canvas routeDot(10, 10);
    routeDot.Circle(5, 5, 4.5f, Hex(0x4A2A10, 0.6f));
    routeDot.Circle(5, 5, 3.0f, Hex(0xFFF2CC));
    WritePicture(ctx, kMap + "route_dot", routeDot);
    // The arrow's picture is placed 45 pixels up and left of its marker: it
    // hangs straight above the marker (column 45) and points down at it,
    // bobbing up and down. Markers run in a zigzag, so an arrow coming in
    // slantwise from the upper left would cover the marker before it.
    WriteFrames(ctx, kMap + "arrow/map_arrow_%.4i", 1, 20, 64, 50, [](Canvas& c, float t) {
        const float bob = 3 * std::sin(t * kTau);
        PaintArrow(c, 45, 2 + bob, 45, 29 + bob, 4.5f, Hex(0xFF6A20));
        c.Outline(Hex(0x4A1A00), 1.5f);
    });
    for (const auto& [star, rgb] :
         {std::pair{"gold", 0xF2C230u}, std::pair{"silver", 0xD8DCE0u}, std::pair{"bronze", 0xC07838u}})
        WriteFrames(ctx, kMap + star + "_star_animation/" + star + "_star_%.4i", 1, 50, 80, 80,
                    [rgb = rgb](Canvas& c, float t) { PaintStar(c, t, rgb); });
    WriteDialog(ctx, kMap + "level_statistic_menu", 320, 320, L"");
    WriteDialog(ctx, kMap + "level_statistic_menu_monster", 300, 300, L"");
    WriteButton(ctx, kMap + "button_map_options", 110, 40, ctx.Text(1605), Material::Stone);
    WriteButton(ctx, kMap + "button_map_awards", 110, 40, ctx.Text(1625), Material::Stone);
    WriteButton(ctx, kMap + "button_map_main_menu", 140, 40, ctx.Text(1636), Material::Stone);
    WriteButton(ctx, kMap + "button_statistic_back", 120, 34, ctx.Text(1616), Material::Stone);
    WriteButton(ctx, kMap + "button_statistic_replay", 120, 34, ctx.Text(1648), Material::Stone);
}

// The letters stand on one line between the level's upper side panels, so
// they are sized for the strip to fit in that gap with room to spare; a
// longer word (a translation) gets smaller letters.
void PaintBanners(const AssetContext& ctx) {
    constexpr int kLargestLetter = 36, kSmallestLetter = 18;
    constexpr int kLetterGap = 6, kSpaceGap = 18;
    constexpr int kMostWidth = 420;  // of the 455 between the panels
    for (const auto& [strip, text] :
         {std::pair{"start", GameData::kStartBannerText}, std::pair{"win", GameData::kWinBannerText}}) {
        const std::wstring word = ctx.Text(text);
        Canvas measure(1, 1);
        const auto stripWidth = [&](int size) {
            int width = 0;
            for (const wchar_t c : word)
                width += c == L' ' ? kSpaceGap : measure.TextWidth(std::wstring(1, c), size) + kLetterGap;
            return width;
        };
        int letterSize = kLargestLetter;
        while (letterSize > kSmallestLetter && stripWidth(letterSize) > kMostWidth) --letterSize;
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<banner pos_y=\"150\">\n";
        std::vector<std::pair<std::string, int>> letters;
        for (const wchar_t letterCode : word) {
            // A space widens the advance of the letter before it.
            if (letterCode == L' ') {
                if (!letters.empty()) letters.back().second += kSpaceGap;
                continue;
            }
            Canvas c(64, 80);
            const wchar_t letter[2] = {letterCode, 0};
            c.Text(letter, 32, 62, letterSize, Hex(std::string(strip) == "win" ? 0xFFD850 : 0x80E860), true, true,
                   Hex(0x3A1A00), 3);
            const std::string name =
                FormatFrame(std::string("images/banners/") + strip + "_%.2i", int(letters.size()) + 1);
            WritePicture(ctx, name, c);
            letters.emplace_back(name, c.TextWidth(letter, letterSize) + kLetterGap);
        }
        for (const auto& [name, width] : letters)
            xml << "  <letter name=\"" << name << "\" width=\"" << width << "\"/>\n";
        xml << "</banner>\n";
        ctx.WriteFile(std::string("data/") + strip + "_images.xml", xml.str());
    }
}

}  // namespace Qorlu
