// SPDX-License-Identifier: GPL-3.0-or-later
// The basket row's judgement, scoring, lives and balls meeting balls.

#include <gtest/gtest.h>

#include "game/field/ball_kind.h"
#include "game/physics/board_geometry.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

// Big board baskets from the left: red 240, yellow 320, green 400, blue 480.
constexpr float kBelowRow = 470.0f;

// How a judged ball ends: collected, lost in a basket, killed off the row, or a coin lost.
enum class Verdict { Collected, LostInBasket, Killed, CoinLost };

// One landing case: the kind and x of the ball, the expected verdict, score and lives after, and
// the sounds it should play.
struct JudgeCase {
    const char* name;
    const char* kind;
    float x;
    Verdict verdict;
    int score;
    int livesAfter;
    int sound;  // numbered sound, or -1
    const char* namedSound;
};

// Each case uses a fresh big board with 3 lives and a ball just below the row. A colour ball off
// the row or in the wrong basket costs a life; a coin anywhere over the row scores 300; a coin
// beside the row dies without costing a life.
TEST(BasketRow, JudgesEveryKindByWhereItLands) {
    const JudgeCase cases[] = {
        {"red in red", "red", 280, Verdict::Collected, 100, 3, kSoundCollectRight, nullptr},
        {"red in green", "red", 440, Verdict::LostInBasket, 0, 2, kSoundCollectWrong, nullptr},
        {"red beside the row", "red", 230, Verdict::Killed, 0, 2, -1, "sounds/interface/037_ball_death"},
        {"blue on the row's right end", "blue", 560, Verdict::LostInBasket, 0, 2, kSoundCollectWrong, nullptr},
        {"coin over any basket", "bonus", 450, Verdict::Collected, 300, 3, kSoundCoinCollect, nullptr},
        {"coin beside the row", "bonus", 570, Verdict::CoinLost, 0, 3, -1, "sounds/interface/038_coin_death"},
        {"key over the row", "key", 300, Verdict::Collected, 100, 3, kSoundCollectRight, nullptr},
        {"bomb has no basket", "bomb", 280, Verdict::LostInBasket, 0, 2, kSoundCollectWrong, nullptr},
        {"health has no basket", "health", 200, Verdict::Killed, 0, 2, -1, "sounds/interface/037_ball_death"},
    };
    for (const JudgeCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        BoardFixture f("level_92.xml");
        f.board->GetField().AddBall(tc.x, kBelowRow, tc.kind);
        f.board->GetField().JudgeBasketRow();
        // Lives change only here, so the expected count is read after this call.
        f.board->GetField().UpdateLives(f.board->Speed().Value());

        EXPECT_EQ(f.board->GetField().Score(), tc.score);
        EXPECT_EQ(f.board->GetField().Lives(), tc.livesAfter);
        if (tc.sound >= 0) {
            EXPECT_TRUE(f.services.Played(tc.sound));
        }
        if (tc.namedSound) {
            EXPECT_TRUE(f.services.Played(std::string(tc.namedSound)));
        }
        switch (tc.verdict) {
            case Verdict::Collected:
                EXPECT_TRUE(f.board->GetField().Balls().empty());
                EXPECT_EQ(f.board->GetField().Collected(tc.kind), 1);
                break;
            case Verdict::LostInBasket: EXPECT_TRUE(f.board->GetField().Balls().empty()); break;
            case Verdict::Killed:
            case Verdict::CoinLost:
                ASSERT_EQ(f.board->GetField().Balls().size(), 1u);
                EXPECT_TRUE(f.board->GetField().Balls()[0]->killed);
                break;
        }
        // The collected count is 1 only for the Collected verdict.
        EXPECT_EQ(f.board->GetField().Collected(tc.kind), tc.verdict == Verdict::Collected ? 1 : 0);
    }
}

// A ball at y 450 is above the row and a vanishing ball is skipped: neither is removed nor scored.
TEST(BasketRow, BallsAboveTheRowOrVanishingAreLeftAlone) {
    BoardFixture f("level_92.xml");
    Ball* high = f.board->GetField().AddBall(280, 450, "red");
    Ball* vanishing = f.board->GetField().AddBall(280, kBelowRow, "red");
    vanishing->StartVanish();
    f.board->GetField().JudgeBasketRow();
    EXPECT_EQ(f.board->GetField().Balls().size(), 2u);
    EXPECT_FLOAT_EQ(high->sinceTouch, 1000.01f);
    EXPECT_EQ(f.board->GetField().Score(), 0);
}

// The row stands only the colours level 93 asks for, sorted by name, so blue comes before red. A
// colour it does not stand reports x 0.
TEST(BasketRow, MediumBoardStandsTheNeededColoursInNameOrder) {
    BoardFixture f("level_93.xml");  // red 5, blue 5
    BasketRow& row = f.board->GetField().Row();
    EXPECT_EQ(row.order, (std::vector<std::string>{"blue", "red"}));
    EXPECT_FLOAT_EQ(row.BasketX("blue"), float(kFieldOriginX) + 160);
    EXPECT_FLOAT_EQ(row.BasketX("red"), float(kFieldOriginX) + 240);
    EXPECT_FLOAT_EQ(row.BasketX("green"), 0.0f);
    // Origin + 240 ends blue's span and starts red's, and it reads blue. Origin + 321 is past
    // red's end and reads "".
    EXPECT_EQ(row.ColourAtX(float(kFieldOriginX) + 240), "blue");  // both ends belong to a span
    EXPECT_EQ(row.ColourAtX(float(kFieldOriginX) + 321), "");
    // Green is not on the row, yet its basket exists and needs 10.
    EXPECT_EQ(f.board->GetField().Baskets().at("green")->Needed(), 10);
    EXPECT_EQ(f.board->GetField().Baskets().at("red")->Needed(), 5);
}

// Two coins, then a red killed beside the row (lives 2), then a third coin: the run still counts
// and restarts at 0. Three coins at 300 make 900.
TEST(Lives, ThirdCoinInARowGivesALifeEvenAfterALoss) {
    BoardFixture f("level_92.xml");
    auto coin = [&] {
        f.board->GetField().AddBall(300, kBelowRow, "bonus");
        f.board->GetField().JudgeBasketRow();
    };
    coin();
    coin();
    f.board->GetField().AddBall(230, kBelowRow, "red");
    f.board->GetField().JudgeBasketRow();
    f.board->GetField().UpdateLives(f.board->Speed().Value());
    EXPECT_EQ(f.board->GetField().Lives(), 2);
    coin();
    EXPECT_EQ(f.board->GetField().CoinsInRow(), 0);
    EXPECT_EQ(f.board->GetField().CoinsCollected(), 3);
    EXPECT_EQ(f.board->GetField().Score(), 900);
    int updates = 0;
    while (f.board->GetField().Lives() == 2 && updates < 500) {
        f.board->GetField().UpdateLives(f.board->Speed().Value());
        ++updates;
    }
    EXPECT_EQ(f.board->GetField().Lives(), 3);
    // The life arrives after 120 updates: 30 frames at 25 a second is 1.2 s, at 100 updates a
    // second.
    EXPECT_EQ(updates, 120);  // 30 frames at 25 per second from -15 to 15
}

// Two kinds that meet, whether both die, whether a life is lost, and the named sound expected, if
// any.
struct MeetCase {
    const char* a;
    const char* b;
    bool bothKilled;
    bool costsLife;
    const char* sound;
};

// A lost life shows as the lost flash at 0. Each case meets twice; the second meeting must cost
// nothing, so lives end at 2 when the pair costs a life and 3 otherwise.
TEST(BallsMeet, PairsThatDestroyEachOther) {
    const MeetCase cases[] = {
        {"red", "green", true, true, "sounds/interface/037_ball_death"},
        {"red", "red", true, true, "sounds/interface/037_ball_death"},
        {"yellow", "bonus", true, true, "sounds/interface/037_ball_death"},
        {"bonus", "bonus", true, false, "sounds/interface/037_ball_death"},
        {"bomb", "health", true, false, "sounds/bomb_miss"},
        {"bomb", "bomb", true, false, "sounds/bomb_miss"},
        {"ice", "ice", true, false, nullptr},
        {"red", "key", false, false, nullptr},
        {"ice", "red", false, false, nullptr},
        {"health", "health", false, false, nullptr},
    };
    for (const MeetCase& tc : cases) {
        SCOPED_TRACE(std::string(tc.a) + " meets " + tc.b);
        BoardFixture f("level_92.xml");
        Ball* a = f.board->GetField().AddBall(300, 200, tc.a);
        Ball* b = f.board->GetField().AddBall(320, 200, tc.b);
        f.board->GetField().OnBallsMeet(*a, *b);
        EXPECT_EQ(a->killed, tc.bothKilled);
        EXPECT_EQ(b->killed, tc.bothKilled);
        EXPECT_EQ(f.board->GetField().Flashes().lost == 0.0f, tc.costsLife);
        if (tc.sound) {
            EXPECT_TRUE(f.services.Played(std::string(tc.sound)));
        }
        // The same pair touching again costs nothing more.
        f.board->GetField().UpdateLives(f.board->Speed().Value());
        f.board->GetField().OnBallsMeet(*a, *b);
        f.board->GetField().UpdateLives(f.board->Speed().Value());
        EXPECT_EQ(f.board->GetField().Lives(), tc.costsLife ? 2 : 3);
    }
}

// Two ice balls put text 98 at the midpoint of (300, 200) and (320, 220), which is (310, 210).
TEST(BallsMeet, IceAgainstIceSaysSoAtTheMidpoint) {
    BoardFixture f("level_92.xml");
    Ball* a = f.board->GetField().AddBall(300, 200, "ice");
    Ball* b = f.board->GetField().AddBall(320, 220, "ice");
    f.board->GetField().OnBallsMeet(*a, *b);
    ASSERT_EQ(f.board->GetField().FloatingTexts().size(), 1u);
    EXPECT_EQ(f.board->GetField().FloatingTexts()[0].Text(), L"text 98");
    EXPECT_FLOAT_EQ(f.board->GetField().FloatingTexts()[0].X(), 310);
    EXPECT_FLOAT_EQ(f.board->GetField().FloatingTexts()[0].Y(), 210);
}

// Every kind dies on a lock, yet only the colour ball costs a life.
TEST(Locks, ABallHittingALockDiesAndAColourBallCostsALife) {
    struct Case {
        const char* kind;
        bool costsLife;
    };
    for (const Case tc : {Case{"red", true}, Case{"bonus", false}, Case{"key", false}, Case{"ice", false}}) {
        SCOPED_TRACE(tc.kind);
        BoardFixture f("level_92.xml");
        Ball* ball = f.board->GetField().AddBall(300, 200, tc.kind);
        f.board->GetField().OnBallTouchesLock(*ball, 0);
        EXPECT_TRUE(ball->killed);
        EXPECT_EQ(f.board->GetField().Flashes().lost == 0.0f, tc.costsLife);
    }
}

// Level 91 needs one red ball. Collecting it completes the level, stops spawning and starts the
// win melody, so a later Spawn adds no ball.
TEST(Scoring, CompletingTheLastBasketStopsSpawningAndPlaysTheMelody) {
    BoardFixture f("level_91.xml");  // one red ball
    EXPECT_FALSE(f.board->GetField().IsLevelComplete());
    f.board->GetField().AddBall(280, kBelowRow, "red");
    f.board->GetField().JudgeBasketRow();
    EXPECT_TRUE(f.board->GetField().IsLevelComplete());
    EXPECT_TRUE(f.board->GetField().SpawningStopped());
    EXPECT_EQ(f.services.music, (std::vector<std::string>{"sounds/interface/win_melody.ogg"}));
    f.board->Spawner().Spawn();
    EXPECT_TRUE(f.board->GetField().Balls().empty());
}

}  // namespace
}  // namespace Qorlu::test
