// SPDX-License-Identifier: GPL-3.0-or-later
// Which balls the spawner drops, where, and when.

#include <gtest/gtest.h>

#include <set>

#include "game/field/ball_kind.h"
#include "game/physics/board_geometry.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

std::vector<std::string> SpawnKinds(CGameBoard& board, int spawns) {
    std::vector<std::string> kinds;
    for (int i = 0; i < spawns; ++i) {
        const size_t before = board.GetField().Balls().size();
        board.SpawnBall();
        for (size_t k = before; k < board.GetField().Balls().size(); ++k) {
            const Ball& ball = *board.GetField().Balls()[k];
            kinds.push_back(IsColourBall(ball.kind) ? "colour" : ball.kind);
        }
    }
    return kinds;
}

struct SpecialCase {
    const char* name;
    int bonusRate, snowRate, fogRate, keyRate;
    bool needFogBall;
    std::vector<std::string> kinds;
};

TEST(Spawner, SpecialKindsComeOnTheirCountdowns) {
    const std::string c = "colour";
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
        BoardFixture f("level_92.xml");
        SpawnCounters& counters = f.board->Level().state.counters;
        counters.bonusRate = counters.bonusCountdown = tc.bonusRate;
        counters.snowRate = counters.snowCountdown = tc.snowRate;
        counters.fogRate = counters.fogCountdown = tc.fogRate;
        counters.keyRate = counters.keyCountdown = tc.keyRate;
        f.board->Level().state.settings.needFogBall = tc.needFogBall;
        EXPECT_EQ(SpawnKinds(*f.board, int(tc.kinds.size())), tc.kinds);
        EXPECT_EQ(f.board->SpawnCount(), int(tc.kinds.size()));
    }
}

TEST(Spawner, NoColourBallOnceEveryNeedIsCovered) {
    BoardFixture f("level_93.xml");  // red 5, blue 5
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(f.board->NextBallKind().empty()) << i;
    for (int i = 0; i < 10; ++i) f.board->GetField().AddBall(300, 100 + 30 * i, f.board->NextBallKind());
    EXPECT_EQ(f.board->NextBallKind(), "");
    const size_t before = f.board->GetField().Balls().size();
    f.board->SpawnBall();
    EXPECT_EQ(f.board->GetField().Balls().size(), before);
    EXPECT_EQ(f.board->SpawnCount(), 0);
}

TEST(Spawner, ColourBallsAvoidTheOuterPointsOthersDoNot) {
    BoardFixture f("level_92.xml");
    SpawnCounters& counters = f.board->Level().state.counters;
    counters.bonusRate = counters.bonusCountdown = 2;
    std::set<float> colourXs, coinXs;
    for (int i = 0; i < 300; ++i) {
        f.board->SpawnBall();
        const Ball& ball = *f.board->GetField().Balls().back();
        (ball.isCoin ? coinXs : colourXs).insert(ball.x);
    }
    const float left = float(kFieldOriginX) + 120, right = float(kFieldOriginX) + 440;
    EXPECT_EQ(colourXs, (std::set<float>{left + 80, left + 160, left + 240}));
    EXPECT_TRUE(coinXs.count(left) && coinXs.count(right));
}

TEST(Spawner, SnowBallsOfOneDropFallFromDifferentPoints) {
    BoardFixture f("level_93.xml");
    SpawnCounters& counters = f.board->Level().state.counters;
    counters.snowRate = counters.snowCountdown = 1;
    f.board->SpawnBall();
    std::set<float> xs;
    for (const auto& ball : f.board->GetField().Balls()) {
        EXPECT_EQ(ball->kind, "ice");
        xs.insert(ball->x);
    }
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_EQ(f.board->SpawnCount(), 1);
}

TEST(Spawner, MagnetBallsOnTheirPeriod) {
    struct Case {
        int every;
        int firstMagnet;  // 1-based spawn
    };
    for (const Case tc : {Case{4, 4}, Case{1, 1}}) {
        BoardFixture f("level_92.xml");
        f.board->Level().state.settings.magnetBallEveryNBalls = tc.every;
        f.board->Level().state.counters.magnetCountdown = tc.every;
        std::vector<bool> magnets;
        for (int i = 0; i < 12; ++i) {
            f.board->SpawnBall();
            magnets.push_back(f.board->GetField().Balls().back()->isMagnet);
        }
        for (int i = 0; i < 12; ++i) EXPECT_EQ(magnets[size_t(i)], (i + 1) % tc.every == 0) << "spawn " << i + 1;
    }
}

TEST(Spawner, BossLevelDropsItsBombsInPairsUntilNoneAreLeft) {
    BoardFixture f("level_94.xml");  // 4 bombs, two per drop
    EXPECT_TRUE(f.board->GetField().Baskets().empty());
    EXPECT_EQ(f.board->NextBallKind(), "bomb");
    f.board->SpawnBall();
    f.board->SpawnBall();
    f.board->SpawnBall();
    ASSERT_EQ(f.board->GetField().Balls().size(), 4u);
    for (const auto& ball : f.board->GetField().Balls()) EXPECT_TRUE(ball->isBomb);
    EXPECT_EQ(f.board->SpawnCount(), 2);
}

TEST(Spawner, FirstBallHalfASecondAfterTheBannerThenOnTheInterval) {
    BoardFixture f("level_92.xml");  // two seconds between balls
    ASSERT_TRUE(f.ReachPlay());
    std::vector<int> spawnUpdates;
    for (int u = 0; u < 500 && spawnUpdates.size() < 3; ++u) {
        const int before = f.board->SpawnCount();
        f.board->Update();
        if (f.board->SpawnCount() != before) spawnUpdates.push_back(u);
    }
    ASSERT_EQ(spawnUpdates.size(), 3u);
    EXPECT_NEAR(spawnUpdates[0], 51, 2);
    EXPECT_NEAR(spawnUpdates[1] - spawnUpdates[0], 201, 2);
    EXPECT_NEAR(spawnUpdates[2] - spawnUpdates[1], 201, 2);
}

TEST(Spawner, SlowMotionSlowsTheSpawnerWithTheField) {
    BoardFixture f("level_92.xml");
    ASSERT_TRUE(f.ReachPlay());
    ASSERT_TRUE(f.RunUntil([&] { return f.board->SpawnCount() == 1; }, 200));
    f.board->StartSlowMotion();
    int updates = 0;
    while (f.board->SpawnCount() == 1 && updates < 1000) {
        f.board->Update();
        ++updates;
    }
    // 0.5 s of ramp to half speed, then half speed: about 3.5 s for 2 s.
    EXPECT_NEAR(updates, 376, 3);
}

}  // namespace
}  // namespace Qorlu::test
