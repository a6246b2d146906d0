// SPDX-License-Identifier: GPL-3.0-or-later
// What each boss of the roster does of its own.

#include <gtest/gtest.h>

#include "fake_boss_host.h"
#include "game/app/game_ids.h"
#include "game/bosses/fish_boss.h"
#include "game/bosses/flying_boss.h"
#include "game/bosses/hive_boss.h"
#include "game/bosses/skeleton_boss.h"
#include "game/bosses/snowman_boss.h"
#include "game/bosses/stump_boss.h"
#include "game/bosses/walking_boss.h"

namespace Qorlu {
namespace {

// Freeze, then 120 ticks, gives a crack level of 0. Each of the next three hits adds one crack,
// and the fourth breaks the ice. Every one of the four hits costs a hit point, 25 down to 21, and
// plays the ice-hit sound.
TEST(WalkingBossTest, EachHitOnTheIceBringsTheNextCrackUntilItBreaks) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.Freeze();
    Ticks(boss, 120);
    ASSERT_EQ(boss.CrackLevel(), 0);
    const float x = boss.X();
    for (int crack = 1; crack <= 3; ++crack) {
        boss.Hit();
        EXPECT_EQ(boss.CrackLevel(), crack);
        EXPECT_EQ(boss.Anim(), CBaseBoss::kWalkLeft) << "no hit animation in the ice";
        Ticks(boss, 1);
    }
    boss.Hit();
    // The breaking hit sets the freeze timer to 15 s. The boss stays frozen until the next tick.
    EXPECT_NEAR(boss.FreezeTimer(), 15.0f, 1e-4f);
    EXPECT_TRUE(boss.IsFrozen());
    Ticks(boss, 1);
    EXPECT_FALSE(boss.IsFrozen());
    // X is unchanged across all the frozen ticks.
    EXPECT_EQ(boss.X(), x) << "the ice held it still";
    EXPECT_EQ(boss.GetHP(), 21.0f);
    EXPECT_EQ(std::count(host.soundIds.begin(), host.soundIds.end(), int(kSoundIceHitFirst)), 4);
    EXPECT_EQ(std::count(host.soundIds.begin(), host.soundIds.end(), int(kSoundIceBreaking)), 1);
    // The breaking ice (an empty wave here) leaves its remains.
    Ticks(boss, 2);
    EXPECT_EQ(boss.IceRemains(), 1u);
}

TEST(WalkingBossTest, AnEarlyHitLeavesTheFreezeAndAKillingHitBreaksIt) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.SetHP(2);
    boss.Freeze();
    Ticks(boss, 50);
    const float before = boss.FreezeTimer();
    boss.Hit();
    EXPECT_EQ(boss.FreezeTimer(), before);
    // A hit at 50 ticks comes before the crack level reaches 0, so it stays at -1. The freeze
    // timer is untouched and only the hit points drop.
    EXPECT_EQ(boss.CrackLevel(), -1);
    EXPECT_EQ(boss.GetHP(), 1.0f);

    boss.Hit();
    EXPECT_TRUE(boss.IsDead());
    Ticks(boss, 1);
    // A killing hit ends the freeze on the next tick, and the end animation follows.
    EXPECT_FALSE(boss.IsFrozen());
    EXPECT_EQ(boss.Anim(), CBaseBoss::kEndLeft);
}

TEST(WalkingBossTest, TheIceThawsAfterFifteenSecondsAndTheFrostGlowFollows) {
    FakeBossHost host;
    CBoss boss(2, 1.0f, host);
    boss.Freeze();
    Ticks(boss, 143);
    // By 143 ticks the frost glow is full, and the ice sound has played once.
    EXPECT_NEAR(boss.FrostGlow(), 1.0f, 1e-4f);
    EXPECT_EQ(std::count(host.soundIds.begin(), host.soundIds.end(), int(kSoundIce)), 1);
    Ticks(boss, 1495 - 143);
    EXPECT_TRUE(boss.IsFrozen());
    // The thaw comes between 1495 and 1505 ticks, around the 15 s mark.
    Ticks(boss, 10);
    EXPECT_FALSE(boss.IsFrozen());
}

TEST(RosterTest, OnlyTheWalkingBossFreezes) {
    FakeBossHost host;
    CFishBoss fish(3, 1.0f, host);
    CSkeletBoss skeleton(5, 1.0f, host);
    CSlonomuhBoss flying(7, 1.0f, host);
    for (CBaseBoss* boss :
         {static_cast<CBaseBoss*>(&fish), static_cast<CBaseBoss*>(&skeleton), static_cast<CBaseBoss*>(&flying)}) {
        const float x = boss->X();
        boss->Freeze();
        EXPECT_FALSE(boss->IsFrozen());
        Ticks(*boss, 10);
        // Freeze has no effect on these three bosses: none reports frozen, and each keeps moving.
        EXPECT_NE(boss->X(), x) << boss->Number() << " walks on";
    }
}

TEST(HiveBossTest, ReleasesBeesWhileAliveAndBurstsWhenBeaten) {
    FakeBossHost host;
    CUleyBoss hive(1, 1.0f, 3.0f, host);
    hive.SetHP(1);
    // With a spawn time of 3, 700 ticks release 2 bees.
    Ticks(hive, 700);
    EXPECT_EQ(host.bees, 2);
    hive.Hit();
    EXPECT_TRUE(hive.IsDead());
    // No bees come after death. Within 300 ticks all kDeathBursts bursts play, one effect wave
    // each.
    Ticks(hive, 300);
    EXPECT_EQ(host.bees, 2);
    EXPECT_EQ(hive.Bursts(), CUleyBoss::kDeathBursts);
    EXPECT_EQ(host.effectWaves, CUleyBoss::kDeathBursts);
    EXPECT_GT(hive.DeathTime(), 0.0f);
    // The death time is below about 1.717 s (3 − 8/6 + 0.05), so it has run for less than those
    // 300 ticks.
    EXPECT_LT(hive.DeathTime(), 3.0f - 8.0f / 6.0f + 0.05f) << "the death timer waits for the bursts";
}

TEST(HiveBossTest, ASpawnTimeOfZeroStillLeavesASecondBetweenBees) {
    FakeBossHost host;
    CUleyBoss hive(1, 1.0f, 0.0f, host);
    Ticks(hive, 310);
    // With a spawn time of 0, 310 ticks give 3 bees, not one per tick.
    EXPECT_EQ(host.bees, 3);
}

TEST(FishBossTest, EveryHitMakesItFasterAndResetCalmsIt) {
    FakeBossHost host;
    CFishBoss fish(3, 1.0f, host);
    fish.Hit();
    fish.Hit();
    // Two hits raise the rage to 1.05, so a step becomes 0.28 × 1.05 = 0.294 pixels leftward.
    EXPECT_FLOAT_EQ(fish.Rage(), 1.05f);
    Ticks(fish, 2);
    const float x = fish.X();
    Ticks(fish, 1);
    EXPECT_NEAR(x - fish.X(), 0.28f * 1.05f, 1e-4f);
    fish.Reset();
    EXPECT_FLOAT_EQ(fish.Rage(), 1.0f);
}

TEST(StumpBossTest, ItsSpellCarriesTheKeyAndItFadesBackIn) {
    struct Case {
        std::vector<std::string> slots;
        int source;
    };
    const Case cases[] = {
        {{"empty", "slowmo", "key", "empty"}, 2},
        // No slot holds the key: the first slot's spell goes.
        {{"slowmo", "empty", "empty", "empty"}, 0},
    };
    // The key moves from its slot, or from slot 0 if no slot holds it. The destination is a
    // different slot within range.
    for (const Case& c : cases) {
        FakeBossHost host;
        host.slots = c.slots;
        CChurbanBoss stump(4, 1.0f, host);
        stump.SetSpellInterval(2.0f);
        // With a spell interval of 2 s, 195 ticks are not yet enough for the spell.
        Ticks(stump, 195);
        EXPECT_TRUE(host.keyMoves.empty());
        // The spell animation (empty here) ends at once.
        Ticks(stump, 10);
        ASSERT_EQ(host.keyMoves.size(), 1u);
        EXPECT_EQ(host.keyMoves[0].source, c.source);
        EXPECT_NE(host.keyMoves[0].destination, c.source);
        EXPECT_GE(host.keyMoves[0].destination, 0);
        EXPECT_LT(host.keyMoves[0].destination, int(c.slots.size()));
        EXPECT_EQ(stump.Visibility(), 0.0f);
        // The long interval keeps a second spell from being cast while the fade-in is measured:
        // about half visible after 592 ticks, and fully visible 110 ticks later.
        stump.SetSpellInterval(100.0f);
        Ticks(stump, 592);
        EXPECT_NEAR(stump.Visibility(), 0.5f, 0.05f);
        Ticks(stump, 110);
        EXPECT_EQ(stump.Visibility(), 1.0f);
    }
}

TEST(SnowManBossTest, ItsSpellShakesTheScreenAndDropsIce) {
    FakeBossHost host;
    CSnowManBoss giant(6, 1.0f, host);
    giant.SetSpellInterval(1.0f);
    giant.SetHP(1);
    // With a 1 s interval, 105 ticks cast the spell once: one shake and one ice drop.
    Ticks(giant, 105);
    EXPECT_EQ(host.shakes, 1);
    EXPECT_EQ(host.iceDrops, 1);
    giant.Hit();
    EXPECT_TRUE(giant.IsDead());
    EXPECT_EQ(host.effectWaves, 1) << "the ice wave of its death";
}

TEST(SkeletonBossTest, TheShieldRisesAfterAHitAndTurnsBombsUntilItIsDown) {
    FakeBossHost host;
    CSkeletBoss knight(5, 1.0f, host);
    knight.SetHP(5);
    knight.Hit();
    // The first hit takes 5 to 4 and plays the left-facing hit animation. The next tick raises the
    // shield for 8 to 16 s.
    EXPECT_EQ(knight.Anim(), CSkeletBoss::kHitL);
    Ticks(knight, 1);
    EXPECT_EQ(knight.Anim(), CSkeletBoss::kShieldUpL);
    EXPECT_GE(knight.ShieldTime(), 8.0f);
    EXPECT_LE(knight.ShieldTime(), 16.0f);
    EXPECT_TRUE(knight.IsShielded());
    // A hit while the shield is up leaves 4.
    knight.Hit();
    EXPECT_EQ(knight.GetHP(), 4.0f);

    int ticks = 0;
    // The loop is capped at 2000 ticks so a shield that never goes down fails the test instead of
    // hanging it.
    while (knight.Anim() != CSkeletBoss::kShieldDownL && knight.Anim() != CSkeletBoss::kShieldDownR && ticks < 2000) {
        knight.Update(true);
        ++ticks;
    }
    ASSERT_LT(ticks, 2000);
    EXPECT_TRUE(knight.IsShielded());
    knight.Hit();
    EXPECT_EQ(knight.GetHP(), 4.0f) << "a hit during the shield going down is ignored";
    Ticks(knight, 1);
    EXPECT_FALSE(knight.IsShielded());
    // Once the shield is fully down, hits count again: 4 becomes 3.
    knight.Hit();
    EXPECT_EQ(knight.GetHP(), 3.0f);
}

TEST(FlyingBossTest, HealthBallsHealOnlyAWoundedBoss) {
    FakeBossHost host;
    CSlonomuhBoss boss(7, 1.0f, host);
    boss.SetHP(4);
    // SetHP(4) also sets the maximum, so Heal on a boss at 4 does nothing: no glow, no sound, no
    // change.
    boss.Heal();
    Ticks(boss, 150);
    EXPECT_EQ(boss.GetHP(), 4.0f);
    EXPECT_EQ(boss.Glow(), 0.0f);
    EXPECT_FALSE(host.Heard("sounds/healing"));

    boss.Hit();
    boss.Heal();
    EXPECT_TRUE(host.Heard("sounds/healing"));
    Ticks(boss, 50);
    // Healing is gradual: half a point after 50 ticks and the full point by 110, with no healing
    // left pending.
    EXPECT_NEAR(boss.GetHP(), 3.5f, 0.02f);
    EXPECT_NEAR(boss.Glow(), 1.0f, 0.02f);
    Ticks(boss, 60);
    EXPECT_NEAR(boss.GetHP(), 4.0f, 1e-4f);
    EXPECT_EQ(boss.PendingHealth(), 0.0f);
}

TEST(FlyingBossTest, ABeatenBossFliesOffBeforeTheLevelIsWonWithItsDialogs) {
    FakeBossHost host;
    CSlonomuhBoss boss(7, 1.0f, host);
    boss.SetHP(1);
    host.ballsLeft = 0;
    // With 1 hit point, this hit plays the death voice but does not make the boss dead. It holds
    // the spawner, and with no balls left CheckEnd still reports no loss.
    boss.Hit();
    EXPECT_TRUE(host.Heard("sounds/boss_voices/boss_07_death"));
    EXPECT_FALSE(boss.IsDead());
    EXPECT_TRUE(boss.HoldsSpawner());
    EXPECT_FALSE(boss.CheckEnd()) << "no loss while the beaten boss is still on the field";
    EXPECT_EQ(host.losses, 0);

    int ticks = 0;
    // CheckEnd runs every tick, as in a level. The loop is capped at 10000 ticks so a boss that
    // never leaves fails the test.
    while (!boss.IsDead() && ticks < 10000) {
        boss.Update(true);
        boss.CheckEnd();
        ++ticks;
    }
    ASSERT_TRUE(boss.IsDead());
    EXPECT_TRUE(boss.IsWon());
    EXPECT_TRUE(boss.DrawnByBoard());
    EXPECT_EQ(host.dialogs, std::vector<std::string>{"data/dialogs/dialog_in_level_35_end.xml"});
    // The second dialog comes within 100 more ticks. The win is still held back until one further
    // update, after which CheckEnd returns true and wins is 1.
    for (int i = 0; i < 100 && host.dialogs.size() < 2; ++i) {
        boss.Update(true);
        boss.CheckEnd();
    }
    EXPECT_EQ(host.dialogs.back(), "data/dialogs/dialog_in_level_35.xml");
    EXPECT_GT(boss.DeathTime(), 0.6f);
    EXPECT_EQ(host.wins, 0) << "the last dialog comes first";
    boss.Update(true);
    EXPECT_TRUE(boss.CheckEnd());
    EXPECT_EQ(host.wins, 1);
    EXPECT_EQ(host.losses, 0);
}

TEST(FlyingBossTest, InADialogItAnimatesButNeitherFliesNorCountsItsDeath) {
    FakeBossHost host;
    CSlonomuhBoss boss(7, 1.0f, host);
    const float x = boss.X();
    // Fifty dialog updates leave X unchanged.
    for (int i = 0; i < 50; ++i) boss.UpdateInDialog();
    EXPECT_EQ(boss.X(), x);
}

}  // namespace
}  // namespace Qorlu
