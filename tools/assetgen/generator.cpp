// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/imageio/png_writer.h"
#include "tools/assetgen/audio/audio.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/fonts/fonts.h"
#include "tools/assetgen/meshes/meshes.h"
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/particles/particles.h"

namespace Qorlu {

// Families run in order, and each one runs even when an earlier one failed. The failure list is
// measured before and after each family to report what it added. The return value comes from
// ctx.Failures() after all of them.
bool RunFamilies(const AssetContext& ctx, std::span<const AssetFamily> families) {
    // Set to any value, even an empty one, the variable turns on per-family timing on stderr.
    const bool profile = std::getenv("QORLU_ASSETGEN_PROFILE") != nullptr;
    for (const AssetFamily& family : families) {
        const size_t failedBefore = ctx.Failed().size();
        const auto start = std::chrono::steady_clock::now();
        family.generate(ctx);
        if (profile)
            std::fprintf(stderr, "assetgen: %-8s %6.2f s\n", family.name,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // With 3 failures listed before and 5 after, the family is reported with 2 files, and the
        // first of them is Failed()[3].
        if (const size_t failed = ctx.Failed().size() - failedBefore; failed > 0)
            std::fprintf(stderr, "assetgen: the %s family failed on %zu file(s), the first %s\n", family.name, failed,
                         ctx.Failed()[failedBefore].c_str());
    }
    return ctx.Failures() == 0;
}

bool GenerateAll(const AssetContext& ctx) {
    // Families are generated, and reported, in the order of this table.
    static constexpr AssetFamily families[] = {
        {"balls", PaintBalls},
        {"bricks", PaintBricks},
        {"baskets", PaintBaskets},
        {"effects", PaintEffects},
        {"bees", PaintBees},
        {"bosses", PaintBosses},
        {"hud", PaintHud},
        {"field", PaintField},
        {"menus", PaintMenus},
        {"map", PaintMap},
        {"story", PaintStory},
        {"banners", PaintBanners},
        {"particles", GenerateParticles},
        {"meshes", GenerateMeshes},
        {"audio", GenerateAudio},
        {"fonts", GenerateFonts},
    };
    return RunFamilies(ctx, families);
}

// Loads each sample from dataDir and lays the pictures out left to right in rows on a 1200 by 900
// sheet. It then adds a caption and returns whether the PNG was written. A sample that does not
// load is reported and skipped, and later pictures move up into its place.
bool WriteContactSheet(const std::string& dataDir, const std::string& outPng) {
    const char* samples[] = {
        "images/balls/ball_red",
        "images/balls/ball_green",
        "images/balls/ball_blue",
        "images/balls/ball_yellow",
        "images/balls/ball_bonus",
        "images/balls/ball_key",
        "images/balls/ball_ice",
        "images/balls/ball_fog",
        "images/balls/ball_bomb/ball_bomb_0001",
        "images/balls/ball_health/ball_health_0001",
        "images/brick",
        "images/hud/locks/lock",
        "images/tube",
        "images/baskets/basket_red_collect/basket_red_collect_0001",
        "images/baskets/basket_blue_over",
        "images/baskets/basket_complete/basket_complete_0010",
        "images/hud/buttons/slowmo",
        "images/hud/buttons/collect_all",
        "images/hud/buttons/freeze",
        "images/hud/buttons/key",
        "images/hud/buttons/ice_hammer",
        "images/hud/buttons/change_basket",
        "images/hud/awards/award_rich_man_gold",
        "images/effects/exp_red/exp_red_0005",
        "images/effects/ball_ice_radial_wave/ball_ice_radial_wave_0010",
        "images/effects/ball_fog/ball_fog_0010",
        "images/effects/flying_bee/fat_bee_eat_right/fat_bee_eat_right_0005",
        "images/effects/freeze_brick_left/freeze_brick_left_0015",
        "images/boses/boss_01/hive_stand/hive_stand_0001",
        "images/boses/boss_01/walk_right/boss_01_walkright_0004",
        "images/boses/boss_02/walk_right/boss_02_walkright_0004",
        "images/boses/boss_03/walk_left/boss_03_walkleft_0004",
        "images/boses/boss_04/spell_right/boss_04_spellright_0090",
        "images/boses/boss_05/shield_up_right/boss_05_shieldupright_0008",
        "images/boses/boss_06/walk_left/boss_06_walkleft_0004",
        "images/boses/boss_07/fly_left/boss_07_flyleft_0008",
        "images/mainmenu/worldmap_menuparts/gold_star_animation/gold_star_0030",
        "images/mainmenu/worldmap_menuparts/point_active",
        "images/mainmenu/arrows/arrow_9/arrow_9_0005",
        "images/mainmenu/main_menuparts/button_adventure",
        "images/mainmenu/main_menuparts/button_adventure_over",
        "images/mainmenu/options_menuparts/button_restart",
        "images/mainmenu/gui/part_10_menu",
        "images/banners/start_01",
        "images/banners/win_01",
        "images/mainmenu/profile_menuparts/new_player",
        "images/mainmenu/menuparts/background_01",
        "images/mainmenu/gui/game_field_big/part_01_big",
        "images/mainmenu/story_menuparts/enchantress_01",
        "images/mainmenu/worldmap_menuparts/world_map_top",
    };
    const int sheetW = 1200, sheetH = 900;
    Canvas sheet(sheetW, sheetH);
    // A checkerboard of 16-pixel squares in two greys keeps the transparent parts of the pictures
    // visible.
    sheet.FillAll([](float x, float y) { return ((int(x) / 16 + int(y) / 16) % 2) ? Hex(0x505860) : Hex(0x606870); });
    Graphics g(&sheet.Image());
    // Pictures start 8 pixels in from the corner and keep 8 pixels apart; rowH tracks the tallest
    // picture of the current row.
    int x = 8, y = 8, rowH = 0;
    for (const char* sample : samples) {
        std::unique_ptr<MemoryImage> image = LoadImageFile(dataDir + "/" + sample);
        if (!image) {
            std::fprintf(stderr, "assetgen: the sheet misses %s\n", sample);
            continue;
        }
        // Large pictures shrink to a thumbnail; small ones double.
        int w = image->GetWidth(), h = image->GetHeight();
        // An 800-wide picture scales by 0.375 to 300, and a 32-wide one doubles to 64. Widths from
        // 41 to 300 stay as they are. The height uses the same factor, and both sizes are
        // truncated.
        const float scale = w > 300 ? 300.0f / w : (w <= 40 ? 2.0f : 1.0f);
        w = static_cast<int>(w * scale);
        h = static_cast<int>(h * scale);
        // Wraps when the picture would come closer than 8 pixels to the right edge; the next row
        // starts below the tallest picture of the last one.
        if (x + w > sheetW - 8) {
            x = 8;
            y += rowH + 8;
            rowH = 0;
        }
        // The whole source picture is drawn into the scaled rectangle.
        g.DrawImage(image.get(), Rect(x, y, w, h), Rect(0, 0, image->GetWidth(), image->GetHeight()));
        x += w + 8;
        rowH = std::max(rowH, h);
    }
    // Every font descriptor the fonts family wrote, as a line of text.
    y += rowH + 16;
    // The caption sits 16 pixels below the last row, so where it lands depends on how many samples
    // loaded and how tall they were.
    sheet.Text(L"Qorlu \u2014 glossy balls, wooden buttons, parchment dialogs", 8, y + 20, 16, Hex(0xFFFFFF), true,
               false);
    return WritePng(outPng, sheet.Image());
}

}  // namespace Qorlu
