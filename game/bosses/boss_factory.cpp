// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/boss_factory.h"

#include "game/bosses/fish_boss.h"
#include "game/bosses/flying_boss.h"
#include "game/bosses/hive_boss.h"
#include "game/bosses/skeleton_boss.h"
#include "game/bosses/snowman_boss.h"
#include "game/bosses/stump_boss.h"
#include "game/bosses/walking_boss.h"
#include "game/levels/level_settings.h"
#include "game/levels/level_timings.h"

namespace Qorlu {

namespace {

// Only number 1 takes a spawn time from the global timings. Number 2, and every number not listed,
// gets CBoss.
std::unique_ptr<CBaseBoss> MakeBoss(int number, float speed, BossHost& host) {
    switch (number) {
        case 1: return std::make_unique<CUleyBoss>(number, speed, GlobalLevelTimings().bossUleySpawnTime, host);
        case 3: return std::make_unique<CFishBoss>(number, speed, host);
        case 4: return std::make_unique<CChurbanBoss>(number, speed, host);
        case 5: return std::make_unique<CSkeletBoss>(number, speed, host);
        case 6: return std::make_unique<CSnowManBoss>(number, speed, host);
        case 7: return std::make_unique<CSlonomuhBoss>(number, speed, host);
        default: return std::make_unique<CBoss>(number, speed, host);
    }
}

}  // namespace

// Null when the level has no boss or no host is given. The boss holds a reference to *host before
// KeepHost moves the pointer in; the object pointed to stays the same, so the reference stays
// valid.
std::unique_ptr<CBaseBoss> CreateBoss(const BossSettings& settings, std::unique_ptr<BossHost> host) {
    if (!settings.HasBoss() || !host) return nullptr;
    std::unique_ptr<CBaseBoss> boss = MakeBoss(settings.number, settings.speedMult, *host);
    boss->KeepHost(std::move(host));
    // Each setting is applied only when the level gives it. SetHP also fills maxHp, SetPosY also
    // moves y, and SetSpellInterval also restarts the countdown. The corners are set after
    // construction, so the boss still starts at kStartX whatever they are.
    if (settings.hitPoints) boss->SetHP(*settings.hitPoints);
    if (settings.posY) boss->SetPosY(*settings.posY);
    if (settings.moveSpeedMult) boss->SetMoveSpeedMult(*settings.moveSpeedMult);
    if (settings.leftCorner) boss->SetLeftCorner(*settings.leftCorner);
    if (settings.rightCorner) boss->SetRightCorner(*settings.rightCorner);
    if (settings.timeBetweenSpells) boss->SetSpellInterval(*settings.timeBetweenSpells);
    return boss;
}

}  // namespace Qorlu
