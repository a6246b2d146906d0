// SPDX-License-Identifier: GPL-3.0-or-later
// Every value written in a level file must reach the board: a misspelt
// attribute or element, or a number the reader cannot take whole, would
// silently leave the game's default in its place.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "framework/pak/pak.h"
#include "framework/util/number_parse.h"
#include "tests/tools/assetgen/levels_pack.h"

namespace Qorlu {
namespace {

using namespace LevelPack;

// A whole number, as the C run-time would read all of it.
bool ParsesWhole(const std::string& text) {
    // An empty value is never a number, even though strtod would consume nothing and leave end on
    // the terminator.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno only on failure, so it is cleared first; otherwise an earlier error would
    // leak into this check.
    errno = 0;
    std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "2.5" passes, "2.5s" stops at 's' and fails, and "1e999"
    // fails through ERANGE.
    return errno == 0 && *end == '\0';
}

using NumberOf = std::function<double(const LevelState&, const LevelTimings&)>;

// The numbers a campaign level's file may set, and where the board keeps each.
const std::map<std::string, NumberOf>& LevelNumbers() {
    // Built once on first call. Keys are spelled exactly as the files spell them, and each getter
    // reads the field the loader filled, from either the level state or the timings.
    static const std::map<std::string, NumberOf> numbers = {
        {"time_between_balls", [](const LevelState& s, const LevelTimings&) { return s.settings.timeBetweenBalls; }},
        {"time_between_balls_then_collect_coins",
         [](const LevelState& s, const LevelTimings&) { return s.settings.timeBetweenBallsThenCollectCoins; }},
        {"speed_multipler", [](const LevelState& s, const LevelTimings&) { return s.settings.speedMultiplier; }},
        {"speed_multipler_then_collect_coins",
         [](const LevelState& s, const LevelTimings&) { return s.settings.speedMultiplierThenCollectCoins; }},
        {"bonus_count", [](const LevelState& s, const LevelTimings&) { return s.settings.bonusCount; }},
        {"key_count", [](const LevelState& s, const LevelTimings&) { return s.settings.keyCount; }},
        {"snow_balls_count", [](const LevelState& s, const LevelTimings&) { return s.settings.snowBallsCount; }},
        {"snow_ball_count_one_time",
         [](const LevelState& s, const LevelTimings&) { return s.settings.snowBallCountOneTime; }},
        {"fog_balls_count", [](const LevelState& s, const LevelTimings&) { return s.settings.fogBallsCount; }},
        {"bomb_ball_count_one_time",
         [](const LevelState& s, const LevelTimings&) { return s.settings.bombBallCountOneTime; }},
        {"magnete_ball_every_n_balls",
         [](const LevelState& s, const LevelTimings&) { return s.settings.magnetBallEveryNBalls; }},
        {"fly_bee_spawn_time", [](const LevelState& s, const LevelTimings&) { return s.settings.flyBeeSpawnTime; }},
        {"fly_bee_count_one_time",
         [](const LevelState& s, const LevelTimings&) { return s.settings.flyBeeCountOneTime; }},
        {"fly_bee_count_one_time_prob",
         [](const LevelState& s, const LevelTimings&) { return s.settings.flyBeeCountOneTimeProb; }},
        {"snow_ball_time_min", [](const LevelState&, const LevelTimings& t) { return t.snowBallTimeMin; }},
        {"snow_ball_time_max", [](const LevelState&, const LevelTimings& t) { return t.snowBallTimeMax; }},
        {"fog_ball_time_min", [](const LevelState&, const LevelTimings& t) { return t.fogBallTimeMin; }},
        {"fog_ball_time_max", [](const LevelState&, const LevelTimings& t) { return t.fogBallTimeMax; }},
        {"fog_time", [](const LevelState&, const LevelTimings& t) { return t.fogTime; }},
        {"fog_change_spells_count", [](const LevelState&, const LevelTimings& t) { return t.fogChangeSpellsCount; }},
        {"auto_freeze_time_min", [](const LevelState&, const LevelTimings& t) { return t.autoFreezeTimeMin; }},
        {"auto_freeze_time_max", [](const LevelState&, const LevelTimings& t) { return t.autoFreezeTimeMax; }},
        {"boss_uley_spawn_time", [](const LevelState&, const LevelTimings& t) { return t.bossUleySpawnTime; }},
        {"boss_level", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.isBossLevel; }},
        {"boss_number", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.number; }},
        {"boss_speed_mult", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.speedMult; }},
        {"balls_in_boss_level", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.ballsLeft; }},
        {"boss_hp", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.hitPoints.value_or(-1); }},
        {"boss_pos_y", [](const LevelState& s, const LevelTimings&) { return s.settings.boss.posY.value_or(-1); }},
        {"boss_left_corner",
         [](const LevelState& s, const LevelTimings&) { return s.settings.boss.leftCorner.value_or(-1); }},
        {"boss_right_corner",
         [](const LevelState& s, const LevelTimings&) { return s.settings.boss.rightCorner.value_or(-1); }},
        {"boss_time_between_spells",
         [](const LevelState& s, const LevelTimings&) { return s.settings.boss.timeBetweenSpells.value_or(-1); }},
    };
    return numbers;
}

// The numbers of a survival step.
const std::map<std::string, NumberOf>& StepNumbers() {
    // A step reuses the getters of the shared names; at() throws if one of them were missing from
    // LevelNumbers.
    static const std::map<std::string, NumberOf> numbers = [] {
        std::map<std::string, NumberOf> step;
        for (const char* shared :
             {"time_between_balls", "speed_multipler", "snow_ball_count_one_time", "snow_ball_time_min",
              "snow_ball_time_max", "fog_ball_time_min", "fog_ball_time_max", "fog_time", "fly_bee_spawn_time",
              "fly_bee_count_one_time", "fly_bee_count_one_time_prob"})
            step[shared] = LevelNumbers().at(shared);
        step["points"] = [](const LevelState& s, const LevelTimings&) { return s.settings.points; };
        step["need_fog_ball"] = [](const LevelState& s, const LevelTimings&) { return s.settings.needFogBall; };
        // The three rates live in the spawn counters, not in the settings.
        step["bonus_balls_rate"] = [](const LevelState& s, const LevelTimings&) { return s.counters.bonusRate; };
        step["snow_balls_rate"] = [](const LevelState& s, const LevelTimings&) { return s.counters.snowRate; };
        step["fog_balls_rate"] = [](const LevelState& s, const LevelTimings&) { return s.counters.fogRate; };
        return step;
    }();
    return numbers;
}

// The text the board keeps for a level attribute; none for a name it never reads.
std::optional<std::string> TextOf(const LevelSettings& settings, const std::string& attribute) {
    // Only these five text attributes are kept; any other name returns nullopt, which the campaign
    // test reports as unread.
    if (attribute == "background") return settings.background;
    if (attribute == "music") return settings.music;
    if (attribute == "start_dialog") return settings.startDialog;
    if (attribute == "dialog_before_start_particles") return settings.dialogBeforeStartParticles;
    if (attribute == "spell_name_after_key") return settings.spellNameAfterKey;
    return std::nullopt;
}

void ExpectNumberTaken(const XmlAttr& attr, const std::map<std::string, NumberOf>& numbers, const LevelState& state,
                       const LevelTimings& timings) {
    // Asserted first so that ParseFloat is only compared on text it can take whole; the comparison
    // allows float rounding.
    ASSERT_TRUE(ParsesWhole(attr.value)) << attr.name << "=\"" << attr.value << "\"";
    // at() is safe here only because callers check contains before calling.
    EXPECT_FLOAT_EQ(float(numbers.at(attr.name)(state, timings)), ParseFloat(attr.value)) << attr.name;
}

void ExpectListsTaken(const XmlNode& root, const LevelSettings& settings) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        const XmlNode& list = *root.ChildAt(i);
        SCOPED_TRACE(list.name);
        // Each ball must have exactly the color and count attributes, with a whole count.
        if (list.name == "NeedBalls") {
            for (int k = 0; k < list.ChildCount(); ++k) {
                const XmlNode& ball = *list.ChildAt(k);
                ASSERT_TRUE(ball.Attr("color") && ball.Attr("count") && ParsesWhole(ball.Attr("count")->value));
                EXPECT_EQ(ball.AttrCount(), 2);
                EXPECT_EQ(settings.needBalls.at(ball.Attr("color")->value), ParseInt(ball.Attr("count")->value));
            }
            // needBalls is keyed by colour, so two entries for red collapse into one and leave the
            // size below the child count.
            EXPECT_EQ(settings.needBalls.size(), size_t(list.ChildCount())) << "a colour named twice";
        } else if (list.name == "BonusSlots") {
            // Slots are compared by position, so the order in the file is the order on the board.
            ASSERT_EQ(settings.bonusSlots.size(), size_t(list.ChildCount())) << "a slot without a name";
            for (int k = 0; k < list.ChildCount(); ++k)
                EXPECT_EQ(settings.bonusSlots[k].spell, list.ChildAt(k)->Attr("name")->value);
        } else if (list.name == "LockedBricks") {
            ASSERT_EQ(settings.lockedBricks.size(), size_t(list.ChildCount()));
            for (int k = 0; k < list.ChildCount(); ++k) {
                const XmlNode& brick = *list.ChildAt(k);
                // Locks are checked for count and parseable coordinates only; their cell values
                // are not compared here.
                ASSERT_TRUE(brick.Attr("x") && brick.Attr("y")) << "a lock without both coordinates";
                EXPECT_TRUE(ParsesWhole(brick.Attr("x")->value) && ParsesWhole(brick.Attr("y")->value));
            }
        } else if (list.name == "frozen_lines") {
            // Frozen rows are written as attributes of one element, one per row, not as child
            // elements.
            ASSERT_EQ(settings.frozenLines.size(), size_t(list.AttrCount()));
            for (int k = 0; k < list.AttrCount(); ++k) EXPECT_TRUE(ParsesWhole(list.AttrAt(k)->value));
        } else {
            // Any other child element name is a list the board would ignore.
            ADD_FAILURE() << "the board reads no element of this name";
        }
    }
}

TEST(LevelFiles, EveryCampaignValueReachesTheBoard) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (int level = 1; level <= kLevels; ++level)
        for (int difficulty : kDifficulties) {
            SCOPED_TRACE("level " + std::to_string(level) + DifficultySuffix(difficulty));
            // The path of this difficulty's own file; variants are separate files.
            const std::string variantPath = Pack::Get().LevelPath(level, DifficultySuffix(difficulty));
            // A missing variant is no error to the game: it would play every
            // default instead.
            ASSERT_TRUE(FileExists(variantPath));
            const std::unique_ptr<XmlNode> root = LoadXmlFile(variantPath);
            ASSERT_NE(root, nullptr);
            const LoadedLevel loaded = LoadLevel(level, difficulty);
            // Confirms the loaded model read the very file being checked, not the base file.
            EXPECT_EQ(loaded.model->VariantPath(), variantPath);
            for (int i = 0; i < root->AttrCount(); ++i) {
                const XmlAttr& attr = *root->AttrAt(i);
                if (LevelNumbers().contains(attr.name)) {
                    ExpectNumberTaken(attr, LevelNumbers(), loaded.model->state, loaded.timings);
                } else if (attr.name == "start_tip") {
                    ASSERT_TRUE(loaded.Settings().startTip.has_value()) << attr.value;
                    // A text id of 0 would mean the tip was not resolved to a text.
                    EXPECT_NE(loaded.Settings().startTip->textId, 0);
                } else if (attr.name == "board_size" || attr.name == "survive") {
                    // Only the base file is asked for these.
                    EXPECT_EQ(difficulty, 1) << attr.name << " in a variant is never read";
                    // survive must never appear in a campaign file, in the base file or in any
                    // variant.
                    EXPECT_NE(attr.name, "survive");
                } else {
                    // Whatever remains must be one of the text attributes and must be kept
                    // unchanged.
                    const std::optional<std::string> kept = TextOf(loaded.Settings(), attr.name);
                    ASSERT_TRUE(kept.has_value()) << attr.name << ": the board reads no attribute of this name";
                    EXPECT_EQ(*kept, attr.value) << attr.name;
                }
            }
            ExpectListsTaken(*root, loaded.Settings());
        }
}

TEST(LevelFiles, BaseFilesNameTheirBoardSize) {
    ASSERT_TRUE(Pack::Get().Ok());
    const std::map<std::string, BoardSize> sizes = {
        {"small", BoardSize::Small}, {"medium", BoardSize::Medium}, {"big", BoardSize::Big}};
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        const std::unique_ptr<XmlNode> root = LoadXmlFile(Pack::Get().LevelPath(level));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->Attr("board_size"), nullptr);
        ASSERT_TRUE(sizes.contains(root->Attr("board_size")->value)) << root->Attr("board_size")->value;
        EXPECT_EQ(LoadLevel(level, 1).Settings().boardSize, sizes.at(root->Attr("board_size")->value));
        // Campaign base files must not turn on survival mode.
        EXPECT_FALSE(LoadLevel(level, 1).Settings().survive);
    }
}

TEST(LevelFiles, EverySurvivalValueReachesTheBoard) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (const char* size : kSurvivalSizes) {
        SCOPED_TRACE(size);
        const std::unique_ptr<XmlNode> root = LoadXmlFile(Pack::Get().SurvivalPath(size));
        ASSERT_NE(root, nullptr);
        for (int i = 0; i < root->AttrCount(); ++i) {
            const std::string& name = root->AttrAt(i)->name;
            // Survival roots carry only these four attributes; every other value comes from the
            // steps.
            EXPECT_TRUE(name == "survive" || name == "board_size" || name == "background" || name == "music2")
                << name << ": a survival level reads no other value from its root";
        }
        // The calls mirror the game's order: board size, then survive, then the first step with
        // true, which also reads the root's values such as the background.
        LevelModel model(Pack::Get().SurvivalPath(size), 1);
        LevelTimings timings;
        model.ReadBoardSize();
        model.ReadSurvive();
        EXPECT_TRUE(model.state.settings.survive);
        model.LoadStep(true, timings);
        EXPECT_EQ(model.state.settings.background, root->Attr("background")->value);

        int steps = 0;
        for (int i = 0; i < root->ChildCount(); ++i) {
            const XmlNode& child = *root->ChildAt(i);
            // Pocket and lock lists sit beside the steps and are not steps themselves.
            if (child.name == "BonusSlots" || child.name == "LockedBricks") continue;
            SCOPED_TRACE(child.name);
            ++steps;
            // Steps must be named StepElementName(1), StepElementName(2) and so on, in order, with
            // no gaps.
            ASSERT_EQ(child.name, StepElementName(steps)) << "steps are read by number, one after the other";
            // The first step was already loaded above, so only later steps are loaded here, each
            // with false.
            if (steps > 1) model.LoadStep(false, timings);
            for (int k = 0; k < child.AttrCount(); ++k) {
                const XmlAttr& attr = *child.AttrAt(k);
                if (attr.name == "music") {
                    EXPECT_EQ(model.state.settings.music, attr.value);
                } else {
                    ASSERT_TRUE(StepNumbers().contains(attr.name)) << attr.name << " is not read from a step";
                    ExpectNumberTaken(attr, StepNumbers(), model.state, timings);
                }
            }
        }
        // A single step would leave survival with no later step to move on to.
        EXPECT_GT(steps, 1);
    }
}

}  // namespace
}  // namespace Qorlu
