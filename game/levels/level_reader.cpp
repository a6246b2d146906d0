// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_reader.h"

#include <string_view>
#include <vector>

#include "framework/util/number_parse.h"
#include "game/levels/level_limits.h"
#include "game/levels/level_path.h"
#include "game/xml/xml_attr_read.h"

namespace Qorlu {
namespace {

// Each reader leaves its target alone when the attribute is absent.
template <typename T>
bool Read(const XmlNode& node, const char* name, T& out) {
    // The result reports whether ReadAttr took a value; the callers below use a true result to
    // restart countdowns, refill ball totals and raise music cues.
    return ReadAttr(node, name, out);
}

template <typename T>
void Read(const XmlNode& node, const char* name, std::optional<T>& out) {
    // The value is assigned only on a successful read, so an optional that already holds something
    // keeps it when the attribute is missing; ReadSecondMusic resets first for that reason.
    T value{};
    if (Read(node, name, value)) out = value;
}

// Unlike the campaign's own keys, which read a broken number as 0, a newer
// key keeps its value unless the range table takes what the file says.
bool ReadWithinRange(const XmlNode& node, const char* name, int& out) {
    const XmlAttr* attr = node.Attr(name);
    const LevelValueRange* range = FindLevelRange(name);
    // All three must hold: the attribute is present, its name has an entry in the range table, and
    // that entry accepts the text. For brick_rows_left_out="2" within range, out becomes 2.
    if (!attr || !range || !LevelValueWithin(*range, attr->value)) return false;
    out = ParseInt(attr->value);
    return true;
}

int IntOr(const XmlNode& node, const char* name, int fallback) {
    // The fallback is taken by value and overwritten only when the attribute reads, so a brick
    // entry without "x" yields column -1.
    Read(node, name, fallback);
    return fallback;
}

void ReadBackground(const XmlNode& root, LevelSettings& settings) { Read(root, "background", settings.background); }

MusicCues ReadSecondMusic(const XmlNode& root, LevelSettings& settings) {
    // Cleared first so that a file without music2 gives a Stop cue instead of keeping the previous
    // level's track; playMain stays false for the caller to set.
    settings.music2.reset();
    Read(root, "music2", settings.music2);
    return {false, settings.music2 ? SecondMusic::Play : SecondMusic::Stop};
}

void ReadTimeBetweenBalls(const XmlNode& node, LevelState& state, bool restartTimer) {
    // Both conditions are needed: a named interval of 3 gives a timer of 2.5 only when
    // restartTimer is true, and ApplyStep passes false for every step after the first.
    if (Read(node, "time_between_balls", state.settings.timeBetweenBalls) && restartTimer) {
        // The first ball comes half a second before a full interval.
        state.ballTimer = state.settings.timeBetweenBalls - 0.5f;
    }
}

void ReadFlyBees(const XmlNode& node, LevelState& state) {
    if (Read(node, "fly_bee_spawn_time", state.settings.flyBeeSpawnTime)) {
        // The countdown restarts only when the period itself is named; the wave size and its
        // probability change without touching it.
        state.flyBeeCountdown = state.settings.flyBeeSpawnTime;
    }
    Read(node, "fly_bee_count_one_time", state.settings.flyBeeCountOneTime);
    Read(node, "fly_bee_count_one_time_prob", state.settings.flyBeeCountOneTimeProb);
}

void ReadSnowTimes(const XmlNode& node, LevelTimings& timings) {
    Read(node, "snow_ball_time_min", timings.snowBallTimeMin);
    Read(node, "snow_ball_time_max", timings.snowBallTimeMax);
}

void ReadBonusSlots(const XmlNode& root, LevelSettings& settings) {
    const XmlNode* list = root.Child("BonusSlots");
    if (!list) return;
    // A spell's slot is the child's position among all children, bare ones included: children
    // [bare, name=fire] give slot 1 for fire. The cap counts spells pushed, not children seen.
    for (int i = 0; i < list->ChildCount() && settings.bonusSlots.size() < kMaxSlotSpells; ++i) {
        std::string spell;
        if (Read(*list->ChildAt(i), "name", spell)) settings.bonusSlots.push_back({i, spell});
    }
}

void ReadLockedBricks(const XmlNode& root, LevelSettings& settings) {
    const XmlNode* list = root.Child("LockedBricks");
    if (!list) return;
    for (int i = 0; i < list->ChildCount() && settings.lockedBricks.size() < kMaxLockedBricks; ++i) {
        const XmlNode& entry = *list->ChildAt(i);
        // Every child becomes a brick, even one naming neither coordinate, which then reads as
        // (-1, -1).
        settings.lockedBricks.push_back({IntOr(entry, "x", -1), IntOr(entry, "y", -1)});
    }
}

void ReadNeedBalls(const XmlNode& root, LevelSettings& settings) {
    const XmlNode* list = root.Child("NeedBalls");
    if (!list) return;
    for (int i = 0; i < list->ChildCount(); ++i) {
        const XmlNode& entry = *list->ChildAt(i);
        std::string colour;
        Read(entry, "color", colour);
        // Once 64 colours are held, a new colour is dropped but a known one is still overwritten;
        // a repeated colour keeps only its last count, and a missing count gives 0.
        if (settings.needBalls.size() >= kMaxNeedBallColours && !settings.needBalls.contains(colour)) continue;
        settings.needBalls[colour] = IntOr(entry, "count", 0);
    }
}

void ReadFrozenLines(const XmlNode& root, LevelSettings& settings) {
    const XmlNode* lines = root.Child("frozen_lines");
    if (!lines) return;
    for (int i = 0; i < lines->AttrCount() && settings.frozenLines.size() < kMaxFrozenLines; ++i) {
        // Attribute names are ignored; values are appended in attribute order after any lines
        // already held.
        settings.frozenLines.push_back(ParseInt(lines->AttrAt(i)->value));
    }
}

void ReadBoss(const XmlNode& root, BossSettings& boss, LevelTimings& timings) {
    // Without boss_level none of the boss values below are read.
    if (!Read(root, "boss_level", boss.isBossLevel)) return;
    Read(root, "boss_number", boss.number);
    Read(root, "boss_speed_mult", boss.speedMult);
    if (Read(root, "balls_in_boss_level", boss.ballsTotal)) boss.ballsLeft = boss.ballsTotal;
    // Only a nonzero boss_level lets the file set the boss's own values; boss_uley_spawn_time goes
    // into the shared timings and is read only for boss number 1.
    if (!boss.HasBoss()) return;
    if (boss.number == 1) Read(root, "boss_uley_spawn_time", timings.bossUleySpawnTime);
    Read(root, "boss_hp", boss.hitPoints);
    Read(root, "boss_pos_y", boss.posY);
    Read(root, "boss_move_speed_mult", boss.moveSpeedMult);
    Read(root, "boss_left_corner", boss.leftCorner);
    Read(root, "boss_right_corner", boss.rightCorner);
    Read(root, "boss_time_between_spells", boss.timeBetweenSpells);
}

}  // namespace

std::optional<StartTip> ParseStartTip(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    // The "<= 4" lets a fifth word be collected, so "3 10 20 big arrow" fails the count below
    // instead of reading as four words; "3 10 20 arrow" gives tip 3 at (10, 20) named arrow.
    while (pos < text.size() && words.size() <= 4) {
        size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    if (words.size() != 4) return std::nullopt;
    return StartTip{ParseInt(words[0]), float(ParseInt(words[1])), float(ParseInt(words[2])), std::string(words[3])};
}

void ReadBoardSize(const XmlNode& baseRoot, LevelSettings& settings) {
    std::string size;
    Read(baseRoot, "board_size", size);
    // An absent attribute leaves size empty, which falls to Big.
    settings.boardSize = size == "small" ? BoardSize::Small : size == "medium" ? BoardSize::Medium : BoardSize::Big;
}

void ReadSurvive(const XmlNode& baseRoot, LevelSettings& settings) { Read(baseRoot, "survive", settings.survive); }

void ReadBoardLook(const XmlNode& baseRoot, BoardLook& look) {
    int lagoon = 0;
    // Any nonzero value in range turns the lagoon on; a value out of range leaves it as it was.
    if (ReadWithinRange(baseRoot, "lagoon", lagoon)) look.lagoon = lagoon != 0;
    ReadWithinRange(baseRoot, "brick_rows_left_out", look.bottomBrickRowsLeftOut);
}

MusicCues ApplyLevelSettings(const XmlNode& root, LevelState& state, LevelTimings& timings) {
    LevelSettings& settings = state.settings;
    ReadBackground(root, settings);
    Read(root, "spell_name_after_key", settings.spellNameAfterKey);
    ReadFlyBees(root, state);
    Read(root, "start_dialog", settings.startDialog);
    Read(root, "dialog_before_start_particles", settings.dialogBeforeStartParticles);
    if (const XmlAttr* tip = root.Attr("start_tip")) settings.startTip = ParseStartTip(tip->value);
    // The second channel's cue is taken before the main one; playMain is true only when "music"
    // was read.
    MusicCues cues = ReadSecondMusic(root, settings);
    cues.playMain = Read(root, "music", settings.music);

    Read(root, "auto_freeze_time_min", timings.autoFreezeTimeMin);
    Read(root, "auto_freeze_time_max", timings.autoFreezeTimeMax);
    ReadSnowTimes(root, timings);
    Read(root, "snow_ball_count_one_time", settings.snowBallCountOneTime);
    Read(root, "bomb_ball_count_one_time", settings.bombBallCountOneTime);
    Read(root, "fog_ball_time_min", timings.fogBallTimeMin);
    Read(root, "fog_time", timings.fogTime);
    Read(root, "fog_change_spells_count", timings.fogChangeSpellsCount);
    Read(root, "fog_ball_time_max", timings.fogBallTimeMax);
    ReadFrozenLines(root, settings);
    ReadBoss(root, settings.boss, timings);

    Read(root, "bonus_count", settings.bonusCount);
    if (Read(root, "magnete_ball_every_n_balls", settings.magnetBallEveryNBalls) &&
        settings.magnetBallEveryNBalls > 0) {
        state.counters.magnetCountdown = settings.magnetBallEveryNBalls;
    }
    Read(root, "snow_balls_count", settings.snowBallsCount);
    Read(root, "fog_balls_count", settings.fogBallsCount);
    Read(root, "key_count", settings.keyCount);
    Read(root, "speed_multipler", settings.speedMultiplier);
    Read(root, "speed_multipler_then_collect_coins", settings.speedMultiplierThenCollectCoins);
    ReadTimeBetweenBalls(root, state, true);
    Read(root, "time_between_balls_then_collect_coins", settings.timeBetweenBallsThenCollectCoins);

    // The lists append to what settings already holds, so a fresh state gives only the file's
    // entries.
    ReadBonusSlots(root, settings);
    ReadLockedBricks(root, settings);
    ReadNeedBalls(root, settings);
    return cues;
}

MusicCues ApplyStep(const XmlNode& root, bool first, LevelState& state, LevelTimings& timings) {
    LevelSettings& settings = state.settings;
    MusicCues cues;
    // Root-level values are read only for the first step; later steps keep the backdrop, second
    // music, slots and locks they had.
    if (first) {
        ReadBackground(root, settings);
        cues = ReadSecondMusic(root, settings);
        ReadBonusSlots(root, settings);
        ReadLockedBricks(root, settings);
    }

    const XmlNode* step = root.Child(StepElementName(state.stepNumber));
    // A later step without an element returns default cues: main music off and the second channel
    // kept.
    if (!step) return cues;

    // The main music cue is raised only when this step names music; otherwise playMain stays
    // false.
    cues.playMain = Read(*step, "music", settings.music);
    Read(*step, "speed_multipler", settings.speedMultiplier);
    Read(*step, "need_fog_ball", settings.needFogBall);
    Read(*step, "points", settings.points);
    // Later steps change the interval but keep the running timer.
    ReadTimeBetweenBalls(*step, state, first);
    // The running countdowns take a new period when they next run out.
    Read(*step, "bonus_balls_rate", state.counters.bonusRate);
    Read(*step, "snow_balls_rate", state.counters.snowRate);
    Read(*step, "fog_balls_rate", state.counters.fogRate);
    ReadSnowTimes(*step, timings);
    Read(*step, "snow_ball_count_one_time", settings.snowBallCountOneTime);
    Read(*step, "fog_ball_time_min", timings.fogBallTimeMin);
    Read(*step, "fog_ball_time_max", timings.fogBallTimeMax);
    Read(*step, "fog_time", timings.fogTime);
    // A step naming fly_bee_spawn_time restarts the bee countdown even in the middle of the level.
    ReadFlyBees(*step, state);
    return cues;
}

}  // namespace Qorlu
