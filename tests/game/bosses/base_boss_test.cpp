// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every boss shares: where a bomb hits, the hit points, the
// level's win and loss, and which class a level's boss number makes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_boss_host.h"
#include "game/bosses/boss_factory.h"
#include "game/bosses/fish_boss.h"
#include "game/bosses/flying_boss.h"
#include "game/bosses/hive_boss.h"
#include "game/bosses/skeleton_boss.h"
#include "game/bosses/snowman_boss.h"
#include "game/bosses/stump_boss.h"
#include "game/bosses/walking_boss.h"
#include "game/levels/level_settings.h"

namespace Qorlu {
namespace {

// Past the boss line of a big board (478 below the base).
constexpr float kBelowLine = 479.0f;

// Each case puts one bomb just past the line at the boss's X plus dx. A hit takes the hit points
// from 5 to 4 and adds one floating text. A miss leaves 5 and plays the miss sound. Either way the
// ball is removed and one effect wave starts. For example, dx 85 is the right edge and hits, while
// 86 is one pixel beyond and misses.
TEST(BossHitTest, TheExtentsEdgesHitAndOnePixelBeyondMisses) {
    struct Case {
        float dx;
        bool hits;
    };
    // The walking boss reaches from x - 5 to x + 85.
    for (const Case c : {Case{85, true}, Case{86, false}, Case{-5, true}, Case{-6, false}, Case{40, true}}) {
        FakeBossHost host;
        CBoss boss(2, 1.0f, host);
        // A known start of 5 makes a hit read as exactly 4, so a hit cannot be confused with a
        // miss.
        boss.SetHP(5);
        // kBelowLine is 479, one past the big board's line of 478, so the ball is resolved on this
        // call instead of waiting.
        host.balls.push_back({"bomb", boss.X() + c.dx, kBelowLine});
        boss.ResolveBalls();
        EXPECT_EQ(boss.GetHP(), c.hits ? 4.0f : 5.0f) << "dx " << c.dx;
        EXPECT_TRUE(host.balls.empty()) << "a ball at the line is always used up";
        EXPECT_EQ(host.effectWaves, 1);
        EXPECT_EQ(host.Heard("sounds/bomb_miss"), !c.hits);
        EXPECT_EQ(host.texts.size(), c.hits ? 1u : 0u);
    }
}

// The line is 478 for the walking boss on a big board and 438 on a small one. Boss 7 uses 398 on
// both sizes.
TEST(BossHitTest, BallsAboveTheLineWaitAndSmallBoardsAndTheLastBossRaiseIt) {
    struct Case {
        int number;
        BoardSize size;
        float line;
    };
    for (const Case c : {Case{2, BoardSize::Big, 478}, Case{2, BoardSize::Small, 438}, Case{7, BoardSize::Big, 398},
                         Case{7, BoardSize::Small, 398}}) {
        FakeBossHost host;
        host.size = c.size;
        std::unique_ptr<CBaseBoss> boss;
        if (c.number == 7)
            boss = std::make_unique<CSlonomuhBoss>(7, 1.0f, host);
        else
            boss = std::make_unique<CBoss>(2, 1.0f, host);
        // dx 40 is inside the walking boss's extent, so the only thing that decides whether the
        // ball is resolved is y against the line.
        host.balls.push_back({"bomb", boss->X() + 40, c.line});
        boss->ResolveBalls();
        EXPECT_EQ(host.balls.size(), 1u) << "on the line is not past it";
        // BallAt hands out a copy, so the test moves the ball by editing the host's vector
        // directly.
        host.balls[0].y = c.line + 1;
        boss->ResolveBalls();
        EXPECT_TRUE(host.balls.empty());
        // Both classes start at 25 hit points, so one hit leaves 24.
        EXPECT_EQ(boss->GetHP(), 24.0f);
    }
}

TEST(BossHitTest, WithOneHitPointTheFirstBombKillsAndLaterOnesCheerTheDead) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.SetHP(1);
    host.balls.push_back({"bomb", boss.X() + 10, kBelowLine});
    boss.ResolveBalls();
    EXPECT_TRUE(boss.IsDead());
    // A killing hit switches to the left-facing end animation.
    EXPECT_EQ(boss.Anim(), CBaseBoss::kEndLeft);
    ASSERT_EQ(host.texts.size(), 1u);
    // The fake host renders text id n as "text n", so this checks that the first hit's text is not
    // id 97.
    EXPECT_NE(host.texts[0], L"text 97");

    host.balls.push_back({"bomb", boss.X() + 10, kBelowLine});
    boss.ResolveBalls();
    ASSERT_EQ(host.texts.size(), 2u);
    // A bomb on the already dead boss still adds a text, and that text is id 97.
    EXPECT_EQ(host.texts[1], L"text 97");
    // Extra hits on a dead boss do not push the hit points below zero.
    EXPECT_EQ(boss.GetHP(), 0.0f);
}

// Every ball but a health ball that falls on the boss hurts it: the giant's
// own ice balls and a stray coin as much as a bomb; a health ball heals.
TEST(BossHitTest, EveryBallButAHealthBallHurtsInsideTheExtent) {
    struct Case {
        const char* kind;
        float dx;
        float hpAfter;
        const char* sound;  // null: the hit's own sound id
    };
    // Each boss starts at 25. A health ball on a full boss leaves 25, the same as any miss, so
    // only the sound tells the two apart.
    const Case cases[] = {
        {"bomb", 10, 24, nullptr},
        {"ice", 10, 24, nullptr},
        {"ice", 85, 24, nullptr},
        {"bonus", 10, 24, nullptr},
        {"health", 10, 25, "sounds/bomb_health"},
        {"health", 200, 25, "sounds/bomb_miss"},
        {"bomb", 200, 25, "sounds/bomb_miss"},
        {"ice", 86, 25, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at dx " + std::to_string(int(c.dx)));
        FakeBossHost host;
        CBoss boss(2, 1.0f, host);
        host.balls.push_back({c.kind, boss.X() + c.dx, kBelowLine});
        boss.ResolveBalls();
        EXPECT_TRUE(host.balls.empty());
        EXPECT_EQ(host.effectWaves, 1);
        EXPECT_EQ(boss.GetHP(), c.hpAfter);
        // A hit is read off the hit points alone, so both health cases count as non-hits: they add
        // no text and no id sound.
        const bool hit = c.hpAfter < 25;
        EXPECT_EQ(host.texts.size(), hit ? 1u : 0u) << "a cheer for every hit";
        // soundIds records PlaySound by id; sounds records PlaySoundByName. A hit is expected to
        // use exactly one id sound.
        EXPECT_EQ(host.soundIds.size(), hit ? 1u : 0u);
        // Cases that name a sound expect it among the named sounds. The rest expect no named sound
        // at all, so an ice ball missing at dx 86 is silent.
        if (c.sound) {
            EXPECT_TRUE(host.Heard(c.sound));
        } else {
            EXPECT_TRUE(host.sounds.empty()) << "a miss of an ice ball or a coin makes no bomb's sound";
        }
    }
}

TEST(BossHitTest, AShieldedSkeletonMeetsBombsHigherAndAlwaysMisses) {
    FakeBossHost host;
    CSkeletBoss boss(5, 1.0f, host);
    boss.SetHP(3);
    host.balls.push_back({"bomb", boss.X() + 10, kBelowLine});
    boss.ResolveBalls();
    // The first hit lands because the shield is not yet up.
    ASSERT_EQ(boss.GetHP(), 2.0f);
    // The hit animation (empty here) leads to the shield at once.
    Ticks(boss, 2);
    ASSERT_TRUE(boss.IsShielded());

    // While shielded, the skeleton's line is 448, 30 above the big board's 478. A ball at 448
    // waits and a ball at 449 is resolved.
    host.balls.push_back({"bomb", boss.X() + 10, 448});
    boss.ResolveBalls();
    EXPECT_EQ(host.balls.size(), 1u);
    host.balls[0].y = 449;
    boss.ResolveBalls();
    EXPECT_TRUE(host.balls.empty());
    EXPECT_EQ(boss.GetHP(), 2.0f);
    EXPECT_TRUE(host.Heard("sounds/bomb_miss"));
    // The one text is the one left by the first, unshielded hit.
    EXPECT_EQ(host.texts.size(), 1u) << "no cheer for a bomb on the shield";
}

TEST(BossEndTest, TheLevelIsWonOnceTheBossHasLainDeadTwoSeconds) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.SetHP(1);
    // With 1 hit point, this hit kills the boss and marks the level won right away, but the level
    // does not end yet.
    boss.Hit();
    EXPECT_FALSE(boss.CheckEnd());
    EXPECT_TRUE(boss.IsWon());
    EXPECT_EQ(host.music, std::vector<std::string>{"sounds/interface/win_melody.ogg"});
    // Per the assertion message, 200 updates make 2.0 s. The end needs strictly more than that, so
    // 202 updates pass it.
    Ticks(boss, 200);
    EXPECT_FALSE(boss.CheckEnd()) << "2.0 s is not yet more than 2.0 s";
    Ticks(boss, 2);
    EXPECT_TRUE(boss.CheckEnd());
    // CheckEnd keeps returning true on later calls, yet WinLevel is asked for only once.
    EXPECT_TRUE(boss.CheckEnd());
    EXPECT_EQ(host.wins, 1);
    EXPECT_EQ(host.losses, 0);
    EXPECT_TRUE(host.Heard("sounds/boss_voices/boss_02_death"));
}

TEST(BossEndTest, TheLevelIsLostOnlyWhenNothingIsLeftToHitTheBoss) {
    struct Case {
        int ballsLeft;
        bool ballOnField;
        bool effects;
        bool dead;
        bool lost;
    };
    // Only the first case and the -1 case, where nothing is left, lose. One ball still to throw, a
    // ball on the field, effects still playing, or a dead boss each keep the level going. A
    // negative count is treated like zero.
    for (const Case c : {Case{0, false, false, false, true}, Case{1, false, false, false, false},
                         Case{0, true, false, false, false}, Case{0, false, true, false, false},
                         Case{0, false, false, true, false}, Case{-1, false, false, false, true}}) {
        FakeBossHost host;
        CBoss boss(2, 1.0f, host);
        host.ballsLeft = c.ballsLeft;
        if (c.ballOnField) host.balls.push_back({"bomb", 100, 100});
        host.effectsPlaying = c.effects;
        if (c.dead) {
            boss.SetHP(1);
            boss.Hit();
        }
        EXPECT_EQ(boss.CheckEnd(), c.lost);
        // A loss calls LoseLevel exactly once and ends with the defeat melody.
        EXPECT_EQ(host.losses, c.lost ? 1 : 0);
        if (c.lost) {
            EXPECT_EQ(host.music.back(), "sounds/interface/defeat_melody.ogg");
        }
    }
}

TEST(BossEndTest, ResetBringsTheBossBackToItsStart) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.SetHP(2);
    // The set values are what Reset restores, so SetHP and SetPosY also set the start, while X
    // goes back to 400.
    boss.SetPosY(361);
    Ticks(boss, 300);
    boss.Hit();
    boss.Hit();
    // These ticks after the killing hit advance the death time so its reset to 0 can be seen.
    Ticks(boss, 50);
    boss.Reset();
    EXPECT_EQ(boss.X(), 400.0f);
    EXPECT_EQ(boss.Y(), 361.0f);
    EXPECT_EQ(boss.GetHP(), 2.0f);
    EXPECT_EQ(boss.DeathTime(), 0.0f);
    EXPECT_FALSE(boss.IsWon());
    EXPECT_EQ(boss.Anim(), CBaseBoss::kWalkLeft);
}

TEST(BossFactoryTest, TheBossNumberPicksTheClassAndTheLevelsSettingsApply) {
    FakeBossHost probe;
    struct Case {
        int number;
        // A function pointer per case checks the concrete class of the boss that was built.
        bool (*is)(const CBaseBoss*);
    };
    const Case cases[] = {
        {1, [](const CBaseBoss* b) { return dynamic_cast<const CUleyBoss*>(b) != nullptr; }},
        {2, [](const CBaseBoss* b) { return dynamic_cast<const CBoss*>(b) != nullptr; }},
        {3, [](const CBaseBoss* b) { return dynamic_cast<const CFishBoss*>(b) != nullptr; }},
        {4, [](const CBaseBoss* b) { return dynamic_cast<const CChurbanBoss*>(b) != nullptr; }},
        {5, [](const CBaseBoss* b) { return dynamic_cast<const CSkeletBoss*>(b) != nullptr; }},
        {6, [](const CBaseBoss* b) { return dynamic_cast<const CSnowManBoss*>(b) != nullptr; }},
        {7, [](const CBaseBoss* b) { return dynamic_cast<const CSlonomuhBoss*>(b) != nullptr; }},
        {0, [](const CBaseBoss* b) { return dynamic_cast<const CBoss*>(b) != nullptr; }},
        {12, [](const CBaseBoss* b) { return dynamic_cast<const CBoss*>(b) != nullptr; }},
    };
    // Numbers 1 to 7 each pick their own class. 0 and 12 fall back to the walking boss.
    for (const Case& c : cases) {
        BossSettings settings;
        settings.isBossLevel = 1;
        settings.number = c.number;
        settings.hitPoints = 6;
        settings.posY = 361;
        settings.leftCorner = 150;
        // Each boss gets and owns a fresh host. hitPoints sets both the current and the maximum
        // hit points, and posY sets Y.
        auto boss = CreateBoss(settings, std::make_unique<FakeBossHost>());
        ASSERT_TRUE(boss) << c.number;
        EXPECT_TRUE(c.is(boss.get())) << c.number;
        EXPECT_EQ(boss->Number(), c.number);
        EXPECT_EQ(boss->GetHP(), 6.0f);
        EXPECT_EQ(boss->MaxHP(), 6.0f);
        EXPECT_EQ(boss->Y(), 361.0f);
    }

    // A boss level without "boss_number" has the hive.
    BossSettings plain;
    // With no number set, a boss level gets the hive at 25 hit points.
    plain.isBossLevel = 1;
    auto hive = CreateBoss(plain, std::make_unique<FakeBossHost>());
    EXPECT_NE(dynamic_cast<CUleyBoss*>(hive.get()), nullptr);
    EXPECT_EQ(hive->GetHP(), 25.0f);

    // Default settings are not a boss level, so no boss is made.
    BossSettings none;
    EXPECT_EQ(CreateBoss(none, std::make_unique<FakeBossHost>()), nullptr);
}

TEST(BossWalkTest, TheBossTurnsAtItsCornersAndSlowsUnderTheSpell) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    // The start X is 400, 5 pixels right of this corner. That distance is 17.9 steps of 0.28, so
    // the 18th step lands on the corner clamped to exactly 395.
    boss.SetLeftCorner(395);
    // 18 steps of 0.28 reach the corner; the turn (an empty list here)
    // takes one more tick.
    Ticks(boss, 19);
    EXPECT_EQ(boss.X(), 395.0f);
    EXPECT_EQ(boss.Anim(), CBaseBoss::kWalkRight);
    Ticks(boss, 10);
    // After the turn, the boss walks right at the same 0.28 per tick.
    EXPECT_NEAR(boss.X(), 395.0f + 10 * 0.28f, 0.01f);

    boss.RestartSlowTimer();
    Ticks(boss, 300);
    // 300 ticks into the slow timer the factor is 0.4, so one tick moves 0.4 × 0.28 = 0.112
    // pixels.
    EXPECT_FLOAT_EQ(boss.SlowFactor(), 0.4f);
    const float slowX = boss.X();
    Ticks(boss, 1);
    EXPECT_NEAR(std::abs(boss.X() - slowX), 0.4f * 0.28f, 0.001f);
    // By 1251 ticks after the restart, the factor has returned to 1.
    Ticks(boss, 950);
    EXPECT_FLOAT_EQ(boss.SlowFactor(), 1.0f);
}

TEST(BossDefeatTest, TheDevelopersKeyKillsAnyBossButTheDead) {
    FakeBossHost host;
    CFishBoss fish(3, 1.0f, host);
    // DefeatAtOnce reports whether it killed the boss. It returns false on a boss that is already
    // dead.
    EXPECT_TRUE(fish.DefeatAtOnce());
    EXPECT_TRUE(fish.IsDead());
    EXPECT_FALSE(fish.DefeatAtOnce());
}

}  // namespace
}  // namespace Qorlu
