// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign as a whole: each level can be won with what it drops, the
// hard-wired behaviours of particular level numbers find the board they
// expect, features arrive in order, and difficulty rises.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "framework/util/number_parse.h"
#include "game/gamedata/game_texts.h"
#include "tests/tools/assetgen/levels_pack.h"
#include "tools/assetgen/audio/audio.h"

namespace Qorlu {
namespace {

using namespace LevelPack;

// Copies the game's colour list into a set so that ExpectNeedsCanBeMet can test each needed colour
// with contains.
const std::set<std::string> kColours(std::begin(GameData::kColours), std::end(GameData::kColours));

// Builds the trace label; level 3 on difficulty 2 gives "level 3" followed by whatever
// DifficultySuffix(2) returns.
std::string Name(int level, int difficulty) { return "level " + std::to_string(level) + DifficultySuffix(difficulty); }

// The total a colour level asks for, as TotalNeeded counts it over needBalls; the difficulty tests
// expect it never to fall.
int TotalOf(const LevelSettings& settings) { return TotalNeeded(settings.needBalls); }
// Balls per second scaled by fall speed, so a bigger value is a harder level; a speed of 1.2 with
// 2.0 s between balls gives 0.6.
float PaceOf(const LevelSettings& settings) { return settings.speedMultiplier / settings.timeBetweenBalls; }

// The bombs a boss level really drops: the flying boss turns every drop
// made while an even number of balls is left into health balls.
int BombsDropped(const BossSettings& boss, int perDrop) {
    // perDrop must be at least 1, or left never shrinks and the loop never ends.
    int bombs = 0;
    for (int left = boss.ballsTotal; left > 0;) {
        // Only boss 7 turns drops into health balls; for every other boss the result is simply
        // ballsTotal.
        const bool health = boss.number == 7 && left % 2 == 0;
        // The last drop takes only what is left. For boss 7 with 7 balls and 3 per drop: 7 left is
        // odd, so 3 bombs; 4 left is even, so a health drop; 1 left is odd, so 1 bomb; 4 bombs in
        // all.
        const int dropped = std::min(perDrop, left);
        if (!health) bombs += dropped;
        left -= dropped;
    }
    return bombs;
}

// Horizontal offsets of a boss's body from its corner x, used to place it against the field walls.
struct HitExtent {
    int left;
    int right;
};
// Bosses 1, 5 and 7 have their own offsets; every other number shares the default span of -5 to
// 85.
HitExtent ExtentOf(int bossNumber) {
    switch (bossNumber) {
        case 1: return {60, 130};
        case 5: return {5, 80};
        case 7: return {30, 145};
        default: return {-5, 85};
    }
}

// Length of the overlap of two intervals, never below zero; [260, 330] against [100, 300] gives
// 300 - 260 = 40, and disjoint intervals give 0.
float OverlapWidth(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

// True only when the root carries every listed attribute; an empty list yields true.
bool Names(const XmlNode& root, std::initializer_list<const char*> attributes) {
    return std::all_of(attributes.begin(), attributes.end(), [&](const char* name) { return root.Attr(name); });
}

void ExpectBossCanBeBeaten(int level, const LevelSettings& s) {
    const BossSettings& boss = s.boss;
    // ChapterOf is expected to give the boss number directly, so chapter 3 must hold boss 3.
    EXPECT_EQ(boss.number, ChapterOf(level)) << "each island has its own monster";
    // Asserted rather than expected because the bomb check below dereferences hitPoints.
    ASSERT_TRUE(boss.hitPoints.has_value());
    EXPECT_TRUE(s.needBalls.empty()) << "no colour ball falls in a boss level";
    EXPECT_GE(s.bombBallCountOneTime, 1);
    // More bombs per drop than there are drop points could not all fall at once.
    EXPECT_LE(s.bombBallCountOneTime, DropPointCount(s.boardSize));
    // Bombs miss, bees steal them and shields turn them away: half again
    // as many bombs as hit points at the least.
    EXPECT_GE(BombsDropped(boss, s.bombBallCountOneTime), 1.5f * *boss.hitPoints);

    // Each corner the boss stands at must keep at least half its body over the floor field.
    const FieldSpan field = FieldAtBottom(s.boardSize);
    const HitExtent extent = ExtentOf(boss.number);
    const float width = float(extent.right - extent.left);
    // Unset corners fall back to 200 and 530. Boss 1 at 200 spans 260 to 330, 70 wide, so at least
    // 35 of it must lie between field.left and field.right.
    for (int corner : {boss.leftCorner.value_or(200), boss.rightCorner.value_or(530)})
        EXPECT_GE(OverlapWidth(float(corner + extent.left), float(corner + extent.right), field.left, field.right),
                  width / 2)
            << "at x " << corner << " the boss stands mostly beyond the walls, out of reach of the bombs";
}

// A colour level can be finished only if every needed colour has a basket and that basket stands
// inside the field.
void ExpectNeedsCanBeMet(const LevelSettings& s) {
    ASSERT_FALSE(s.needBalls.empty());
    // Baskets are placed by their index in this order, so a colour's position here picks its span.
    const std::vector<std::string> order = BasketOrder(s);
    const FieldSpan field = FieldAtBottom(s.boardSize);
    for (const auto& [colour, count] : s.needBalls) {
        SCOPED_TRACE(colour);
        EXPECT_TRUE(kColours.contains(colour)) << "only the four colours have baskets";
        EXPECT_GT(count, 0);
        const auto position = std::find(order.begin(), order.end(), colour);
        // Asserted because the index computed next would be meaningless for a colour missing from
        // the order.
        ASSERT_NE(position, order.end());
        const FieldSpan basket = BasketSpan(s.boardSize, size_t(position - order.begin()));
        EXPECT_TRUE(basket.left >= field.left && basket.right <= field.right)
            << "the basket reaches beyond the wall at x " << basket.left << ".." << basket.right;
    }
    if (s.boardSize == BoardSize::Big) {
        EXPECT_EQ(s.needBalls.size(), 4u) << "a big board stands all four baskets; each should be filled";
    }
}

void ExpectSpawnerLeavesRoomForColours(const SpawnCounters& c, const LevelSettings& s) {
    // The countdowns restart at their rate, so a rate r takes one spawn in
    // r + 1; a rate of 0 or 1 would keep colour balls from ever falling.
    float specialShare = 0;
    // Each pair is a special ball's count in the level and the countdown rate the spawner was
    // given for it.
    const std::pair<int, int> specials[] = {{s.bonusCount, c.bonusRate},
                                            {s.snowBallsCount, c.snowRate},
                                            {s.fogBallsCount, c.fogRate},
                                            {s.keyCount, c.keyRate}};
    for (const auto& [count, rate] : specials) {
        // A special the level never drops takes no share of the spawns, whatever its rate.
        if (count <= 0) continue;
        EXPECT_GE(rate, 2) << "a special ball every spawn or every other one";
        specialShare += 1.0f / float(rate + 1);
    }
    // Bonus rate 3 and snow rate 4 take 1/4 + 1/5 = 0.45 of the spawns, leaving 0.55 for colours;
    // the cap keeps colours at half or more.
    EXPECT_LE(specialShare, 0.5f);
}

void ExpectLocksAndLinesOnTheGrid(int level, const LevelSettings& s) {
    // onGrid scans every brick of the level's grid, so a lock or row counts only where a real
    // brick stands.
    const std::vector<GridBrick> grid = GridBricksOf(level, s.boardSize);
    const auto onGrid = [&](int column, int rowCode) {
        return std::any_of(grid.begin(), grid.end(),
                           [&](const GridBrick& b) { return b.column == column && b.rowCode == rowCode; });
    };
    std::set<std::pair<int, int>> seen;
    for (const BrickCell& lock : s.lockedBricks) {
        SCOPED_TRACE("lock " + std::to_string(lock.column) + "," + std::to_string(lock.rowCode));
        EXPECT_TRUE(onGrid(lock.column, lock.rowCode)) << "no brick there: the lock would be ignored";
        // insert returns false on a repeat, which flags the same cell locked twice.
        EXPECT_TRUE(seen.insert({lock.column, lock.rowCode}).second) << "locked twice";
        // A lock may not sit on a row that is also listed as frozen.
        EXPECT_EQ(std::count(s.frozenLines.begin(), s.frozenLines.end(), lock.rowCode), 0) << "a lock on a frozen line";
    }
    if (!s.lockedBricks.empty()) {
        // A key can come either from falling key balls or from a pocket that already holds one.
        const bool keySlot = std::any_of(s.bonusSlots.begin(), s.bonusSlots.end(),
                                         [](const SlotSpell& slot) { return slot.spell == "key"; });
        EXPECT_TRUE(s.keyCount > 0 || keySlot) << "locks without a key";
        // Opening the locks grants spellNameAfterKey, so that spell must be of use on this board.
        EXPECT_TRUE(SpellHasUse(s.spellNameAfterKey, s)) << s.spellNameAfterKey;
    }
    // A frozen line is checked by its column-0 brick: a row code with no brick in column 0 counts
    // as absent.
    for (int row : s.frozenLines) EXPECT_TRUE(onGrid(0, row)) << "no row " << row;
}

void ExpectPocketsUseful(const LevelSettings& s) {
    // The board has SlotCount pockets; the list may be shorter but not longer.
    EXPECT_LE(s.bonusSlots.size(), size_t(SlotCount(s.boardSize))) << "pockets beyond the board's are ignored";
    for (const SlotSpell& slot : s.bonusSlots) EXPECT_TRUE(SpellHasUse(slot.spell, s)) << slot.spell;
}

// Values shared by the whole program keep what the last level set; a level
// that uses them names them, so it plays the same whatever came before.
void ExpectHazardTimingsNamed(const XmlNode& root, const LevelSettings& s, const LevelTimings& timings) {
    // Boss 6 uses the snow timings even when the level drops no ice balls of its own.
    if (s.snowBallsCount > 0 || (s.boss.HasBoss() && s.boss.number == 6)) {
        EXPECT_TRUE(Names(root, {"snow_ball_time_min", "snow_ball_time_max"}));
    }
    if (s.fogBallsCount > 0) {
        EXPECT_TRUE(Names(root, {"fog_ball_time_min", "fog_ball_time_max", "fog_time", "fog_change_spells_count"}));
        // Fog changes spells in the pockets, so it cannot change more than the board holds.
        EXPECT_LE(timings.fogChangeSpellsCount, SlotCount(s.boardSize));
    }
    if (!s.frozenLines.empty()) {
        EXPECT_TRUE(Names(root, {"auto_freeze_time_min", "auto_freeze_time_max"}));
    }
    if (s.boss.HasBoss() && s.boss.number == 1) {
        EXPECT_TRUE(Names(root, {"boss_uley_spawn_time"}));
    }
    // These ranges are checked on every level, whether or not it uses the hazard.
    EXPECT_LE(timings.snowBallTimeMin, timings.snowBallTimeMax);
    EXPECT_LE(timings.fogBallTimeMin, timings.fogBallTimeMax);
    EXPECT_LE(timings.autoFreezeTimeMin, timings.autoFreezeTimeMax);
}

TEST(Campaign, EveryLevelCanBeWonWithWhatItDrops) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (int level = 1; level <= kLevels; ++level)
        for (int difficulty : kDifficulties) {
            SCOPED_TRACE(Name(level, difficulty));
            const LoadedLevel loaded = LoadLevel(level, difficulty);
            const LevelSettings& s = loaded.Settings();
            // The raw variant XML is loaded as well, so ExpectHazardTimingsNamed can see which
            // attributes the file itself writes rather than what the game inherited.
            const std::unique_ptr<XmlNode> root = LoadXmlFile(loaded.model->VariantPath());
            ASSERT_NE(root, nullptr);

            // Boss levels and colour levels are checked by separate rules, since a boss level
            // drops no colour balls.
            EXPECT_EQ(s.boss.HasBoss(), IsBossLevelNumber(level)) << "a boss closes every chapter, and only there";
            if (s.boss.HasBoss())
                ExpectBossCanBeBeaten(level, s);
            else
                ExpectNeedsCanBeMet(s);
            EXPECT_GE(s.snowBallCountOneTime, 1);
            EXPECT_LE(s.snowBallCountOneTime, DropPointCount(s.boardSize)) << "more ice balls than tubes";
            EXPECT_GT(s.timeBetweenBalls, 1.0f);
            EXPECT_GT(s.speedMultiplier, 0.5f);
            EXPECT_FALSE(s.music.empty());
            ExpectSpawnerLeavesRoomForColours(loaded.model->state.counters, s);
            ExpectLocksAndLinesOnTheGrid(level, s);
            ExpectPocketsUseful(s);
            ExpectHazardTimingsNamed(*root, s, loaded.timings);
        }
}

// The first level's script fills the pockets in pairs, sends coins when it
// wants them and points the brick tip at one brick.
TEST(Campaign, TheTutorialGetsTheBoardItsScriptExpects) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (int difficulty : kDifficulties) {
        SCOPED_TRACE(Name(1, difficulty));
        const LoadedLevel loaded = LoadLevel(1, difficulty);
        const LevelSettings& s = loaded.Settings();
        // Pairs (1, 4), (2, 5), (3, 6) face each other only with three
        // pockets on each wall.
        EXPECT_EQ(SlotCount(s.boardSize), 6);
        // The script fills the pockets itself, so each one must start empty.
        for (const SlotSpell& slot : s.bonusSlots) EXPECT_EQ(slot.spell, "empty");
        EXPECT_LE(s.bonusCount, 0) << "coins come when the script asks for them";
        // The coin phase drops red, green and blue: each needs its basket.
        for (const char* colour : {"red", "green", "blue"}) EXPECT_TRUE(s.needBalls.contains(colour)) << colour;
        EXPECT_LE(TotalOf(s), 10) << "the first goal only teaches the bricks";
        // The coin phase must drop balls faster than the opening phase.
        EXPECT_LT(s.timeBetweenBallsThenCollectCoins, s.timeBetweenBalls);
        const std::vector<GridBrick> grid = GridBricksOf(1, s.boardSize);
        // Any brick whose centre lies within 10 px of (360, 115) satisfies the tip.
        EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [](const GridBrick& b) {
            return std::hypot(b.x - 360, b.y - 115) < 10;
        })) << "tip 70 turns the brick at (360, 115)";
    }
}

TEST(Campaign, NumberedLevelsGetTheBoardsTheGameDrawsForThem) {
    ASSERT_TRUE(Pack::Get().Ok());
    // One hard-wired level number, the reason the game needs its board, and a predicate on its
    // settings.
    struct Case {
        int level;
        const char* why;
        std::function<bool(const LevelSettings&)> holds;
    };
    // Shared by the cases for levels 6 and 20, both of which need a key waiting in a pocket.
    const auto keySlot = [](const LevelSettings& s) {
        return std::any_of(s.bonusSlots.begin(), s.bonusSlots.end(),
                           [](const SlotSpell& slot) { return slot.spell == "key"; });
    };
    const Case cases[] = {
        {2, "dialog 4 opens by itself; a start dialog would come first",
         [](const LevelSettings& s) { return s.startDialog.empty() && s.dialogBeforeStartParticles.empty(); }},
        {3, "the bee hint needs bees", [](const LevelSettings& s) { return s.flyBeeSpawnTime > 0; }},
        {6, "the reward dialog comes when every lock is open, turning the key pockets",
         [&](const LevelSettings& s) { return !s.lockedBricks.empty() && keySlot(s); }},
        {15, "the fish's water strip spans the medium field",
         [](const LevelSettings& s) { return s.boss.number == 3 && s.boardSize == BoardSize::Medium; }},
        {20, "the stump's fog strip spans the big field, and it moves a key between pockets",
         [&](const LevelSettings& s) {
             return s.boss.number == 4 && s.boardSize == BoardSize::Big && keySlot(s) && !s.lockedBricks.empty();
         }},
        {30, "the giant drops an ice ball from every tube",
         [](const LevelSettings& s) { return s.boss.number == 6 && SpellHasUse("hammer", s); }},
        {35, "the last boss flies over the big board's shorter grid",
         [](const LevelSettings& s) { return s.boss.number == 7 && s.boardSize == BoardSize::Big; }},
    };
    for (const Case& c : cases)
        for (int difficulty : kDifficulties) {
            SCOPED_TRACE(Name(c.level, difficulty));
            // Every difficulty must meet the case, because the game's behaviour for that number
            // does not depend on difficulty.
            EXPECT_TRUE(c.holds(LoadLevel(c.level, difficulty).Settings())) << c.why;
        }
    // Board sizes are gathered from the normal variant only; the campaign must use all three.
    std::set<BoardSize> sizes;
    for (int level = 1; level <= kLevels; ++level) sizes.insert(LoadLevel(level, 1).Settings().boardSize);
    EXPECT_EQ(sizes.size(), 3u);
}

TEST(Campaign, FeaturesArriveOneAfterAnother) {
    ASSERT_TRUE(Pack::Get().Ok());
    struct Feature {
        const char* name;
        int firstLevel;
        std::function<bool(const LevelSettings&)> present;
    };
    const Feature features[] = {
        {"flying bees", 3, [](const LevelSettings& s) { return s.flyBeeSpawnTime > 0; }},
        {"locks", 6, [](const LevelSettings& s) { return !s.lockedBricks.empty(); }},
        {"ice balls", 11, [](const LevelSettings& s) { return s.snowBallsCount > 0; }},
        {"frozen lines", 16, [](const LevelSettings& s) { return !s.frozenLines.empty(); }},
        {"fog balls", 21, [](const LevelSettings& s) { return s.fogBallsCount > 0; }},
        {"magnet balls", 26, [](const LevelSettings& s) { return s.magnetBallEveryNBalls > 0; }},
    };
    for (const Feature& feature : features)
        for (int difficulty : kDifficulties) {
            SCOPED_TRACE(std::string(feature.name) + DifficultySuffix(difficulty));
            // The scan stops at the first level with the feature; if none has it, first stays 0
            // and the check fails. Later levels may drop the feature again without failing.
            int first = 0;
            for (int level = 1; level <= kLevels && first == 0; ++level)
                if (feature.present(LoadLevel(level, difficulty).Settings())) first = level;
            EXPECT_EQ(first, feature.firstLevel);
        }
}

TEST(Campaign, DifficultyRisesThroughEveryChapter) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (int difficulty : kDifficulties) {
        std::optional<LoadedLevel> previousOpener;
        float previousBossHp = 0;
        // Each chapter is kLevelsPerChapter levels with the boss last.
        for (int chapter = 1; chapter <= kLevels / kLevelsPerChapter; ++chapter) {
            const int first = (chapter - 1) * kLevelsPerChapter + 1;
            // Compares each pair of neighbours from the opener up to the level before the boss.
            // With five levels a chapter, chapter 2 starts at 6, checks 6→7, 7→8 and 8→9, and
            // leaves boss level 10 to the hit-point check.
            for (int level = first + 1; level <= first + kLevelsPerChapter - 2; ++level) {
                SCOPED_TRACE(Name(level, difficulty));
                const LoadedLevel before = LoadLevel(level - 1, difficulty), now = LoadLevel(level, difficulty);
                EXPECT_GE(TotalOf(now.Settings()), TotalOf(before.Settings()));
                EXPECT_GE(PaceOf(now.Settings()), PaceOf(before.Settings()));
            }
            {
                SCOPED_TRACE(Name(first, difficulty));
                LoadedLevel opener = LoadLevel(first, difficulty);
                // Chapter 1 has no earlier opener; from chapter 2 on, each opener must be at least
                // as demanding as the last one.
                if (previousOpener) {
                    EXPECT_GE(TotalOf(opener.Settings()), TotalOf(previousOpener->Settings()));
                    EXPECT_GE(PaceOf(opener.Settings()), PaceOf(previousOpener->Settings()));
                }
                // Kept for the next chapter's comparison.
                previousOpener = std::move(opener);
            }
            const LoadedLevel boss = LoadLevel(first + kLevelsPerChapter - 1, difficulty);
            SCOPED_TRACE(Name(first + kLevelsPerChapter - 1, difficulty));
            // A boss without hit points counts as 0, so it can only pass when every earlier boss
            // also lacked them.
            EXPECT_GE(boss.Settings().boss.hitPoints.value_or(0), previousBossHp);
            previousBossHp = boss.Settings().boss.hitPoints.value_or(0);
        }
    }
}

TEST(Campaign, HarderVariantsAskForMoreAndGiveLess) {
    ASSERT_TRUE(Pack::Get().Ok());
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        const LoadedLevel easy = LoadLevel(level, 0), normal = LoadLevel(level, 1), hard = LoadLevel(level, 2);
        // The chain easy, normal, hard is compared pairwise; i = 0 checks easy against normal, and
        // i = 1 checks normal against hard.
        const LevelSettings* chain[] = {&easy.Settings(), &normal.Settings(), &hard.Settings()};
        for (int i = 0; i + 1 < 3; ++i) {
            const LevelSettings& a = *chain[i];
            const LevelSettings& b = *chain[i + 1];
            SCOPED_TRACE(i == 0 ? "easy against normal" : "normal against hard");
            EXPECT_LE(TotalOf(a), TotalOf(b));
            EXPECT_LE(PaceOf(a), PaceOf(b));
            EXPECT_LE(a.snowBallsCount, b.snowBallsCount);
            EXPECT_LE(a.fogBallsCount, b.fogBallsCount);
            EXPECT_GE(a.keyCount, b.keyCount);
            // Bees are compared only when the easier variant has them; a smaller spawn time in the
            // harder variant means more bees.
            if (a.flyBeeSpawnTime > 0) {
                EXPECT_GE(a.flyBeeSpawnTime, b.flyBeeSpawnTime);
            }
            if (a.boss.HasBoss()) {
                // A boss without hit points is taken as 25 on both sides.
                const float hpA = a.boss.hitPoints.value_or(25), hpB = b.boss.hitPoints.value_or(25);
                EXPECT_LE(hpA, hpB);
                // Bombs per hit point must not grow with difficulty: 30 bombs for 20 hp (1.5) on
                // easy allows at most 1.5 on normal.
                EXPECT_GE(float(BombsDropped(a.boss, a.bombBallCountOneTime)) / hpA,
                          float(BombsDropped(b.boss, b.bombBallCountOneTime)) / hpB);
            }
        }
    }
}

// What makes easy easy, on every level alike: its balls come so far apart
// that one has fallen through the grid before the next drops, so a player
// who minds one ball at a time is never caught by two. The gap, measured in
// fall (the time between balls times the fall speed), is at least 5.6 s on
// easy, where normal and hard keep about 3; the easy pace stays well under
// the normal one.
TEST(Campaign, EasyDropsItsBallsOneFallApartOnEveryLevel) {
    ASSERT_TRUE(Pack::Get().Ok());
    constexpr float kEasyGap = 5.6f, kEasyPaceShare = 0.6f;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        // The settings are copied into a value, so nothing refers into the temporary LoadedLevel
        // once the statement ends.
        const LevelSettings easy = LoadLevel(level, 0).Settings();
        const LevelSettings normal = LoadLevel(level, 1).Settings();
        // 4.0 s between balls at speed 1.5 gives a gap of 6.0, which passes; 3.0 s at 1.5 gives
        // 4.5, which fails.
        EXPECT_GE(easy.timeBetweenBalls * easy.speedMultiplier, kEasyGap);
        // If normal's pace is 0.6, easy's must be 0.36 or less.
        EXPECT_LE(PaceOf(easy), kEasyPaceShare * PaceOf(normal)) << "easy at " << PaceOf(easy) / PaceOf(normal);
    }
}

// A variant replaces every level-wide value, so each one repeats the
// level's layout, story and look; only amounts and pace may differ.
TEST(Campaign, VariantsKeepTheLevelsShape) {
    ASSERT_TRUE(Pack::Get().Ok());
    // The three lambdas reduce the lists to their names and cells in order, so they can be
    // compared while amounts are ignored.
    const auto slots = [](const LevelSettings& s) {
        std::vector<std::string> names;
        for (const SlotSpell& slot : s.bonusSlots) names.push_back(slot.spell);
        return names;
    };
    const auto locks = [](const LevelSettings& s) {
        std::vector<std::pair<int, int>> cells;
        for (const BrickCell& lock : s.lockedBricks) cells.push_back({lock.column, lock.rowCode});
        return cells;
    };
    const auto colours = [](const LevelSettings& s) {
        std::vector<std::string> names;
        // Only the colours are kept, since the count of each may differ between variants.
        for (const auto& [colour, count] : s.needBalls) names.push_back(colour);
        return names;
    };
    for (int level = 1; level <= kLevels; ++level) {
        const LoadedLevel normal = LoadLevel(level, 1);
        const LevelSettings& n = normal.Settings();
        // Easy and hard are each held against normal.
        for (int difficulty : {0, 2}) {
            SCOPED_TRACE(Name(level, difficulty));
            const LoadedLevel variant = LoadLevel(level, difficulty);
            const LevelSettings& v = variant.Settings();
            EXPECT_EQ(v.background, n.background);
            EXPECT_EQ(v.music, n.music);
            EXPECT_EQ(v.music2, n.music2);
            EXPECT_EQ(v.startDialog, n.startDialog);
            EXPECT_EQ(v.dialogBeforeStartParticles, n.dialogBeforeStartParticles);
            EXPECT_EQ(v.startTip.has_value(), n.startTip.has_value());
            // The tip's text is compared only when both variants have a tip; whether they have one
            // was checked just above.
            if (v.startTip && n.startTip) {
                EXPECT_EQ(v.startTip->textId, n.startTip->textId);
            }
            EXPECT_EQ(v.spellNameAfterKey, n.spellNameAfterKey);
            EXPECT_EQ(slots(v), slots(n));
            EXPECT_EQ(locks(v), locks(n));
            EXPECT_EQ(v.frozenLines, n.frozenLines);
            EXPECT_EQ(colours(v), colours(n));
            EXPECT_EQ(v.boss.isBossLevel, n.boss.isBossLevel);
            EXPECT_EQ(v.boss.number, n.boss.number);
            EXPECT_EQ(v.boss.leftCorner, n.boss.leftCorner);
            EXPECT_EQ(v.boss.rightCorner, n.boss.rightCorner);
            EXPECT_EQ(v.boss.posY, n.boss.posY);
        }
    }
}

void ExpectDialogComplete(const std::string& dialog, const GameTexts& texts) {
    SCOPED_TRACE(dialog);
    // rfind from position 0 checks whether the path starts with the prefix.
    ASSERT_EQ(dialog.rfind("data/dialogs/", 0), 0u) << "dialogs are looked up below data/dialogs/";
    const std::unique_ptr<XmlNode> root = LoadXmlFile(Pack::Get().PathOf(dialog));
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->ChildCount(), 0) << "a dialog without pages closes at once";
    // Each child is a page whose text attribute holds a numeric text id that must resolve to
    // non-empty text.
    for (int i = 0; i < root->ChildCount(); ++i) {
        const XmlAttr* text = root->ChildAt(i)->Attr("text");
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(texts.Get(ParseInt(text->value)).empty()) << "text " << text->value;
    }
}

TEST(Campaign, EverythingALevelNamesIsInTheDataPack) {
    ASSERT_TRUE(Pack::Get().Ok());
    GameTexts texts;
    ASSERT_TRUE(texts.Load(Pack::Get().PathOf("data/gametexts.txt")));
    // The level's music, and music2 when it is set, must each be one of these tracks.
    const std::vector<std::string> tracks = LevelMusicTracks();
    for (int level = 1; level <= kLevels; ++level)
        for (int difficulty : kDifficulties) {
            SCOPED_TRACE(Name(level, difficulty));
            const LevelSettings s = LoadLevel(level, difficulty).Settings();
            // An empty dialog path means the level shows no dialog, so it is skipped.
            for (const std::string* dialog : {&s.startDialog, &s.dialogBeforeStartParticles})
                if (!dialog->empty()) ExpectDialogComplete(*dialog, texts);
            if (s.startTip) {
                EXPECT_FALSE(texts.Get(s.startTip->textId).empty()) << "tip text " << s.startTip->textId;
                const std::string& arrow = s.startTip->name;
                EXPECT_TRUE(InManifest("images/mainmenu/arrows/" + arrow + "/" + arrow + "_0001")) << arrow;
            }
            EXPECT_NE(std::find(tracks.begin(), tracks.end(), s.music), tracks.end()) << s.music;
            if (s.music2) {
                EXPECT_NE(std::find(tracks.begin(), tracks.end(), *s.music2), tracks.end()) << *s.music2;
            }
            EXPECT_TRUE(InManifest("images/mainmenu/menuparts/" + s.background)) << s.background;
            if (s.boss.HasBoss()) {
                // Boss 3's level, for example, must open with data/dialogs/dialog_boss_3.xml.
                EXPECT_EQ(s.dialogBeforeStartParticles,
                          "data/dialogs/dialog_boss_" + std::to_string(s.boss.number) + ".xml")
                    << "each monster is introduced";
            }
        }
}

}  // namespace
}  // namespace Qorlu
