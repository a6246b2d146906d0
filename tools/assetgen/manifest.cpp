// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/manifest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

namespace {

// Collects entries in any order and in any number. Finish then gives a list sorted by path with
// repeated paths removed. Two entries with the same path are treated as one whatever their kinds,
// so adding a picture twice from different groups is harmless.
class ManifestBuilder {
public:
    // Paths are stored as given. Those without an extension are completed later by CandidateFiles.
    void Add(ResourceKind kind, std::string path) { entries.push_back({std::move(path), kind}); }
    void Image(std::string path) { Add(ResourceKind::Image, std::move(path)); }
    // Adds one image per number from first to last inclusive, formatted through FormatFrame.
    // Frames("x_%.4d", 1, 3) adds x_0001, x_0002 and x_0003. When first is greater than last,
    // nothing is added.
    void Frames(std::string_view pattern, int first, int last) {
        for (int i = first; i <= last; ++i) Image(FormatFrame(pattern, i));
    }
    // A button: its normal picture and the hover and pressed ones next to it.
    void Button(const std::string& path, const char* downSuffix = "_down") {
        // Button("a/b") adds a/b, a/b_over and a/b_down.
        Image(path);
        Image(path + "_over");
        Image(path + downSuffix);
    }
    void Sound(std::string path) { Add(ResourceKind::Sound, std::move(path)); }
    // Adds two entries for a particle: its description file and its picture. "fire" gives
    // particles/fire.psi as a particle and images/particles/fire as an image. A name with a
    // folder, such as "boss_particles/bomb", keeps that folder in both paths.
    void Particle(const std::string& name) {
        Add(ResourceKind::Particle, "particles/" + name + ".psi");
        Image("images/particles/" + name);
    }

    // Sorts by path, then removes adjacent equal paths, keeping one entry per path.
    std::vector<ManifestEntry> Finish() {
        std::sort(entries.begin(), entries.end(),
                  [](const ManifestEntry& a, const ManifestEntry& b) { return a.path < b.path; });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const ManifestEntry& a, const ManifestEntry& b) { return a.path == b.path; }),
                      entries.end());
        // The list is moved out, so Finish is meant to be called once, as the last use of the
        // builder.
        return std::move(entries);
    }

private:
    std::vector<ManifestEntry> entries;
};

// One image per ball kind, plus the fixed board pictures. For every colour C, it adds three still
// basket pictures and three 20-frame lists. The first list runs
// images/baskets/basket_C_collect/basket_C_collect_0001 to _0020.
void AddBallsAndBoard(ManifestBuilder& m) {
    for (const char* kind : GameData::kBallKinds) m.Image(std::string("images/balls/ball_") + kind);
    m.Image("images/balls/balls_top");
    m.Image("images/balls/coin_top");
    // Bomb and health balls each animate through ten frames numbered 0001 to 0010.
    m.Frames("images/balls/ball_bomb/ball_bomb_%.4d", 1, 10);
    m.Frames("images/balls/ball_health/ball_health_%.4d", 1, 10);
    m.Image("images/tube");
    m.Image("images/brick");
    // The three lock pictures are stills, not a Button, so lock_hit is added in place of a _down
    // picture.
    for (const char* name : {"lock", "lock_hit", "lock_over"}) m.Image(std::string("images/hud/locks/") + name);
    for (const char* colour : GameData::kColours) {
        const std::string base = std::string("images/baskets/basket_") + colour;
        for (const char* still : {"_over", "_level_over", "_glass_over"}) m.Image(base + still);
        for (const char* list : {"_collect", "_glass_collect", "_level_collect"}) {
            const std::string name = std::string("basket_") + colour + list;
            // The list folder and file name repeat the colour and suffix. For colour C and
            // "_glass_collect", the frames are
            // images/baskets/basket_C_glass_collect/basket_C_glass_collect_0001 to _0020.
            m.Frames(base + list + "/" + name + "_%.4i", 1, 20);
        }
    }
    m.Frames("images/baskets/basket_bubbles/basket_bubbles_%.4i", 1, 30);
    m.Frames("images/baskets/basket_complete/basket_complete_%.4i", 1, 50);
    // These lists start at frame 0, so 0 to 15 gives sixteen files, 0000 to 0015.
    m.Frames("images/effects/freeze_brick_left/freeze_brick_left_%.4d", 0, 15);
    m.Frames("images/effects/freeze_brick_right/freeze_brick_right_%.4d", 0, 15);
    // The damage frames use two digits (%.2d), so they are named _00 to _03, not four-digit
    // numbers.
    m.Frames("images/effects/freeze_brick_left_damage/freeze_brick_left_damage_%.2d", 0, 3);
    m.Frames("images/effects/freeze_brick_right_damage/freeze_brick_right_damage_%.2d", 0, 3);
}

// Adds the effect animations: fixed lists plus one explosion per colour. The numbering start and
// digit width differ per list and must match the names the game builds.
void AddEffects(ManifestBuilder& m) {
    m.Frames("images/effects/explosion_small/exp_small_%.4d", 0, 15);
    for (const char* colour : GameData::kColours)
        m.Frames(std::string("images/effects/exp_") + colour + "/exp_" + colour + "_%.4d", 0, 30);
    m.Frames("images/effects/explosion_health/exp_health_%.4d", 0, 15);
    m.Frames("images/effects/freeze_explosion/freeze_exp_%.4d", 0, 15);
    m.Frames("images/effects/freeze_brick_left_explosion/freeze_brick_left_explosion_%.4d", 0, 20);
    m.Frames("images/effects/freeze_brick_right_explosion/freeze_brick_right_explosion_%.4d", 0, 20);
    m.Frames("images/effects/ball_ice_explosion/ball_ice_explosion_%.4d", 0, 15);
    m.Frames("images/effects/ball_fog_explosion/ball_fog_explosion_%.4d", 0, 15);
    m.Frames("images/effects/ball_ice_radial_wave/ball_ice_radial_wave_%.4d", 1, 30);
    m.Frames("images/effects/ball_fog_radial_wave/ball_fog_radial_wave_%.4d", 1, 30);
    m.Frames("images/effects/ball_fog/ball_fog_%.4d", 1, 30);
    m.Frames("images/effects/hammer_radial_wave/hammer_radial_wave_%.4d", 1, 50);
    // %.4i and %.4d format the same way, both zero-padding to four digits, so the mixed spellings
    // give identical names.
    m.Frames("images/effects/slow_effect/slow_ball_effect_%.4i", 1, 20);
    m.Frames("images/effects/inc_life/inc_life_%.4i", 1, 30);
    m.Frames("images/effects/dec_life/dec_life_%.4i", 1, 50);
    m.Frames("images/effects/inc_coin/inc_coin_%.4i", 1, 30);
    m.Frames("images/effects/freeze/freeze_%.4i", 1, 30);
    m.Frames("images/effects/freeze_damage/freeze_damage_%.2d", 0, 3);
    m.Frames("images/effects/health_effect/health_effect_%.4i", 1, 25);
    // The wow_text pictures are single images, not frame lists.
    m.Image("images/effects/wow_text/death_text");
    m.Image("images/effects/wow_text/get_special_spell_text");
    const char* beeLists[] = {"fat_bee_fly_right_wings", "fat_bee_fly_right", "fat_bee_hit_right_wings",
                              "fat_bee_hit_right", "fat_bee_eat_right"};
    // Each bee list lives in a folder named after it, with frames 0001 to 0030 inside.
    // "fat_bee_hit_right" gives
    // images/effects/flying_bee/fat_bee_hit_right/fat_bee_hit_right_0001.
    for (const char* list : beeLists)
        m.Frames(std::string("images/effects/flying_bee/") + list + "/" + list + "_%.4i", 1, 30);
}

// Adds the HUD pictures: spell buttons, cursors, dialog frames, bottles and award medals.
void AddHud(ManifestBuilder& m) {
    for (const char* spell : {"slowmo", "slowmoboss", "change_basket", "revert_time", "collect_red", "collect_green",
                              "collect_blue", "collect_yellow", "collect_all", "freeze", "key", "ice_hammer"}) {
        // Each of the twelve spell buttons has only a normal and an _over picture, not Button's
        // three, giving twenty-four images.
        m.Image(std::string("images/hud/buttons/") + spell);
        m.Image(std::string("images/hud/buttons/") + spell + "_over");
    }
    m.Image("images/hud/arrows/arrow_over");
    for (const char* cursor : {"pointer_cursor", "pickup_cursor", "question_cursor", "key_cursor", "hammer_cursor",
                               "hammer_down_cursor", "hit_close_cursor", "hit_open_cursor"})
        m.Image(std::string("images/hud/cursors/") + cursor);
    // The hammer spell cursor and its pressed form animate over thirty frames each. The other
    // cursors are stills.
    m.Frames("images/hud/cursors/hammer_spell_cursor/hammer_spell_cursor_%.4d", 1, 30);
    m.Frames("images/hud/cursors/hammer_spell_down_cursor/hammer_spell_down_cursor_%.4d", 1, 30);
    for (const char* frame :
         {"bonus_frame", "dialog_frame", "dialog_frame_02", "help_frame", "help_frame_small", "medals_help_frame"})
        m.Image(std::string("images/hud/dialogs/") + frame);
    m.Image("images/hud/bottles/hud_bottle_green");
    m.Image("images/hud/bottles/hud_bottle_health");
    // Seven awards times three grades gives twenty-one images, for example
    // images/hud/awards/award_level_gold.
    for (const char* award :
         {"bees_hunter", "ice_lord", "level", "rich_man", "spell_master", "unlocker", "life_keeper"})
        for (const char* grade : {"gold", "silver", "bronze"})
            m.Image(std::string("images/hud/awards/award_") + award + "_" + grade);
}

// Adds the animation lists of bosses 1 to kBossCount. Every list exists in a left and a right
// form. The bosses' own props follow, each added once.
void AddBosses(ManifestBuilder& m) {
    using namespace GameData;
    for (int boss = 1; boss <= kBossCount; ++boss) {
        // The literal 0 before %i gives boss 3 the folder images/boses/boss_03/ and the id
        // boss_03_.
        const std::string folder = FormatFrame("images/boses/boss_0%i/", boss);
        const std::string id = FormatFrame("boss_0%i_", boss);
        // A list's folder and file name can differ: the shield lists keep an underscore in the
        // folder but not in the file name.
        struct List {
            std::string folder;
            std::string name;
            int frames;
        };
        std::vector<List> lists = {
            {"walk", "walk", kBossWalkFrames},
            {"turn", "turn", kBossTurnFrames},
            {"hit", "hit", kBossHitFrames},
            {"end", "end", kBossEndFrames},
        };
        // Boss numbers pick the extra lists: 1 and 3 stand, 4 and 6 cast a spell with their own
        // frame counts, 7 flies, and 5 gets four shield lists.
        if (boss == 1 || boss == 3) lists.push_back({"stand", "stand", kBossStandFrames});
        if (boss == 4) lists.push_back({"spell", "spell", kSorcererSpellFrames});
        if (boss == 6) lists.push_back({"spell", "spell", kSnowmanSpellFrames});
        if (boss == 7) lists.push_back({"fly", "fly", kBossFlyFrames});
        if (boss == 5) {
            lists.push_back({"shield_walk", "shieldwalk", kBossWalkFrames});
            lists.push_back({"shield_turn", "shieldturn", kBossTurnFrames});
            lists.push_back({"shield_up", "shieldup", kShieldMoveFrames});
            lists.push_back({"shield_down", "shielddown", kShieldMoveFrames});
        }
        for (const List& list : lists)
            for (const char* side : {"left", "right"})
                m.Frames(folder + list.folder + "_" + side + "/" + id + list.name + side + "_%.4i", 1, list.frames);
        // Each boss also has one defeat picture in the story folder, with a two-digit number:
        // boss_05_defeat.
        m.Image(FormatFrame("images/mainmenu/story_menuparts/boss_%.2i_defeat", boss));
    }
    // The hive, cart and fog lists belong to one boss each, so they sit outside the loop with
    // fixed folders.
    m.Frames("images/boses/boss_01/hive_stand/hive_stand_%.4i", 1, kHiveStandFrames);
    m.Frames("images/boses/boss_01/hive_hit/hive_hit_%.4i", 1, kHiveHitFrames);
    m.Frames("images/boses/boss_01/hive_end/hive_end_%.4i", 1, kHiveEndFrames);
    m.Image("images/boses/boss_01/telega");
    m.Image("images/boses/boss_01/telega_wheels");
    m.Frames("images/boses/boss_03/water/water_%.4i", 1, kFishWaterFrames);
    m.Frames("images/boses/boss_04/boss_fog_01/boss_fog_01_%.4i", 1, kSorcererFogFrames);
    m.Frames("images/boses/boss_04/boss_fog_02/boss_fog_02_%.4i", 1, kSorcererFogFrames);
}

// Adds the game field pieces in three sizes, the field's menu and book buttons, the boss bars and
// the numbered backdrops.
void AddFieldAndGui(ManifestBuilder& m) {
    for (const char* size : {"big", "med", "small"}) {
        // Three sizes times ten parts gives thirty images; for example,
        // images/mainmenu/gui/game_field_med/part_08_boss_med.
        for (const char* part : {"part_01", "part_02", "part_03", "part_04", "part_05", "part_06", "part_07",
                                 "part_08_boss", "part_09_boss", "part_10"})
            m.Image(std::string("images/mainmenu/gui/game_field_") + size + "/" + part + "_" + size);
    }
    const std::string gui = "images/mainmenu/gui/";
    m.Image(gui + "part_10_menu");
    m.Image(gui + "part_10_menu_over");
    m.Image(gui + "part_10_menu_clicked");
    // The empty variant adds the plain part_11_book, then its _over, _clicked and _disabled forms.
    for (const char* variant : {"", "_over", "_clicked", "_disabled"}) m.Image(gui + "part_11_book" + variant);
    m.Image(gui + "boss_bottle_level");
    m.Image(gui + "boss_bottle_top");
    m.Image(gui + "boss_health");
    // Backdrops count from 0 to kBossCount... no: from 0 up to kBackdropCount minus one, with two
    // digits, so background_00 is the first. Unlike the frame lists, the upper end is excluded
    // here.
    for (int i = 0; i < GameData::kBackdropCount; ++i)
        m.Image(FormatFrame("images/mainmenu/menuparts/background_%.2i", i));
}

// Adds the menu pictures: logos, loading screen, main menu, my levels, profile, workshop,
// survival, options, book, credits, defeat, statistics, win and hall of fame. Most buttons come
// through Button, which adds their _over and _down forms.
void AddMenus(ManifestBuilder& m) {
    const std::string mm = "images/mainmenu/";
    for (const char* logo : {"logo_1", "logo_2", "logo_3"}) m.Image(std::string("images/logo/") + logo);
    const std::string ls = mm + "loading_screen/";
    for (const char* name : {"game_name", "loading_bar", "loading_bar_progress", "loading_bar_top", "loading_bar_text"})
        m.Image(ls + name);
    m.Button(ls + "loading_bar_button");
    // The loading-bar button has both the three still Button pictures and a thirty-frame animation
    // in its own folder.
    m.Frames(ls + "loading_bar_button_anim/loading_bar_button_%.4i", 1, 30);

    const std::string main = mm + "main_menuparts/";
    for (const char* button : {"button_adventure", "button_survival", "button_my_levels", "button_workshop",
                               "button_hallfame", "button_options", "button_credits", "button_quit"})
        m.Button(main + button);
    // The prefix is joined before formatting, so the result runs
    // main_menuparts/mainmenu_background_layer_01 to _04.
    for (int i = 1; i <= 4; ++i) m.Image(FormatFrame((main + "mainmenu_background_layer_%.2i").c_str(), i));
    for (int i = 1; i <= 3; ++i) m.Image(FormatFrame((main + "mainmenu_background_cloud_%.2i").c_str(), i));
    for (const char* element : {"liana", "liana_small", "grass", "leaves"})
        m.Image(main + "animated_elements/" + element);

    const std::string myLevels = mm + "my_levels/";
    for (const char* panel : {"list_panel", "detail_panel", "note_panel"}) m.Image(myLevels + panel);
    // Each of these my-levels buttons also has a _disabled picture, four images per button.
    for (const char* button : {"button_play", "button_prove", "button_export", "button_export_all", "button_remove",
                               "button_import", "button_edit"}) {
        m.Button(myLevels + button);
        m.Image(myLevels + button + "_disabled");
    }
    m.Button(myLevels + "button_back");

    const std::string profile = mm + "profile_menuparts/";
    for (const char* button :
         {"welcome_player_button", "dif_right_button", "dif_left_button", "arrow_up", "arrow_down", "button_ok",
          "button_cancel", "button_new_player", "button_delete_player", "button_yes", "button_no"})
        m.Button(profile + button);
    // Of the profile buttons, only button_ok has a disabled picture.
    m.Image(profile + "button_ok_disabled");
    for (const char* image :
         {"welcome_player", "change_player", "new_player", "delete_player", "question", "select_line", "slider"})
        m.Image(profile + image);

    m.Button(mm + "workshop_menuparts/button");
    m.Image(mm + "workshop_menuparts/button_disabled");

    const std::string survival = mm + "survival_menuparts/";
    for (const char* button : {"button_back", "button_start", "button_prev", "button_next"})
        m.Button(survival + button);
    m.Image(survival + "button_start_disabled");
    m.Image(survival + "best_results_menu");
    m.Image(survival + "surv_result_line");
    // Survival desks 01 to 03 each add a normal and a _disabled picture, such as desk_02 and
    // desk_02_disabled.
    for (int size = 1; size <= 3; ++size) {
        m.Image(FormatFrame(survival + "desk_%.2i", size));
        m.Image(FormatFrame(survival + "desk_%.2i", size) + "_disabled");
    }

    const std::string options = mm + "options_menuparts/";
    for (const char* image : {"options_menu", "options_game_menu", "options_map_menu", "checkbox_on", "checkbox_off",
                              "slider", "sound_tick", "music_tick"})
        m.Image(options + image);
    for (const char* button : {"button_ok", "button_back", "button_inmenu", "button_restart", "button_inmap",
                               "button_stop", "button_inworkshop", "button_inmylevels"})
        m.Button(options + button);

    const std::string book = mm + "book_menuparts/";
    m.Image(book + "book");
    m.Image(book + "book_top");
    for (const char* button : {"book_left_arrow", "book_right_arrow"}) m.Button(book + button);
    // Bookmarks have only normal and _over pictures.
    for (const char* mark : {"bookmark_spells", "bookmark_elements", "bookmark_close"}) {
        m.Image(book + mark);
        m.Image(book + mark + "_over");
    }

    m.Image(mm + "credits_menuparts/credits");
    m.Button(mm + "credits_menuparts/button_ok");
    m.Image(mm + "defeat_menuparts/defeat_menu");
    m.Button(mm + "defeat_menuparts/button_back_to_map");
    m.Button(mm + "defeat_menuparts/button_restart_level");
    m.Image(mm + "statistic_menuparts/statistic_menu");
    m.Image(mm + "statistic_menuparts/statistic_menu_survival");
    m.Button(mm + "statistic_menuparts/button_ok");
    m.Image(mm + "win_menuparts/win_menu");
    m.Button(mm + "win_menuparts/button_next_stage");

    const std::string hof = mm + "hall_of_fame_menuparts/";
    for (const char* image : {"awards_menu", "hof_field", "hof_result_line", "hof_awards_line"}) m.Image(hof + image);
    m.Button(hof + "button_back");
    m.Button(hof + "button_in_main_menu");

    // Four arrow animations of twenty-five frames each: mainmenu/arrows/arrow_7/arrow_7_0001 to
    // _0025.
    for (const char* arrow : {"arrow_1", "arrow_3", "arrow_7", "arrow_9"})
        m.Frames(mm + "arrows/" + arrow + "/" + arrow + "_%.4i", 1, 25);
}

// Adds the world map's animations, stills and buttons, then the story pictures.
void AddMapAndStory(ManifestBuilder& m) {
    const std::string map = "images/mainmenu/worldmap_menuparts/";
    // Adds the map's animated arrow (twenty frames) and water tile (sixty frames).
    m.Frames(map + "arrow/map_arrow_%.4i", 1, 20);
    m.Frames(map + "water_tile/water_tile_%.4i", 1, 60);
    // The star animation folder and files carry the grade: gold_star_animation/gold_star_0001 to
    // _0050.
    for (const char* star : {"gold", "silver", "bronze"})
        m.Frames(map + star + "_star_animation/" + star + "_star_%.4i", 1, 50);
    for (const char* image : {"water_gradient", "water_reflection", "world_map_top", "worldmap_menu",
                              "level_statistic_menu", "level_statistic_menu_monster", "point_closed", "route_dot"})
        m.Image(map + image);
    // Map points are Buttons, so each point kind has _over and _down pictures.
    for (const char* point : {"point_red", "point_gold", "point_silver", "point_bronze", "point_empty", "point_active"})
        m.Button(map + point);
    for (const char* button : {"button_map_options", "button_map_awards", "button_map_main_menu",
                               "button_statistic_back", "button_statistic_replay"})
        m.Button(map + button);

    const std::string story = "images/mainmenu/story_menuparts/";
    // Five pictures times three layers gives fifteen images, from stoty_pic_01_layer_01 to
    // stoty_pic_05_layer_03.
    for (int picture = 1; picture <= 5; ++picture)
        for (int layer = 1; layer <= 3; ++layer)
            m.Image(story + FormatFrame("stoty_pic_%.2i", picture) + FormatFrame("_layer_%.2i", layer));
    for (const char* image :
         {"stoty_pic_03_curtain", "story_dialog", "enchantress_01", "level_defeat_01", "level_defeat_02"})
        m.Image(story + image);
    // The waterfall starts at frame 0, so it has twenty-one frames. The enchantress's eyes use two
    // digits, 01 to 04.
    m.Frames(story + "waterfall/waterfall_%.4i", 0, 20);
    m.Frames(story + "enchantress_eyes/enchantress_eyes_%.2i", 1, 4);
}

// Letter pictures of the start and win banners; their strips are data
// files written together with the pictures.
void AddBanners(ManifestBuilder& m) {
    // The English words: a language's letters are its own extra pictures.
    const AssetContext english("", 0);
    // The number of letter pictures of each banner is the count of non-space characters in its
    // English word. A word such as "GO GO" would give start_01 to start_04.
    for (const auto& [strip, text] :
         {std::pair{"start", GameData::kStartBannerText}, std::pair{"win", GameData::kWinBannerText}}) {
        // The text is looked up through an English-only context, so the counts do not depend on
        // any catalogue.
        const int letters = BannerLetterCount(english.Text(text));
        m.Frames(std::string("images/banners/") + strip + "_%.2i", 1, letters);
    }
}

// Each name gives a description file and a picture through Particle.
void AddParticles(ManifestBuilder& m) {
    for (const char* name : {"red_smoke",
                             "fire",
                             "ice_brick_explosion",
                             "brick_switch",
                             "show_panel",
                             "win_images",
                             "fly_bonus_particle",
                             "enable_bonus_slot",
                             "use_bonus",
                             "unlock_lock",
                             "get_special_spell",
                             "get_special_spell_02",
                             "fly_bee",
                             "ice_ball_explosion",
                             "fog_ball_explosion",
                             "fly_fog",
                             "boss_particles/bottle_green",
                             "boss_particles/boss_frozen",
                             "boss_particles/boss_00",
                             "boss_particles/bomb",
                             "blue_ball_explosion",
                             "red_ball_explosion",
                             "green_ball_explosion",
                             "yellow_ball_explosion",
                             "bonus_ball_explosion",
                             "ice_ball_pre_explosion",
                             "color_ball_explosion",
                             "hammer_spell_explosion"})
        m.Particle(name);
    // For each colour C, the collect particle is named collect_in_C_basket, plus one for the wrong
    // basket.
    for (const char* colour : GameData::kColours) m.Particle(std::string("collect_in_") + colour + "_basket");
    m.Particle("collect_in_wrong_basket");
    for (const char* kind : GameData::kBallKinds) m.Particle(kind);  // the trail of each ball kind
}

// These paths carry their extensions, so CandidateFiles checks each exactly as written.
void AddMeshesFontsData(ManifestBuilder& m) {
    for (const char* mesh :
         {"images/mainmenu/loading_screen/game_name.anm", "images/mainmenu/main_menuparts/animated_elements/liana.anm",
          "images/mainmenu/main_menuparts/animated_elements/small_liana.anm",
          "images/mainmenu/main_menuparts/animated_elements/grass.anm",
          "images/mainmenu/main_menuparts/animated_elements/leaves.anm",
          "images/mainmenu/story_menuparts/stoty_pic_03_curtain.anm"})
        m.Add(ResourceKind::Mesh, mesh);
    // Font names are case-sensitive as listed. simplefont and simpleFont_green are separate files.
    for (const char* font : {"simplefont", "simpleFont_green", "simplefont_small", "simplefont_big", "simplefont_med",
                             "dialogsFont", "tipsFont", "scoresFont", "snowFont", "fogFont", "headlinefont"})
        m.Add(ResourceKind::Font, std::string("fonts/") + font + ".txt");
    for (const char* file :
         {"gameSettings.xml", "book.xml", "start_images.xml", "win_images.xml", "gametexts.txt", "credits.txt",
          "mainmenu.xml", "map.xml", "start_story.xml", "end_story.xml", "loadscreen.xml", "hall_of_fame.xml",
          "levels/mainmenu.xml", "levels/survival_small.xml", "levels/survival_medium.xml", "levels/survival_big.xml"})
        m.Add(ResourceKind::Data, std::string("data/") + file);
    // Every level from 1 to kLevelCount has three files. Level 7 gives data/levels/level_7.xml,
    // level_7_easy.xml and level_7_hard.xml.
    for (int level = 1; level <= GameData::kLevelCount; ++level)
        for (const char* variant : {".xml", "_easy.xml", "_hard.xml"})
            m.Add(ResourceKind::Data, FormatFrame("data/levels/level_%i", level) + variant);
    // Dialog files are listed by name; their numbers are not consecutive.
    for (const char* dialog :
         {"dialog_1", "dialog_3", "dialog_4", "dialog_5", "dialog_6", "dialog_7", "dialog_8", "dialog_9",
          "dialog_in_hall_of_fame", "dialog_in_level_35", "dialog_in_level_35_end", "dialog_in_level_6_add_spell"})
        m.Add(ResourceKind::Data, std::string("data/dialogs/") + dialog + ".xml");
}

// Sound paths without an extension may be found as .wav, .ogg or .au. The two melodies give their
// .ogg extension and are checked exactly.
void AddSounds(ManifestBuilder& m) {
    for (const char* sound : {"collect_right",
                              "collect_wrong",
                              "switch",
                              "cnock",
                              "defeat",
                              "win",
                              "hit_metal_01",
                              "ball_bang",
                              "bomb",
                              "coin_collect",
                              "spells/basket_up",
                              "spells/basket_down",
                              "spells/basket_change",
                              "boiling_water",
                              "time_reverse",
                              "ice_breaking",
                              "ice",
                              "unlock",
                              "ice_bomb",
                              "ice_damage_00",
                              "ice_damage_01",
                              "ice_damage_02",
                              "fog_bomb",
                              "spells/hammer_spell_down",
                              "spells/slow_motion",
                              "bomb_fish",
                              "bomb_health",
                              "bomb_miss",
                              "healing",
                              "fly_bees/01_fly_bees_looped",
                              "fly_bees/02_fly_bees_click",
                              "fly_bees/03_fly_bees_catch_say",
                              "boss_voices/boss_07_fly"})
        m.Sound(std::string("sounds/") + sound);
    // The loop starts at 0, so the voices cover one more number than the boss animations:
    // boss_00_start and boss_00_death are also expected.
    for (int boss = 0; boss <= GameData::kBossCount; ++boss) {
        m.Sound(FormatFrame("sounds/boss_voices/boss_%.2i_start", boss));
        m.Sound(FormatFrame("sounds/boss_voices/boss_%.2i_death", boss));
    }
    for (const char* sound : {"004_wood_button_roll_in",
                              "005_wood_button_roll_out",
                              "006_wood_button_over",
                              "007_wood_button_click",
                              "008_paper_button_over",
                              "009_paper_button_click",
                              "010_stone_button_over",
                              "011_stone_button_click",
                              "012_paper_show",
                              "013_game_field_show",
                              "014_game_field_hide",
                              "015_bonus_panel_show",
                              "016_bonus_panel_hide",
                              "017_side_panels_show",
                              "018_side_panels_hide",
                              "019_start_text",
                              "020_win_text",
                              "021_spell_book_show",
                              "022_spell_book_hide",
                              "023_spell_book_list",
                              "024_bookmark_click",
                              "025_scores_inc",
                              "026_salute",
                              "027_medal_show",
                              "028_spell_fly",
                              "029_spell_get",
                              "030_spell_use",
                              "031_spell_show",
                              "033_basket_full",
                              "034_inc_life",
                              "035_dec_life",
                              "036_get_special_spell",
                              "037_ball_death",
                              "038_coin_death",
                              "039_pen",
                              "040_wow_01",
                              "041_wow_02",
                              "042_uhuuu_01",
                              "043_uhuuu_02",
                              "044_ball_vanish",
                              "045_blue_button_click",
                              "046_blue_button_over",
                              "047_map_star",
                              "048_loading_bar_complete",
                              "049_hall_of_fame_score",
                              "050_glass",
                              "defeat_melody.ogg",
                              "win_melody.ogg"})
        m.Sound(std::string("sounds/interface/") + sound);
    // The menu music is its own kind and names its file exactly.
    m.Add(ResourceKind::Music, "music/menu_theme.ogg");
}

// The order of the groups does not affect the result, because Finish sorts by path and merges
// repeats.
std::vector<ManifestEntry> BuildManifest() {
    ManifestBuilder m;
    AddBallsAndBoard(m);
    AddEffects(m);
    AddHud(m);
    AddBosses(m);
    AddFieldAndGui(m);
    AddMenus(m);
    AddMapAndStory(m);
    AddBanners(m);
    AddParticles(m);
    AddMeshesFontsData(m);
    AddSounds(m);
    return m.Finish();
}

// Only a dot after the last slash counts. "fonts/x.txt" and "a.png" have an extension;
// "images/a.b/c" does not.
bool HasExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

}  // namespace

// Gives the word the check report prints for each kind. The final return covers a value outside
// the listed kinds.
std::string_view KindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Image: return "image";
        case ResourceKind::Sound: return "sound";
        case ResourceKind::Music: return "music";
        case ResourceKind::Font: return "font";
        case ResourceKind::Particle: return "particle";
        case ResourceKind::Mesh: return "mesh";
        case ResourceKind::Data: return "data";
    }
    return "?";
}

// Only the ASCII space is excluded, so "YOU WIN" counts 6 letters.
int BannerLetterCount(std::wstring_view word) {
    return static_cast<int>(std::count_if(word.begin(), word.end(), [](wchar_t c) { return c != L' '; }));
}

// The manifest is built on the first call and the same vector is returned afterwards. The static
// is initialised once even when several threads call it.
const std::vector<ManifestEntry>& Manifest() {
    static const std::vector<ManifestEntry> manifest = BuildManifest();
    return manifest;
}

// Formats one int into pattern, so pattern must ask for at most one int. The string_view is copied
// into a string because snprintf needs a terminated format. If formatting fails or needs 512 bytes
// or more, the pattern comes back unchanged. "boss_%.2i_defeat" with 3 gives "boss_03_defeat".
std::string FormatFrame(std::string_view pattern, int number) {
    const std::string format(pattern);
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, format.c_str(), number);
    if (length < 0 || static_cast<size_t>(length) >= sizeof buffer) return format;
    return buffer;
}

std::vector<std::string> CandidateFiles(const ManifestEntry& entry) {
    if (HasExtension(entry.path)) return {entry.path};
    switch (entry.kind) {
        case ResourceKind::Image:
            return {entry.path + ".tga", entry.path + ".jpg", entry.path + ".png", entry.path + ".gif"};
        case ResourceKind::Sound: return {entry.path + ".wav", entry.path + ".ogg", entry.path + ".au"};
        default: return {entry.path};
    }
}

// An entry counts as present when any candidate is a regular file under dir. The error_code
// overload turns access errors into "not found" instead of an exception. Missing entries keep the
// manifest's sorted order.
std::vector<ManifestEntry> MissingEntries(const std::string& dir) {
    std::vector<ManifestEntry> missing;
    for (const ManifestEntry& entry : Manifest()) {
        bool found = false;
        // The search stops at the first candidate found, so an entry is counted once however many
        // of its files exist.
        for (const std::string& candidate : CandidateFiles(entry)) {
            std::error_code error;
            if (std::filesystem::is_regular_file(std::filesystem::path(dir) / candidate, error)) {
                found = true;
                break;
            }
        }
        if (!found) missing.push_back(entry);
    }
    return missing;
}

}  // namespace Qorlu
