// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/settings_pages.h"

#include <algorithm>

#include "game/levels/level_limits.h"
#include "game/workshop_screens/design_values.h"

namespace Qorlu {
namespace {

using Kind = SettingsRow::Kind;

// The braces fill kind, key, highKey and caption in that order. A value row has no high key.
SettingsRow Value(const char* key, int caption) { return {Kind::Value, key, "", caption}; }
SettingsRow Range(const char* low, const char* high, int caption) { return {Kind::Range, low, high, caption}; }
SettingsRow Heading(int caption) { return {Kind::Heading, "", "", caption}; }
// Captioned by the key as the file writes it.
SettingsRow Keyed(const char* key) { return {Kind::Value, key, "", 0}; }

// The difficulty indexes design.sheets, so it must be a valid sheet index.
std::vector<SettingsRow> BasketRows(const LevelDesign& design, int difficulty) {
    std::vector<SettingsRow> rows = {Value("board_size", 1746), Heading(1747)};
    const std::vector<std::string>& colours = BasketColours();
    // Every basket colour gets a row, captioned by its picture, whether or not this sheet asks for
    // it.
    for (const std::string& colour : colours) rows.push_back({Kind::Value, NeedBallsKey(colour), "", 0});
    // Colours the sheet asks for that are not among the basket colours get rows after them. This
    // lets a value the file holds be seen and taken out.
    for (const auto& [colour, count] : design.sheets[difficulty].settings.needBalls)
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            rows.push_back({Kind::Value, NeedBallsKey(colour), "", 0});
    return rows;
}

std::vector<SettingsRow> SlotRows(const LevelDesign& design) {
    std::vector<SettingsRow> rows;
    // The board's size decides the slot count, and each slot is captioned by its number.
    for (int slot = 0; slot < BoardSlotCount(design.boardSize); ++slot)
        rows.push_back({Kind::Value, BonusSlotKey(slot), "", 0});
    return rows;
}

}  // namespace

// The pages' names follow the enum's order: Baskets reads text 1740 and More reads 1745.
int SettingsPageCaption(SettingsPage page) { return 1740 + static_cast<int>(page); }

std::vector<SettingsRow> SettingsRows(SettingsPage page, const LevelDesign& design, int difficulty) {
    switch (page) {
        case SettingsPage::Baskets: return BasketRows(design, difficulty);
        case SettingsPage::Balls:
            return {
                Value("time_between_balls", 1748),   Value("speed_multipler", 1749),
                Value("bonus_count", 1750),          Value("key_count", 1751),
                Value("spell_name_after_key", 1752), Value("magnete_ball_every_n_balls", 1753),
            };
        case SettingsPage::Hazards:
            return {
                Value("snow_balls_count", 1754),
                Value("snow_ball_count_one_time", 1755),
                Range("snow_ball_time_min", "snow_ball_time_max", 1756),
                Value("fog_balls_count", 1757),
                Range("fog_ball_time_min", "fog_ball_time_max", 1758),
                Value("fog_time", 1759),
                Value("fog_change_spells_count", 1760),
                Range("auto_freeze_time_min", "auto_freeze_time_max", 1761),
                Value("fly_bee_spawn_time", 1762),
                Value("fly_bee_count_one_time", 1763),
                Value("fly_bee_count_one_time_prob", 1764),
            };
        case SettingsPage::Slots: return SlotRows(design);
        case SettingsPage::Look:
            return {
                Value("background", 1766),
                Value("music", 1632),
                Value("music2", 1767),
                Value("lagoon", kLagoonText),
                Value("brick_rows_left_out", kRowsLeftOutText),
            };
        case SettingsPage::More:
            // These rows all have caption 0, so they show the keys as the level file writes them.
            return {
                Keyed("time_between_balls_then_collect_coins"),
                Keyed("speed_multipler_then_collect_coins"),
                Keyed("start_dialog"),
                Keyed("dialog_before_start_particles"),
                Keyed("start_tip"),
                Keyed("boss_level"),
                Keyed("boss_number"),
                Keyed("boss_speed_mult"),
                Keyed("balls_in_boss_level"),
                Keyed("bomb_ball_count_one_time"),
                Keyed("boss_hp"),
                Keyed("boss_pos_y"),
                {Kind::Range, "boss_left_corner", "boss_right_corner", 0},
                Keyed("boss_time_between_spells"),
                Keyed("boss_uley_spawn_time"),
            };
    }
    // Reached only for a page outside the enum's values, which gets no rows.
    return {};
}

}  // namespace Qorlu
