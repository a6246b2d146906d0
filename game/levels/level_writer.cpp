// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_writer.h"

#include <cmath>
#include <cstdio>

#include "framework/util/atomic_file.h"
#include "framework/util/number_parse.h"
#include "game/levels/level_path.h"
#include "game/physics/board_size.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

void Put(XmlNode& node, const char* name, const std::string& value) { node.AddAttr(name, value); }
void Put(XmlNode& node, const char* name, int value) { node.AddAttr(name, std::to_string(value)); }
// Floats go through FormatLevelNumber so that the text reads back as the same float.
void Put(XmlNode& node, const char* name, float value) { node.AddAttr(name, FormatLevelNumber(value)); }

// Written only where it differs from what the file's silence gives.
template <typename T>
void PutChanged(XmlNode& node, const char* name, const T& value, const T& unnamed) {
    // Compared with ==, so an exact float match or an equal string counts as unchanged and is left
    // out.
    if (!(value == unnamed)) Put(node, name, value);
}

template <typename T>
void PutNamed(XmlNode& node, const char* name, const std::optional<T>& value) {
    // An absent optional writes nothing, so a read leaves that field as it was.
    if (value) Put(node, name, *value);
}

// The reader takes the tip's position as whole numbers and keeps them as
// floats, which hold every whole number it can give.
std::string WholeText(float value) {
    char text[32];
    // Rounded to whole: 10.0f gives "10", 10.6f gives "11".
    std::snprintf(text, sizeof text, "%.0f", double(value));
    return text;
}

void PutStartTip(XmlNode& root, const StartTip& tip) {
    // The four words come in the order ParseStartTip expects: text id, x, y, name.
    Put(root, "start_tip",
        std::to_string(tip.textId) + " " + WholeText(tip.x) + " " + WholeText(tip.y) + " " + tip.name);
}

void PutBoss(XmlNode& root, const BossSettings& boss) {
    // ballsLeft is neither checked nor written: the reader refills it from balls_in_boss_level.
    const BossSettings none;
    // The other boss values are read only under boss_level.
    if (boss.isBossLevel == none.isBossLevel && boss.number == none.number && boss.speedMult == none.speedMult &&
        boss.ballsTotal == none.ballsTotal)
        return;
    // boss_level is written even when 0, since the reader needs it before it reads number, speed
    // or ball count.
    Put(root, "boss_level", boss.isBossLevel);
    PutChanged(root, "boss_number", boss.number, none.number);
    PutChanged(root, "boss_speed_mult", boss.speedMult, none.speedMult);
    PutChanged(root, "balls_in_boss_level", boss.ballsTotal, none.ballsTotal);
    PutNamed(root, "boss_hp", boss.hitPoints);
    PutNamed(root, "boss_pos_y", boss.posY);
    PutNamed(root, "boss_move_speed_mult", boss.moveSpeedMult);
    PutNamed(root, "boss_left_corner", boss.leftCorner);
    PutNamed(root, "boss_right_corner", boss.rightCorner);
    PutNamed(root, "boss_time_between_spells", boss.timeBetweenSpells);
}

void PutTimings(XmlNode& root, const NamedTimings& timings) {
    PutNamed(root, "snow_ball_time_min", timings.snowBallTimeMin);
    PutNamed(root, "snow_ball_time_max", timings.snowBallTimeMax);
    PutNamed(root, "fog_ball_time_min", timings.fogBallTimeMin);
    PutNamed(root, "fog_ball_time_max", timings.fogBallTimeMax);
    PutNamed(root, "fog_time", timings.fogTime);
    PutNamed(root, "fog_change_spells_count", timings.fogChangeSpellsCount);
    PutNamed(root, "auto_freeze_time_min", timings.autoFreezeTimeMin);
    PutNamed(root, "auto_freeze_time_max", timings.autoFreezeTimeMax);
    // Written whenever named; the reader takes it back only on a boss level whose number is 1.
    PutNamed(root, "boss_uley_spawn_time", timings.bossUleySpawnTime);
}

void PutLists(XmlNode& root, const LevelSettings& settings) {
    if (!settings.needBalls.empty()) {
        XmlNode* list = root.NewChild("NeedBalls");
        for (const auto& [colour, count] : settings.needBalls) {
            XmlNode* ball = list->NewChild("ball");
            // Written in the map's name order.
            Put(*ball, "color", colour);
            Put(*ball, "count", count);
        }
    }
    if (!settings.bonusSlots.empty()) {
        // A slot is named by its place in the list: the slots between two
        // named ones are written bare, which leaves them as they are.
        XmlNode* list = root.NewChild("BonusSlots");
        int next = 0;
        for (const SlotSpell& slot : settings.bonusSlots) {
            // Slots {0,"a"} and {3,"b"} give a named slot, two bare ones and a named one; the
            // reader numbers children by position, so "b" comes back as slot 3.
            for (; next < slot.slot; ++next) list->NewChild("slot");
            Put(*list->NewChild("slot"), "name", slot.spell);
            next = slot.slot + 1;
        }
    }
    if (!settings.lockedBricks.empty()) {
        XmlNode* list = root.NewChild("LockedBricks");
        for (const BrickCell& cell : settings.lockedBricks) {
            XmlNode* brick = list->NewChild("brick");
            // -1 is written as "-1", which the reader's own default would also give.
            Put(*brick, "x", cell.column);
            Put(*brick, "y", cell.rowCode);
        }
    }
    if (!settings.frozenLines.empty()) {
        XmlNode* lines = root.NewChild("frozen_lines");
        // The names line_1, line_2, ... only keep the attributes distinct; the reader goes by
        // their order.
        for (size_t i = 0; i < settings.frozenLines.size(); ++i)
            Put(*lines, ("line_" + std::to_string(i + 1)).c_str(), settings.frozenLines[i]);
    }
}

}  // namespace

std::string FormatLevelNumber(float value) {
    char text[48];
    // Plain decimals, as a person writes them ("120", not "1.2e+02"),
    // wherever a few of them give the value back exactly.
    if (std::fabs(value) < 1e7f) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
            if (ParseFloat(text) == value) return text;
        }
    }
    // Otherwise the shortest %g text that reads back wins; nine significant digits are enough for
    // a finite float, so the loop ends by then.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (ParseFloat(text) == value) break;
    }
    return text;
}

std::unique_ptr<XmlNode> WriteLevelSheet(const LevelSheet& sheet, std::optional<LevelBoard> board) {
    const LevelSettings none;
    const LevelSettings& settings = sheet.settings;
    auto root = std::make_unique<XmlNode>("level");
    XmlNode& r = *root;
    if (board) {
        // board_size is written even for Big, and only into the base file.
        Put(r, "board_size", BoardSizeName(board->size));
        // Written for a copy of a campaign level that has its look by its
        // number, and for a player's level given one.
        PutChanged(r, "lagoon", int(board->look.lagoon), int(none.look.lagoon));
        PutChanged(r, "brick_rows_left_out", board->look.bottomBrickRowsLeftOut, none.look.bottomBrickRowsLeftOut);
    }
    Put(r, "background", settings.background);
    // Music goes out only when the sheet started it, and then even when empty, since naming it is
    // what starts it.
    if (sheet.startsMusic) Put(r, "music", settings.music);
    if (settings.music2) Put(r, "music2", *settings.music2);
    PutChanged(r, "start_dialog", settings.startDialog, none.startDialog);
    PutChanged(r, "dialog_before_start_particles", settings.dialogBeforeStartParticles,
               none.dialogBeforeStartParticles);
    if (settings.startTip) PutStartTip(r, *settings.startTip);
    PutChanged(r, "spell_name_after_key", settings.spellNameAfterKey, none.spellNameAfterKey);
    // Naming the interval also starts the first ball half a second before
    // it, which a file that leaves it out does not do.
    if (sheet.namesBallInterval || settings.timeBetweenBalls != none.timeBetweenBalls)
        Put(r, "time_between_balls", settings.timeBetweenBalls);
    PutChanged(r, "time_between_balls_then_collect_coins", settings.timeBetweenBallsThenCollectCoins,
               none.timeBetweenBallsThenCollectCoins);
    PutChanged(r, "speed_multipler", settings.speedMultiplier, none.speedMultiplier);
    PutChanged(r, "speed_multipler_then_collect_coins", settings.speedMultiplierThenCollectCoins,
               none.speedMultiplierThenCollectCoins);
    PutChanged(r, "bonus_count", settings.bonusCount, none.bonusCount);
    PutChanged(r, "snow_balls_count", settings.snowBallsCount, none.snowBallsCount);
    PutChanged(r, "snow_ball_count_one_time", settings.snowBallCountOneTime, none.snowBallCountOneTime);
    PutChanged(r, "fog_balls_count", settings.fogBallsCount, none.fogBallsCount);
    PutChanged(r, "key_count", settings.keyCount, none.keyCount);
    PutChanged(r, "bomb_ball_count_one_time", settings.bombBallCountOneTime, none.bombBallCountOneTime);
    PutChanged(r, "magnete_ball_every_n_balls", settings.magnetBallEveryNBalls, none.magnetBallEveryNBalls);
    PutChanged(r, "fly_bee_spawn_time", settings.flyBeeSpawnTime, none.flyBeeSpawnTime);
    PutChanged(r, "fly_bee_count_one_time", settings.flyBeeCountOneTime, none.flyBeeCountOneTime);
    PutChanged(r, "fly_bee_count_one_time_prob", settings.flyBeeCountOneTimeProb, none.flyBeeCountOneTimeProb);
    // Timings go out only where the sheet recorded them as named, since an unnamed one keeps the
    // previous level's value at run time.
    PutTimings(r, sheet.timings);
    PutBoss(r, settings.boss);
    // Lists come last, each written only when non-empty.
    PutLists(r, settings);
    return root;
}

LevelFileTexts FormatLevelDesign(const LevelDesign& design) {
    // Only the normal file, index 1, carries the board; easy and hard get none.
    return {FormatXml(*WriteLevelSheet(design.sheets[0])),
            FormatXml(*WriteLevelSheet(design.sheets[1], design.Board())),
            FormatXml(*WriteLevelSheet(design.sheets[2]))};
}

std::vector<std::string> LevelDesignFiles(const std::string& basePath) {
    // The order, easy, normal, hard, matches the sheets' indices and the texts SaveLevelDesign
    // pairs with them.
    return {DifficultyVariantPath(basePath, 0), basePath, DifficultyVariantPath(basePath, 2)};
}

namespace {

// Save and recovery both derive the marker from the base path here, so they agree on it.
std::string SaveMarker(const std::string& basePath) { return basePath + ".saving"; }

}  // namespace

bool SaveLevelDesign(const std::string& basePath, const LevelDesign& design) {
    LevelFileTexts texts = FormatLevelDesign(design);
    const std::vector<std::string> paths = LevelDesignFiles(basePath);
    // Texts are paired with paths in LevelDesignFiles order; the result is what
    // WriteFileGroupAtomically reports.
    return WriteFileGroupAtomically(
        SaveMarker(basePath),
        {{paths[0], std::move(texts.easy)}, {paths[1], std::move(texts.normal)}, {paths[2], std::move(texts.hard)}});
}

void RecoverLevelDesign(const std::string& basePath) {
    // Uses the same marker and the same three paths as SaveLevelDesign.
    RecoverFileGroup(SaveMarker(basePath), LevelDesignFiles(basePath));
}

}  // namespace Qorlu
