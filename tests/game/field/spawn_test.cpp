// SPDX-License-Identifier: GPL-3.0-or-later
// Which balls the spawner drops, where, and when: on a field of its own
// with a fake of the level around it, and on a level board for the timing
// the board gives it.

#include <gtest/gtest.h>

#include <set>

#include "game/field/ball_kind.h"
#include "game/field/ball_spawner.h"
#include "game/levels/spawn_rates.h"
#include "game/physics/board_geometry.h"
#include "tests/game/field/field_fixture.h"

namespace Qorlu::test {
namespace {

// Tests which balls the ball spawner drops, at which points and at what pace. Each spawner test
// builds a SpawnerFixture: a fixture level's field, the level's spawn rates computed as a board
// would, and a fake host whose lesson stage, spell and boss flags the test sets to steer the
// spawner's choice. Tests call Spawn, NextKind and Advance directly, then read the field's balls,
// the spawner's Count and the level's counters. The last two tests instead go through a
// BoardFixture and its Update, so the timing is what the board gives the spawner.
class FakeSpawnHost : public SpawnHost {
public:
    TutorialStage LessonStage() const override { return stage; }
    bool SpellsInFlight() const override { return spellsInFlight; }
    bool BossHoldsSpawner() const override { return bossHolds; }

    TutorialStage stage = TutorialStage::kNone;
    bool spellsInFlight = false;
    bool bossHolds = false;
};

// A spawner on a field of a fixture level, with the level's rates as a
// level board computes them.
struct SpawnerFixture : FieldFixture {
    // The fixture keeps `host` as a reference into `ownHost` before the pointer is moved into the
    // spawner. That works because `ownHost` is declared before `host`, so it is built first.
    // Afterwards `ownHost` is empty and the fake is reached only through `host`.
    explicit SpawnerFixture(const std::string& name, bool lesson = false)
        : FieldFixture(name), ownHost(std::make_unique<FakeSpawnHost>()), host(*ownHost) {
        // The rates come from the total number of balls the level's baskets need.
        level.ComputeSpawnRates(TotalNeeded(level.state.settings.needBalls));
        spawner = std::make_unique<BallSpawner>(level, *field, std::move(ownHost), lesson);
    }

    // The kinds of the balls the next spawns drop, colour balls as "colour".
    std::vector<std::string> SpawnKinds(int spawns) {
        std::vector<std::string> kinds;
        for (int i = 0; i < spawns; ++i) {
            const size_t before = field->Balls().size();
            spawner->Spawn();
            for (size_t k = before; k < field->Balls().size(); ++k) {
                const Ball& ball = *field->Balls()[k];
                // Colour balls are folded into "colour" so the expected lists do not hang on which
                // colour the spawner picked.
                kinds.push_back(IsColourBall(ball.kind) ? "colour" : ball.kind);
            }
        }
        return kinds;
    }
    SpawnCounters& Counters() { return level.state.counters; }

    // Empty once the constructor has run; the spawner owns the fake from then on.
    std::unique_ptr<FakeSpawnHost> ownHost;  // handed to the spawner
    FakeSpawnHost& host;
    std::unique_ptr<BallSpawner> spawner;
};

TEST(Spawner, AFixtureLevelSpreadsItsSpecialBallsOverItsColours) {
    // Twelve colour balls needed: a coin every fifth spawn, ice every
    // seventh of the others, a key in place of the twelfth spawn.
    SpawnerFixture f("level_98.xml");
    const std::string c = "colour";
    // Traced: coins at spawns 5, 10 and 15, ice at 7 and 14, a key at 12. That leaves nine colour
    // balls.
    EXPECT_EQ(f.SpawnKinds(15),
              (std::vector<std::string>{c, c, c, c, "bonus", c, "ice", c, c, "bonus", c, "key", c, "ice", "bonus"}));
    EXPECT_EQ(f.spawner->Count(), 15);
    std::map<std::string, int> colours;
    for (const auto& ball : f.field->Balls())
        if (IsColourBall(ball->kind)) ++colours[ball->kind];
    // With nine colour balls and neither colour above six, the split is at worst 3 and 6.
    EXPECT_LE(colours["red"], 6);
    EXPECT_LE(colours["blue"], 6);
    EXPECT_EQ(colours["red"] + colours["blue"], 9);
}

struct SpecialCase {
    const char* name;
    int bonusRate, snowRate, fogRate, keyRate;
    bool needFogBall;
    std::vector<std::string> kinds;
};

TEST(Spawner, SpecialKindsComeOnTheirCountdowns) {
    const std::string c = "colour";
    // Rates of 1000 and above keep the other kinds out of these short runs. A bonus rate of 3 puts
    // the first coin at the fourth spawn, while snow rate 2 puts ice at the second and fog rate 3
    // at the third. Count always equals the number of spawns, so a key or a pending fog ball
    // counts as one spawn like any other.
    const SpecialCase cases[] = {
        {"bonus every third", 3, 1000, 10000, 100000, false, {c, c, c, "bonus", c, c, c, "bonus"}},
        {"snow every second", 1000, 2, 10000, 100000, false, {c, "ice", c, "ice", c}},
        {"fog every third", 1000, 1000, 3, 100000, false, {c, c, "fog", c, c, "fog"}},
        {"a key due on a coin comes next", 2, 1000, 10000, 3, false, {c, c, "bonus", "key", c, "bonus"}},
        {"a pending fog ball comes first, once", 1000, 1000, 10000, 100000, true, {"fog", c, c}},
        {"snow rate 0 never drops snow", 1000, 0, 10000, 100000, false, {c, c, c, c}},
    };
    for (const SpecialCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        SpawnerFixture f("level_92.xml");
        SpawnCounters& counters = f.Counters();
        counters.bonusRate = counters.bonusCountdown = tc.bonusRate;
        counters.snowRate = counters.snowCountdown = tc.snowRate;
        counters.fogRate = counters.fogCountdown = tc.fogRate;
        counters.keyRate = counters.keyCountdown = tc.keyRate;
        f.level.state.settings.needFogBall = tc.needFogBall;
        EXPECT_EQ(f.SpawnKinds(int(tc.kinds.size())), tc.kinds);
        EXPECT_EQ(f.spawner->Count(), int(tc.kinds.size()));
    }
}

TEST(Spawner, NoColourBallOnceEveryNeedIsCovered) {
    SpawnerFixture f("level_93.xml");  // red 5, blue 5
    // Asking NextKind here adds no ball to the field.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(f.spawner->NextKind().empty()) << i;
    // Balls added straight to the field with the kinds NextKind names cover all ten needs, yet
    // they leave Count at 0.
    for (int i = 0; i < 10; ++i) f.field->AddBall(300, 100 + 30 * i, f.spawner->NextKind());
    EXPECT_EQ(f.spawner->NextKind(), "");
    const size_t before = f.field->Balls().size();
    f.spawner->Spawn();
    EXPECT_EQ(f.field->Balls().size(), before);
    EXPECT_EQ(f.spawner->Count(), 0);
}

TEST(Spawner, ColourBallsAvoidTheOuterPointsOthersDoNot) {
    SpawnerFixture f("level_92.xml");
    f.Counters().bonusRate = f.Counters().bonusCountdown = 2;
    std::set<float> colourXs, coinXs;
    for (int i = 0; i < 300; ++i) {
        f.spawner->Spawn();
        const Ball& ball = *f.field->Balls().back();
        (ball.isCoin ? coinXs : colourXs).insert(ball.x);
    }
    // Drop points sit 80 apart, from 120 to 440 past the field origin. Colour balls use only the
    // middle three. The floats are compared exactly, so the points must fall on these very values.
    const float left = float(kFieldOriginX) + 120, right = float(kFieldOriginX) + 440;
    EXPECT_EQ(colourXs, (std::set<float>{left + 80, left + 160, left + 240}));
    EXPECT_TRUE(coinXs.count(left) && coinXs.count(right));
}

TEST(Spawner, SnowBallsOfOneDropFallFromDifferentPoints) {
    SpawnerFixture f("level_93.xml");
    f.Counters().snowRate = f.Counters().snowCountdown = 1;
    f.spawner->Spawn();
    std::set<float> xs;
    for (const auto& ball : f.field->Balls()) {
        EXPECT_EQ(ball->kind, "ice");
        xs.insert(ball->x);
    }
    // Three ice balls from three distinct points, but Count rises by one: a drop counts once
    // however many balls it holds.
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_EQ(f.spawner->Count(), 1);
}

TEST(Spawner, MagnetBallsOnTheirPeriod) {
    struct Case {
        int every;
        int firstMagnet;  // 1-based spawn
    };
    for (const Case tc : {Case{4, 4}, Case{1, 1}}) {
        SpawnerFixture f("level_92.xml");
        f.level.state.settings.magnetBallEveryNBalls = tc.every;
        // Starting the countdown at the period puts magnets at spawns 4, 8 and 12 for a period of
        // 4, and on every spawn for a period of 1.
        f.Counters().magnetCountdown = tc.every;
        std::vector<bool> magnets;
        for (int i = 0; i < 12; ++i) {
            f.spawner->Spawn();
            magnets.push_back(f.field->Balls().back()->isMagnet);
        }
        for (int i = 0; i < 12; ++i) EXPECT_EQ(magnets[size_t(i)], (i + 1) % tc.every == 0) << "spawn " << i + 1;
    }
}

TEST(Spawner, BossLevelDropsItsBombsInPairsUntilNoneAreLeft) {
    SpawnerFixture f("level_94.xml");  // 4 bombs, two per drop
    // The boss level has no baskets, so bombs are all it drops.
    EXPECT_TRUE(f.field->Baskets().empty());
    EXPECT_EQ(f.spawner->NextKind(), "bomb");
    f.spawner->Spawn();
    f.spawner->Spawn();
    f.spawner->Spawn();
    ASSERT_EQ(f.field->Balls().size(), 4u);
    for (const auto& ball : f.field->Balls()) EXPECT_TRUE(ball->isBomb);
    // The third spawn found no bombs left and added nothing to Count.
    EXPECT_EQ(f.spawner->Count(), 2);
}

TEST(Spawner, NothingDropsWhileSpawningIsBlocked) {
    struct Case {
        const char* name;
        std::function<void(SpawnerFixture&)> arrange;
        bool drops;
    };
    // Three lives lost leave the last one; a fourth loss is the end going on.
    auto loseLives = [](SpawnerFixture& f, int count) {
        // Each loss is followed by a full second of the life update before the next.
        for (int i = 0; i < count; ++i) {
            f.field->LoseLife(300, 300);
            f.field->UpdateLives(1.0f);
        }
    };
    const Case cases[] = {
        {"nothing in the way", [](SpawnerFixture&) {}, true},
        {"spawning stopped", [](SpawnerFixture& f) { f.field->StopSpawning(); }, false},
        {"the boss holds the spawner", [](SpawnerFixture& f) { f.host.bossHolds = true; }, false},
        {"on the last life", [&](SpawnerFixture& f) { loseLives(f, 3); }, true},
        {"the last life going",
         [&](SpawnerFixture& f) {
             loseLives(f, 3);
             // This fourth loss gets no update after it, so the loss is still under way when Spawn
             // runs.
             f.field->LoseLife(300, 300);
         },
         false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SpawnerFixture f("level_92.xml");
        tc.arrange(f);
        f.spawner->Spawn();
        EXPECT_EQ(f.field->Balls().size(), tc.drops ? 1u : 0u);
        EXPECT_EQ(f.spawner->Count(), tc.drops ? 1 : 0);
    }
}

TEST(Spawner, TheLessonKeepsTwoBallsOnTheFieldAtMost) {
    SpawnerFixture f("level_92.xml", true);
    for (int i = 0; i < 5; ++i) f.spawner->Spawn();
    // Three of the five spawns were refused, and refused spawns are not counted.
    EXPECT_EQ(f.field->Balls().size(), 2u);
    EXPECT_EQ(f.spawner->Count(), 2);
}

TEST(Spawner, TheLessonOnCoinsDropsACoinEverySecondSpawn) {
    SpawnerFixture f("level_92.xml", true);
    f.host.stage = TutorialStage::kNeedCollectCoins;
    std::vector<bool> coins;
    // NextKind is called six times with no Spawn and no ball added, so the alternation comes from
    // the calls themselves.
    for (int i = 0; i < 6; ++i) coins.push_back(f.spawner->NextKind() == BallKind::Coin);
    EXPECT_EQ(coins, (std::vector<bool>{false, true, false, true, false, true}));

    // Another level at the same stage drops no lesson coin.
    SpawnerFixture other("level_92.xml", false);
    other.host.stage = TutorialStage::kNeedCollectCoins;
    // The same stage without the lesson flag leaves the choice to the baskets' needs.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(other.spawner->NextKind(), "red") << i;
}

TEST(Spawner, TheLessonStagesChooseTheKind) {
    struct Case {
        const char* name;
        TutorialStage stage;
        bool spellsInFlight;
        std::string kind;
    };
    // Once the coins are collected the lesson drops nothing at all, rather than a colour ball.
    const Case cases[] = {
        {"a coin to collect on an empty field", TutorialStage::kNeedCollectBonus, false, "bonus"},
        {"the coin waits for spells in flight", TutorialStage::kNeedCollectBonus, true, "red"},
        {"a red ball to cast the spell on", TutorialStage::kNeedUseBonus, false, "red"},
        {"nothing once the coins are collected", TutorialStage::kCoinsCollected, false, ""},
        {"before the lessons, what the baskets need", TutorialStage::kNone, false, "red"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SpawnerFixture f("level_92.xml", true);
        f.host.stage = tc.stage;
        f.host.spellsInFlight = tc.spellsInFlight;
        EXPECT_EQ(f.spawner->NextKind(), tc.kind);
    }
}

TEST(Spawner, TheLessonsFirstBallAndItsCoinFallFromTheSecondPoint) {
    SpawnerFixture f("level_92.xml", true);
    const float second = f.field->DropPoints()[1].x;
    f.spawner->Spawn();
    EXPECT_EQ(f.field->Balls().back()->x, second);
    // Deleting the first ball empties the field, which the coin stage needs before it drops its
    // coin.
    f.field->DeleteBall(0);
    f.host.stage = TutorialStage::kNeedCollectBonus;
    f.spawner->Spawn();
    EXPECT_EQ(f.field->Balls().back()->kind, "bonus");
    EXPECT_EQ(f.field->Balls().back()->x, second);
}

TEST(Spawner, TheIntervalRunsAtTheGameSpeedOnceTheBannerHasGone) {
    struct Case {
        const char* name;
        bool lesson;
        TutorialStage stage;
        float gameSpeed;
        int updatesBetweenBalls;
    };
    // level_98: a ball a second, every half second in the lesson on coins.
    const Case cases[] = {
        {"full speed", false, TutorialStage::kNone, 1.0f, 101},
        {"half speed", false, TutorialStage::kNone, 0.5f, 201},
        {"the lesson on coins", true, TutorialStage::kNeedCollectCoins, 1.0f, 51},
        {"that stage on another level", false, TutorialStage::kNeedCollectCoins, 1.0f, 101},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SpawnerFixture f("level_98.xml", tc.lesson);
        f.host.stage = tc.stage;
        const float start = f.level.state.ballTimer;
        // With the first argument false the timer stays put, which is how the banner holds the
        // spawner back.
        for (int i = 0; i < 300; ++i) f.spawner->Advance(false, tc.gameSpeed);
        EXPECT_EQ(f.level.state.ballTimer, start) << "the banner still shows";
        // The loop is capped at 1000 updates so a spawner that never drops ends the test instead
        // of hanging it.
        auto updatesToNextBall = [&] {
            const int before = f.spawner->Count();
            int updates = 0;
            while (f.spawner->Count() == before && updates < 1000) {
                f.spawner->Advance(true, tc.gameSpeed);
                ++updates;
            }
            return updates;
        };
        // The first wait is thrown away because its length depends on where the timer started. The
        // second wait measures a whole interval: 101 updates for one second, so about a hundred
        // updates make a second.
        updatesToNextBall();
        EXPECT_NEAR(updatesToNextBall(), tc.updatesBetweenBalls, 1);
        // The timer restarts from exactly zero on the update that spawns.
        EXPECT_FLOAT_EQ(f.level.state.ballTimer, 0.0f);
    }
}

TEST(Spawner, FirstBallHalfASecondAfterTheBannerThenOnTheInterval) {
    BoardFixture f("level_92.xml");  // two seconds between balls
    ASSERT_TRUE(f.ReachPlay());
    std::vector<int> spawnUpdates;
    for (int u = 0; u < 500 && spawnUpdates.size() < 3; ++u) {
        const int before = f.board->Spawner().Count();
        f.board->Update();
        if (f.board->Spawner().Count() != before) spawnUpdates.push_back(u);
    }
    ASSERT_EQ(spawnUpdates.size(), 3u);
    // About 51 updates is half a second after play begins, then 201 updates for each two-second
    // gap.
    EXPECT_NEAR(spawnUpdates[0], 51, 2);
    EXPECT_NEAR(spawnUpdates[1] - spawnUpdates[0], 201, 2);
    EXPECT_NEAR(spawnUpdates[2] - spawnUpdates[1], 201, 2);
}

TEST(Spawner, SlowMotionSlowsTheSpawnerWithTheField) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    // Counting starts on the update after the first ball, so the next wait spans the whole
    // two-second interval.
    ASSERT_TRUE(f.RunUntil([&] { return f.board->Spawner().Count() == 1; }, 200));
    f.board->Speed().StartSlowMotion();
    int updates = 0;
    while (f.board->Spawner().Count() == 1 && updates < 1000) {
        f.board->Update();
        ++updates;
    }
    // 0.5 s of ramp to half speed, then half speed: about 3.5 s for 2 s.
    EXPECT_NEAR(updates, 376, 3);
}

}  // namespace
}  // namespace Qorlu::test
