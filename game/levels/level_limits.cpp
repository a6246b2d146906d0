// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_limits.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Qorlu {
namespace {

// Range fills the fields every kind shares; low and high stay 0 for Choice and Text, which
// LevelValueWithin and DescribeRange never read as bounds because they return before the numeric
// branch for those kinds.
LevelValueRange Range(const char* key, LevelValueKind kind, double low = 0, double high = 0) {
    LevelValueRange range;
    range.key = key;
    range.kind = kind;
    range.low = low;
    range.high = high;
    return range;
}

// A Whole range is still parsed as a decimal first, and then must also be plain digits with at
// most a leading minus (see LevelValueWithin).
LevelValueRange Whole(const char* key, double low, double high) { return Range(key, LevelValueKind::Whole, low, high); }

LevelValueRange Number(const char* key, double low, double high) {
    return Range(key, LevelValueKind::Number, low, high);
}

// Off takes the range by value and returns the altered copy, so it can wrap a Whole or Number call
// inside the table; the off value is accepted even though it lies outside [low, high].
LevelValueRange Off(LevelValueRange range, double offValue) {
    range.hasOff = true;
    range.offValue = offValue;
    return range;
}

// The list is moved in, and LevelValueWithin matches its entries exactly and case-sensitively.
LevelValueRange Choice(const char* key, std::vector<std::string> choices) {
    LevelValueRange range = Range(key, LevelValueKind::Choice);
    range.choices = std::move(choices);
    return range;
}

LevelValueRange Text(const char* key) { return Range(key, LevelValueKind::Text); }

// Eight names, background_00 to background_07: the leading "0" is part of the prefix, not padding.
std::vector<std::string> Backdrops() {
    std::vector<std::string> names;
    for (int i = 0; i <= 7; ++i) names.push_back("background_0" + std::to_string(i));
    return names;
}

// music/level_1.ogg to music/level_5.ogg; both music and music2 take this same list.
std::vector<std::string> Tracks() {
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i) names.push_back("music/level_" + std::to_string(i) + ".ogg");
    return names;
}

// The bounds leave room around what the campaign uses, and stop where play
// breaks down: balls faster than the bricks can be turned, a spawner that
// floods the field, fuses too short to see.
std::vector<LevelValueRange> MakeRootRanges() {
    LevelValueRange boardSize = Choice("board_size", {"big", "medium", "small"});
    // The board's look: the lagoon (1 or 0) of a monster level, and the rows
    // of bricks left out at the bottom of the grid, leaving at least three
    // rows on any board.
    LevelValueRange lagoon = Whole("lagoon", 0, 1);
    LevelValueRange rowsLeftOut = Whole("brick_rows_left_out", 0, kMaxBrickRowsLeftOut);
    // The flag is set through pointers before the return, because the table below holds copies of
    // these three ranges and they must carry it.
    for (LevelValueRange* board : {&boardSize, &lagoon, &rowsLeftOut}) board->baseFileOnly = true;
    // FindLevelRange walks this table in order and stops at the first match, so a key listed twice
    // would leave the later entry unreachable.
    return {
        boardSize,
        Choice("background", Backdrops()),
        Choice("music", Tracks()),
        Choice("music2", Tracks()),
        Text("start_dialog"),
        Text("dialog_before_start_particles"),
        Text("start_tip"),
        Choice("spell_name_after_key", SlotSpellNames()),
        Number("time_between_balls", 1.0, 15.0),
        Number("time_between_balls_then_collect_coins", 1.0, 15.0),
        Number("speed_multipler", 0.3, 2.0),
        Number("speed_multipler_then_collect_coins", 0.3, 2.0),
        Whole("bonus_count", 0, 50),
        Whole("snow_balls_count", 0, 30),
        Whole("snow_ball_count_one_time", 1, 5),
        Number("snow_ball_time_min", 0.5, 10.0),
        Number("snow_ball_time_max", 0.5, 10.0),
        Whole("fog_balls_count", 0, 30),
        Number("fog_ball_time_min", 0.5, 10.0),
        Number("fog_ball_time_max", 0.5, 10.0),
        Number("fog_time", 1.0, 20.0),
        Whole("fog_change_spells_count", 0, 8),
        Whole("key_count", 0, 20),
        Whole("bomb_ball_count_one_time", 1, 5),
        Off(Whole("magnete_ball_every_n_balls", 2, 50), -1),
        Number("auto_freeze_time_min", 1.0, 60.0),
        Number("auto_freeze_time_max", 1.0, 60.0),
        Off(Number("fly_bee_spawn_time", 3.0, 120.0), -1),
        Whole("fly_bee_count_one_time", 1, 6),
        Number("fly_bee_count_one_time_prob", 0.0, 100.0),
        Whole("boss_level", 0, 1),
        Whole("boss_number", 1, 7),
        Number("boss_speed_mult", 0.3, 2.0),
        Whole("balls_in_boss_level", 1, 500),
        Number("boss_hp", 1.0, 200.0),
        Whole("boss_pos_y", 200, 480),
        Whole("boss_left_corner", 120, 600),
        Whole("boss_right_corner", 120, 600),
        Number("boss_time_between_spells", 1.0, 120.0),
        Number("boss_uley_spawn_time", 1.0, 120.0),
        lagoon,
        rowsLeftOut,
    };
}

// A number written the way a person or the writer would: no hex, no
// "inf" or "nan", nothing after it.
bool ParseDecimal(std::string_view text, double& value) {
    // Empty text and text over 40 characters are refused before parsing; the character filter then
    // refuses "0x1A", "inf", "nan" and any space, none of which strtod would reject by itself.
    if (text.empty() || text.size() > 40) return false;
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return false;
    // strtod needs a NUL-terminated string, which a string_view need not be.
    const std::string copy(text);
    char* end = nullptr;
    // errno is cleared so an overflow such as "1e999" shows as ERANGE; the end test refuses
    // trailing text such as "1.5.2", where strtod stops at the second dot.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && errno == 0 && std::isfinite(value);
}

// One optional leading minus, then at least one digit: "-0" and "12" pass, while "-", "+3", "3.0"
// and "1e1" fail.
bool IsPlainWhole(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// %g keeps up to six significant digits and drops trailing zeros, so 15.0 reads "15", 0.3 reads
// "0.3" and -1 reads "-1".
std::string Shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Even rows 0, 2, 4 ... and odd rows 1, 3, 5 ... of each board, with their
// bricks per row; the field lays the bricks out by the same counts.
struct GridShape {
    int evenRows, evenColumns, oddRows, oddColumns;
};

// Big has 9 rows in all (5 even, 4 odd), medium 9 and small 7; Big and any unlisted value fall
// through to the big grid.
GridShape Grid(BoardSize size) {
    switch (size) {
        case BoardSize::Medium: return {5, 4, 4, 3};
        case BoardSize::Small: return {4, 4, 3, 3};
        case BoardSize::Big: break;
    }
    return {5, 5, 4, 4};
}

}  // namespace

const std::vector<LevelValueRange>& LevelRootRanges() {
    // Built once on first call and kept for the program's life, so the pointers FindLevelRange
    // returns into it stay valid.
    static const std::vector<LevelValueRange> ranges = MakeRootRanges();
    return ranges;
}

// A linear search over the table, comparing the string_view with each key's C string.
const LevelValueRange* FindLevelRange(std::string_view key) {
    for (const LevelValueRange& range : LevelRootRanges())
        if (key == range.key) return &range;
    return nullptr;
}

// Not part of the root table, so FindLevelRange never returns it.
const LevelValueRange& NeedBallsCountRange() {
    static const LevelValueRange range = Whole("count", 0, 50);
    return range;
}

// Choice and Text are settled at once (Text by byte length only); the numeric kinds go on to
// parsing, the whole-number test, the off value and the bounds, in that order.
bool LevelValueWithin(const LevelValueRange& range, std::string_view text) {
    switch (range.kind) {
        case LevelValueKind::Choice:
            return std::find(range.choices.begin(), range.choices.end(), text) != range.choices.end();
        case LevelValueKind::Text: return text.size() <= kMaxLevelTextBytes;
        case LevelValueKind::Whole:
        case LevelValueKind::Number: break;
    }
    double value = 0;
    if (!ParseDecimal(text, value)) return false;
    // The game reads a whole number up to its first other character: "1e1"
    // would be 1 to it.
    if (range.kind == LevelValueKind::Whole && !IsPlainWhole(text)) return false;
    // The off value is tested before the bounds: for magnete_ball_every_n_balls "-1" passes here
    // although it is below 2, while "-2" falls through and fails.
    if (range.hasOff && value == range.offValue) return true;
    // Both bounds are inclusive: "15" passes time_between_balls, "15.01" does not.
    return value >= range.low && value <= range.high;
}

// For magnete_ball_every_n_balls the numeric branch builds "2 to 50", then "a whole number from 2
// to 50", then "-1 (off) or a whole number from 2 to 50".
std::string DescribeRange(const LevelValueRange& range) {
    switch (range.kind) {
        case LevelValueKind::Choice: {
            std::string text = "one of";
            // The first choice gets a space and each later one a comma, giving "one of big,
            // medium, small"; an empty list leaves just "one of".
            for (size_t i = 0; i < range.choices.size(); ++i) text += (i ? ", " : " ") + range.choices[i];
            return text;
        }
        case LevelValueKind::Text: return "a text of at most " + std::to_string(kMaxLevelTextBytes) + " bytes";
        case LevelValueKind::Whole:
        case LevelValueKind::Number: break;
    }
    std::string text = Shown(range.low) + " to " + Shown(range.high);
    if (range.kind == LevelValueKind::Whole) text = "a whole number from " + text;
    if (range.hasOff) text = Shown(range.offValue) + " (off) or " + text;
    return text;
}

// Only the key names are held here; each names two entries of the root table, and the comparison
// is made by the caller.
const std::vector<LevelRangePair>& LevelRangePairs() {
    static const std::vector<LevelRangePair> pairs = {
        {"snow_ball_time_min", "snow_ball_time_max"},
        {"fog_ball_time_min", "fog_ball_time_max"},
        {"auto_freeze_time_min", "auto_freeze_time_max"},
        {"boss_left_corner", "boss_right_corner"},
    };
    return pairs;
}

const std::vector<std::string>& BasketColours() {
    static const std::vector<std::string> colours = {"red", "green", "blue", "yellow"};
    return colours;
}

const std::vector<std::string>& SlotSpellNames() {
    static const std::vector<std::string> names = {
        "empty",        "slowmo",         "slowmoboss",  "change_basket", "revert_time", "collect_red", "collect_green",
        "collect_blue", "collect_yellow", "collect_all", "freeze",        "key",         "hammer",
    };
    return names;
}

bool BoardHasRow(BoardSize size, int rowCode, int bottomRowsLeftOut) {
    const GridShape grid = Grid(size);
    // The even and odd rows interleave: the row codes run from the top.
    const int rows = grid.evenRows + grid.oddRows;
    // clamp makes a negative left-out count act as 0 and one larger than the board leave no rows:
    // on the big board (9 rows) with 2 left out, codes 0 to 6 remain, so code 7 is refused.
    if (rowCode < 0 || rowCode >= rows - std::clamp(bottomRowsLeftOut, 0, rows)) return false;
    // An even code counts among the even rows and an odd code among the odd rows: big-board code 6
    // is even row 3, and 3 < 5.
    return rowCode % 2 == 0 ? rowCode / 2 < grid.evenRows : rowCode / 2 < grid.oddRows;
}

bool BoardHasBrick(BoardSize size, int column, int rowCode, int bottomRowsLeftOut) {
    if (!BoardHasRow(size, rowCode, bottomRowsLeftOut) || column < 0) return false;
    const GridShape grid = Grid(size);
    // Even and odd rows differ in width: on the medium board row 1 has 3 bricks, so column 3
    // exists only on even rows.
    return column < (rowCode % 2 == 0 ? grid.evenColumns : grid.oddColumns);
}

// Small gives 6; Medium, Big and any other value give 8.
int BoardSlotCount(BoardSize size) { return size == BoardSize::Small ? 6 : 8; }

}  // namespace Qorlu
