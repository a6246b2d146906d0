// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/design_values.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "framework/util/number_parse.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_timings.h"
#include "game/levels/level_writer.h"

namespace Qorlu {
namespace {

using Value = std::optional<std::string>;

// Keys of the form "NeedBalls.<colour>" and "BonusSlots.<n>" are built by NeedBallsKey and
// BonusSlotKey, and are recognised by these prefixes before the table is consulted.
constexpr std::string_view kNeedBallsPrefix = "NeedBalls.";
constexpr std::string_view kBonusSlotPrefix = "BonusSlots.";
// What a bonus slot key reads when no spell is in that slot. Writing it clears the slot.
constexpr const char* kEmptySlot = "empty";

// Floats are written as level files write numbers, so the value shown matches the value saved.
std::string AsText(float value) { return FormatLevelNumber(value); }
std::string AsText(int value) { return std::to_string(value); }
std::string AsText(const std::string& value) { return value; }

// A plain field always has a value.
template <typename T>
Value AsValue(const T& member) {
    return AsText(member);
}
// An empty optional field reads as no value, meaning the file leaves the key out.
template <typename T>
Value AsValue(const std::optional<T>& member) {
    return member ? Value(AsText(*member)) : std::nullopt;
}

// How bad text is turned into a number is up to ParseFloat and ParseInt.
void FromText(const std::string& text, float& out) { out = ParseFloat(text); }
void FromText(const std::string& text, int& out) { out = ParseInt(text); }
void FromText(const std::string& text, std::string& out) { out = text; }

template <typename T>
void Store(const Value& value, T& member) {
    // No value leaves a plain field as it was, since such a field cannot be left out.
    if (value) FromText(*value, member);
}
template <typename T>
void Store(const Value& value, std::optional<T>& member) {
    // Reset first, so no value clears the field; a value is parsed into a fresh T and then stored.
    member.reset();
    if (!value) return;
    T stored{};
    FromText(*value, stored);
    member = stored;
}

// How one key of a difficulty's file is read and written.
struct SheetAccess {
    // Gives no value for a key the sheet leaves out.
    std::function<Value(const LevelSheet&)> read;
    std::function<void(LevelSheet&, const Value&)> write;
    // The panel may leave it out of the file.
    bool mayBeUnnamed = false;
    // What the game plays when the file leaves it out, where known.
    Value unnamed;
};

// `member` is a generic lambda giving the field of a sheet, const or not.
template <typename Member>
SheetAccess Bind(Member member, Value unnamed = std::nullopt) {
    // Both lambdas call the one accessor, once on a const sheet and once on a mutable one.
    // mayBeUnnamed starts false; the few keys that may be left out set it after binding.
    return {[member](const LevelSheet& sheet) { return AsValue(member(sheet)); },
            [member](LevelSheet& sheet, const Value& value) { Store(value, member(sheet)); }, false,
            std::move(unnamed)};
}

// A generic lambda returning a reference to sheet.<path>, so one expression serves both reading
// and writing.
#define QORLU_FIELD(path) \
    [](auto& sheet) -> auto& { return sheet.path; }

// Id, x, y and name, separated by spaces, with the coordinates cut to whole numbers. A tip with id
// 42 at (100.7, 200) gives "42 100 200 <name>", the form the write below hands to ParseStartTip.
std::string StartTipText(const StartTip& tip) {
    return std::to_string(tip.textId) + " " + std::to_string(int(tip.x)) + " " + std::to_string(int(tip.y)) + " " +
           tip.name;
}

std::map<std::string, SheetAccess, std::less<>> MakeSheetAccess() {
    // A default LevelTimings holds what the game plays for each timing a file leaves out.
    const LevelTimings start;
    // DesignValueRange also looks up the range of each key here by FindLevelRange, so a key must
    // be spelled the same in both. std::less<> lets a string_view be found without making a
    // string.
    std::map<std::string, SheetAccess, std::less<>> table = {
        {"background", Bind(QORLU_FIELD(settings.background))},
        {"start_dialog", Bind(QORLU_FIELD(settings.startDialog))},
        {"dialog_before_start_particles", Bind(QORLU_FIELD(settings.dialogBeforeStartParticles))},
        {"spell_name_after_key", Bind(QORLU_FIELD(settings.spellNameAfterKey))},
        {"time_between_balls_then_collect_coins", Bind(QORLU_FIELD(settings.timeBetweenBallsThenCollectCoins))},
        {"speed_multipler", Bind(QORLU_FIELD(settings.speedMultiplier))},
        {"speed_multipler_then_collect_coins", Bind(QORLU_FIELD(settings.speedMultiplierThenCollectCoins))},
        {"bonus_count", Bind(QORLU_FIELD(settings.bonusCount))},
        {"snow_balls_count", Bind(QORLU_FIELD(settings.snowBallsCount))},
        {"snow_ball_count_one_time", Bind(QORLU_FIELD(settings.snowBallCountOneTime))},
        {"fog_balls_count", Bind(QORLU_FIELD(settings.fogBallsCount))},
        {"key_count", Bind(QORLU_FIELD(settings.keyCount))},
        {"bomb_ball_count_one_time", Bind(QORLU_FIELD(settings.bombBallCountOneTime))},
        {"magnete_ball_every_n_balls", Bind(QORLU_FIELD(settings.magnetBallEveryNBalls))},
        {"fly_bee_spawn_time", Bind(QORLU_FIELD(settings.flyBeeSpawnTime))},
        {"fly_bee_count_one_time", Bind(QORLU_FIELD(settings.flyBeeCountOneTime))},
        {"fly_bee_count_one_time_prob", Bind(QORLU_FIELD(settings.flyBeeCountOneTimeProb))},
        {"snow_ball_time_min", Bind(QORLU_FIELD(timings.snowBallTimeMin), AsText(start.snowBallTimeMin))},
        {"snow_ball_time_max", Bind(QORLU_FIELD(timings.snowBallTimeMax), AsText(start.snowBallTimeMax))},
        {"fog_ball_time_min", Bind(QORLU_FIELD(timings.fogBallTimeMin), AsText(start.fogBallTimeMin))},
        {"fog_ball_time_max", Bind(QORLU_FIELD(timings.fogBallTimeMax), AsText(start.fogBallTimeMax))},
        {"fog_time", Bind(QORLU_FIELD(timings.fogTime), AsText(start.fogTime))},
        {"fog_change_spells_count",
         Bind(QORLU_FIELD(timings.fogChangeSpellsCount), AsText(start.fogChangeSpellsCount))},
        {"auto_freeze_time_min", Bind(QORLU_FIELD(timings.autoFreezeTimeMin), AsText(start.autoFreezeTimeMin))},
        {"auto_freeze_time_max", Bind(QORLU_FIELD(timings.autoFreezeTimeMax), AsText(start.autoFreezeTimeMax))},
        {"boss_uley_spawn_time", Bind(QORLU_FIELD(timings.bossUleySpawnTime), AsText(start.bossUleySpawnTime))},
        {"boss_level", Bind(QORLU_FIELD(settings.boss.isBossLevel))},
        {"boss_number", Bind(QORLU_FIELD(settings.boss.number))},
        {"boss_speed_mult", Bind(QORLU_FIELD(settings.boss.speedMult))},
        {"boss_hp", Bind(QORLU_FIELD(settings.boss.hitPoints))},
        {"boss_pos_y", Bind(QORLU_FIELD(settings.boss.posY))},
        {"boss_left_corner", Bind(QORLU_FIELD(settings.boss.leftCorner))},
        {"boss_right_corner", Bind(QORLU_FIELD(settings.boss.rightCorner))},
        {"boss_time_between_spells", Bind(QORLU_FIELD(settings.boss.timeBetweenSpells))},
    };
    // The music a file names starts at the level's start; one it leaves out
    // keeps whatever played before.
    table["music"] = {[](const LevelSheet& sheet) { return sheet.startsMusic ? Value(sheet.settings.music) : Value(); },
                      [](LevelSheet& sheet, const Value& value) {
                          // No value means the file names no music: startsMusic goes false and the
                          // stored name is emptied.
                          sheet.startsMusic = value.has_value();
                          sheet.settings.music = value.value_or("");
                      },
                      true, std::nullopt};
    // Bound like a plain field, then marked as one that may be left out, which Bind alone never
    // does.
    table["music2"] = Bind(QORLU_FIELD(settings.music2));
    table["music2"].mayBeUnnamed = true;
    table["start_tip"] = {[](const LevelSheet& sheet) {
                              return sheet.settings.startTip ? Value(StartTipText(*sheet.settings.startTip)) : Value();
                          },
                          [](LevelSheet& sheet, const Value& value) {
                              // An empty text clears the tip too. Text that ParseStartTip rejects
                              // never gets here, because ValueAllowed refuses it first.
                              sheet.settings.startTip =
                                  value && !value->empty() ? ParseStartTip(*value) : std::optional<StartTip>();
                          },
                          true, std::nullopt};
    // Naming the interval also brings the first ball half a second early,
    // as in every campaign level that names it.
    table["time_between_balls"] = {
        [](const LevelSheet& sheet) { return Value(AsText(sheet.settings.timeBetweenBalls)); },
        [](LevelSheet& sheet, const Value& value) {
            // No value is ignored: once the interval is named, it stays named.
            if (!value) return;
            sheet.settings.timeBetweenBalls = ParseFloat(*value);
            sheet.namesBallInterval = true;
        },
        false, std::nullopt};
    // The spawner counts the bombs down from the total the file gives.
    table["balls_in_boss_level"] = {
        [](const LevelSheet& sheet) { return Value(AsText(sheet.settings.boss.ballsTotal)); },
        [](LevelSheet& sheet, const Value& value) {
            if (!value) return;
            sheet.settings.boss.ballsTotal = ParseInt(*value);
            // Setting the total also refills the count left, so the level starts with every one of
            // them.
            sheet.settings.boss.ballsLeft = sheet.settings.boss.ballsTotal;
        },
        false, std::nullopt};
    return table;
}

#undef QORLU_FIELD

const SheetAccess* FindSheetAccess(std::string_view key) {
    // Built once, on the first call. The returned pointers stay valid for the rest of the program.
    static const auto table = MakeSheetAccess();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Only colours that BasketColours lists have a basket to catch their balls.
bool IsBasketColour(std::string_view colour) {
    const std::vector<std::string>& colours = BasketColours();
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

// The slot a "BonusSlots.N" key names; -1 for none.
int SlotOfKey(std::string_view key) {
    // One or two digits must follow the prefix. "BonusSlots.7" and "BonusSlots.07" give 7;
    // "BonusSlots.123" and "BonusSlots.x" give -1.
    if (!StartsWith(key, kBonusSlotPrefix)) return -1;
    const std::string_view number = key.substr(kBonusSlotPrefix.size());
    if (number.empty() || number.size() > 2 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return ParseInt(number);
}

const LevelValueRange& SlotSpellRange() {
    // One range, built on first use, serves every slot key; its choices are the slot spell names.
    static const LevelValueRange range = [] {
        LevelValueRange slot;
        slot.key = "BonusSlots";
        slot.kind = LevelValueKind::Choice;
        slot.choices = SlotSpellNames();
        return slot;
    }();
    return range;
}

// The board's look: one for all three difficulties, as the board size is.
constexpr std::string_view kLagoonKey = "lagoon";
constexpr std::string_view kRowsLeftOutKey = "brick_rows_left_out";

// These three belong to the whole design, not to one difficulty's sheet, so writing one of them
// changes all three difficulties.
bool IsBoardKey(std::string_view key) { return key == "board_size" || key == kLagoonKey || key == kRowsLeftOutKey; }

BoardSize BoardSizeNamed(const std::string& name) {
    const std::vector<std::string>& names = FindLevelRange("board_size")->choices;
    // The name's place among the range's choices is taken as the enum value, so those choices must
    // be listed in the enum's order.
    return static_cast<BoardSize>(std::find(names.begin(), names.end(), name) - names.begin());
}

// What a board of this size and look has no place for goes, so the design
// stays one the checker passes whole.
void FitToBoard(LevelDesign& design) {
    const BoardSize size = design.boardSize;
    const int leftOut = design.look.bottomBrickRowsLeftOut;
    for (LevelSheet& sheet : design.sheets) {
        LevelSettings& settings = sheet.settings;
        // Locks and frozen rows the board no longer has are dropped on every difficulty, as are
        // bonus slots at or past its slot count.
        std::erase_if(settings.lockedBricks, [size, leftOut](const BrickCell& cell) {
            return !BoardHasBrick(size, cell.column, cell.rowCode, leftOut);
        });
        std::erase_if(settings.frozenLines, [size, leftOut](int row) { return !BoardHasRow(size, row, leftOut); });
        std::erase_if(settings.bonusSlots, [size](const SlotSpell& slot) { return slot.slot >= BoardSlotCount(size); });
    }
}

void WriteSlotSpell(LevelSettings& settings, int slot, const std::string& spell) {
    auto& slots = settings.bonusSlots;
    // Any entry for the slot goes first, so a slot never holds two spells. Writing "empty" stops
    // once the entry is gone.
    std::erase_if(slots, [slot](const SlotSpell& entry) { return entry.slot == slot; });
    if (spell == kEmptySlot) return;
    // The new entry goes before the first higher slot, which keeps the list in slot order: slots 1
    // and 4, with 3 written, give 1, 3, 4.
    const auto after =
        std::find_if(slots.begin(), slots.end(), [slot](const SlotSpell& entry) { return entry.slot > slot; });
    slots.insert(after, {slot, spell});
}

// The partner of a min/max key, and whether the key is the pair's minimum.
const LevelRangePair* PairOf(std::string_view key, bool& isLow) {
    // isLow is set only when a pair is found.
    for (const LevelRangePair& pair : LevelRangePairs()) {
        if (key == pair.lowKey || key == pair.highKey) {
            isLow = key == pair.lowKey;
            return &pair;
        }
    }
    return nullptr;
}

void KeepPairOrdered(LevelDesign& design, int difficulty, std::string_view key, const std::string& value) {
    bool isLow = false;
    const LevelRangePair* pair = PairOf(key, isLow);
    if (!pair) return;
    const char* partnerKey = isLow ? pair->highKey : pair->lowKey;
    // The partner's effective value counts, so a timing the file leaves out is compared with what
    // the game would play.
    const Value partner = EffectiveDesignValue(design, difficulty, partnerKey);
    if (!partner) return;
    const double mine = ParseDouble(value), theirs = ParseDouble(*partner);
    // The partner is moved only when the two cross: a minimum set to 9 with a maximum of 7 makes
    // the maximum 9 too. Otherwise the partner is written back as it was, which also names it in
    // the file.
    const bool crossed = isLow ? mine > theirs : mine < theirs;
    FindSheetAccess(partnerKey)->write(design.sheets[difficulty], crossed ? value : *partner);
}

bool ValueAllowed(std::string_view key, const LevelValueRange& range, const Value& value) {
    // No value is allowed only for keys that may be left out.
    if (!value) return MayBeUnnamed(key);
    if (!LevelValueWithin(range, *value)) return false;
    // The range check does not see a start tip's form, so the tip must also be empty or parse.
    if (key == "start_tip") return value->empty() || ParseStartTip(*value).has_value();
    return true;
}

// The step of a number's stepper: fine where the range is narrow.
double StepOf(const LevelValueRange& range) {
    // A whole range of 0 to 50 steps by 1, and 0 to 200 by 10. A number range of 0.5 to 2 steps by
    // 0.1, 0 to 10 by 0.5, 0 to 60 by 1, and any wider range by 5.
    const double span = range.high - range.low;
    if (range.kind == LevelValueKind::Whole) return span <= 60 ? 1 : 10;
    if (span <= 2) return 0.1;
    if (span <= 20) return 0.5;
    return span <= 60 ? 1 : 5;
}

std::string NumberText(const LevelValueRange& range, double value) {
    // Rounded to the nearest whole number, so 2.6 shows as 3.
    if (range.kind == LevelValueKind::Whole) return std::to_string(std::lround(value));
    return FormatLevelNumber(static_cast<float>(value));
}

Value SteppedNumber(const LevelValueRange& range, const Value& current, int direction) {
    // A value left out starts from the low end going up, and from the high end going down.
    if (!current) return NumberText(range, direction > 0 ? range.low : range.high);
    const double value = ParseDouble(*current);
    // The off value steps up to the low end and stays as it is going down.
    if (range.hasOff && value == range.offValue) return direction > 0 ? NumberText(range, range.low) : current;
    const double step = StepOf(range);
    // To the next multiple of the step, so that typed values fall into line.
    constexpr double kSlack = 1e-6;
    // With step 0.5, 1.3 goes up to 1.5 and down to 1.0. The slack keeps 1.5, whose quotient may
    // come out as 2.9999…, from stepping up onto itself; it goes to 2.0.
    const double next =
        direction > 0 ? (std::floor(value / step + kSlack) + 1) * step : (std::ceil(value / step - kSlack) - 1) * step;
    // Below the low end, a value still above it lands on it first. A value already there goes to
    // the off value where the range has one, and otherwise stays at the low end.
    if (next < range.low) {
        if (value > range.low) return NumberText(range, range.low);
        return range.hasOff ? NumberText(range, range.offValue) : NumberText(range, range.low);
    }
    // Going up is capped at the high end.
    return NumberText(range, std::min(next, range.high));
}

Value SteppedChoice(const LevelValueRange& range, const Value& current, int direction, bool mayBeUnnamed) {
    std::vector<Value> ring;
    // For a key that may be left out, "left out" takes the first place in the ring, before every
    // choice.
    if (mayBeUnnamed) ring.push_back(std::nullopt);
    for (const std::string& choice : range.choices) ring.push_back(choice);
    const int count = static_cast<int>(ring.size());
    const auto at = std::find(ring.begin(), ring.end(), current);
    // A value none of the choices (from a file written by hand) goes to the
    // first or the last.
    if (at == ring.end()) return direction > 0 ? ring.front() : ring.back();
    const int index = static_cast<int>(at - ring.begin());
    // The index wraps both ways. With 3 places, stepping down from 0 gives ((0 − 1) % 3 + 3) % 3 =
    // 2, the last place.
    return ring[static_cast<size_t>(((index + (direction > 0 ? 1 : -1)) % count + count) % count)];
}

}  // namespace

std::string NeedBallsKey(std::string_view colour) { return std::string(kNeedBallsPrefix) + std::string(colour); }

std::string BonusSlotKey(int slot) { return std::string(kBonusSlotPrefix) + std::to_string(slot); }

// The prefixed keys are tried before the table. A key that is neither in the table nor a board key
// has no range, and WriteDesignValue refuses it.
const LevelValueRange* DesignValueRange(std::string_view key) {
    if (StartsWith(key, kNeedBallsPrefix)) return &NeedBallsCountRange();
    if (SlotOfKey(key) >= 0) return &SlotSpellRange();
    if (IsBoardKey(key) || FindSheetAccess(key)) return FindLevelRange(key);
    return nullptr;
}

bool MayBeUnnamed(std::string_view key) {
    const SheetAccess* access = FindSheetAccess(key);
    return access && access->mayBeUnnamed;
}

std::optional<std::string> ReadDesignValue(const LevelDesign& design, int difficulty, std::string_view key) {
    // A difficulty outside the sheets reads as no value.
    if (difficulty < 0 || difficulty >= kDifficultyCount) return std::nullopt;
    const LevelSettings& settings = design.sheets[difficulty].settings;
    if (key == "board_size") return BoardSizeName(design.boardSize);
    // The board keys give the same answer for every difficulty.
    if (key == kLagoonKey) return AsText(int(design.look.lagoon));
    if (key == kRowsLeftOutKey) return AsText(design.look.bottomBrickRowsLeftOut);
    if (StartsWith(key, kNeedBallsPrefix)) {
        const auto it = settings.needBalls.find(std::string(key.substr(kNeedBallsPrefix.size())));
        // A colour missing from needBalls reads "0", never as no value.
        return it == settings.needBalls.end() ? "0" : std::to_string(it->second);
    }
    if (const int slot = SlotOfKey(key); slot >= 0) {
        for (const SlotSpell& entry : settings.bonusSlots)
            if (entry.slot == slot) return entry.spell;
        return kEmptySlot;
    }
    const SheetAccess* access = FindSheetAccess(key);
    return access ? access->read(design.sheets[difficulty]) : std::nullopt;
}

std::optional<std::string> UnnamedValue(std::string_view key) {
    const SheetAccess* access = FindSheetAccess(key);
    return access ? access->unnamed : std::nullopt;
}

std::optional<std::string> EffectiveDesignValue(const LevelDesign& design, int difficulty, std::string_view key) {
    Value value = ReadDesignValue(design, difficulty, key);
    // The file's value first, then what the game plays without it, else none.
    return value ? value : UnnamedValue(key);
}

bool WriteDesignValue(LevelDesign& design, int difficulty, std::string_view key,
                      const std::optional<std::string>& value) {
    const LevelValueRange* range = DesignValueRange(key);
    // Keys outside the table can never be left out, so once this check passes, each branch below
    // that reads *value has a value.
    if (!range || difficulty < 0 || difficulty >= kDifficultyCount || !ValueAllowed(key, *range, value)) return false;
    LevelSheet& sheet = design.sheets[difficulty];
    if (key == "board_size") {
        design.boardSize = BoardSizeNamed(*value);
        // Changing the board size drops what the new board lacks, on every difficulty.
        FitToBoard(design);
        return true;
    }
    if (key == kLagoonKey) {
        // Any non-zero number turns the lagoon on.
        design.look.lagoon = ParseInt(*value) != 0;
        return true;
    }
    if (key == kRowsLeftOutKey) {
        design.look.bottomBrickRowsLeftOut = ParseInt(*value);
        FitToBoard(design);
        return true;
    }
    if (StartsWith(key, kNeedBallsPrefix)) {
        const std::string colour(key.substr(kNeedBallsPrefix.size()));
        const int count = ParseInt(*value);
        // Balls of a colour without a basket would fall with nowhere to go:
        // such a colour (from a file written by hand) can only be taken out.
        if (count > 0 && !IsBasketColour(colour)) return false;
        // Writing 0 removes the colour, so a count of 0 and a missing colour read alike.
        if (count == 0)
            sheet.settings.needBalls.erase(colour);
        else
            sheet.settings.needBalls[colour] = count;
        return true;
    }
    if (const int slot = SlotOfKey(key); slot >= 0) {
        // A slot past the board's slot count is refused, even when the key is well formed.
        if (slot >= BoardSlotCount(design.boardSize)) return false;
        WriteSlotSpell(sheet.settings, slot, *value);
        return true;
    }
    // Any key that reaches this line found its range through the table, so it has an entry there.
    FindSheetAccess(key)->write(sheet, value);
    // Only a named value can cross its partner; leaving a value out keeps the partner as it is.
    if (value) KeepPairOrdered(design, difficulty, key, *value);
    return true;
}

bool DesignValueApplies(const LevelDesign& design, int difficulty, std::string_view key) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    const BossSettings& boss = design.sheets[difficulty].settings.boss;
    // Applies only on a boss level whose boss number is 1.
    if (key == "boss_uley_spawn_time") return boss.HasBoss() && boss.number == 1;
    // These apply only where this difficulty's sheet has a boss. The lagoon is one of them, even
    // though it belongs to the whole design.
    for (const char* own :
         {"boss_hp", "boss_pos_y", "boss_left_corner", "boss_right_corner", "boss_time_between_spells", "lagoon"})
        if (key == own) return boss.HasBoss();
    return true;
}

bool StepDesignValue(LevelDesign& design, int difficulty, std::string_view key, int direction) {
    const LevelValueRange* range = DesignValueRange(key);
    // A key that does not apply is never stepped.
    if (!range || !DesignValueApplies(design, difficulty, key)) return false;
    const Value current = EffectiveDesignValue(design, difficulty, key);
    Value next = SteppedValue(*range, current, direction, MayBeUnnamed(key));
    // A colour with no basket may only go down, and going down takes it straight to 0, which the
    // write then removes.
    if (StartsWith(key, kNeedBallsPrefix) && !IsBasketColour(key.substr(kNeedBallsPrefix.size()))) {
        if (direction > 0) return false;
        next = "0";
    }
    // An equal result, such as stepping up at the high end, reports no change and writes nothing.
    if (next == current) return false;
    return WriteDesignValue(design, difficulty, key, next);
}

std::optional<std::string> SteppedValue(const LevelValueRange& range, const std::optional<std::string>& current,
                                        int direction, bool mayBeUnnamed) {
    switch (range.kind) {
        // Text cannot be stepped; it comes back as it is, so StepDesignValue reports no change.
        case LevelValueKind::Text: return current;
        case LevelValueKind::Choice: return SteppedChoice(range, current, direction, mayBeUnnamed);
        case LevelValueKind::Whole:
        case LevelValueKind::Number: break;
    }
    // Whole and Number share the number stepper; StepOf and NumberText tell the two apart.
    return SteppedNumber(range, current, direction);
}

}  // namespace Qorlu
