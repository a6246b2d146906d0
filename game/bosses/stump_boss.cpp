// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/stump_boss.h"

#include "framework/util/random.h"
#include "game/bosses/field_strip.h"

namespace Qorlu {

namespace {

// Five copies of the fog, 80 pixels apart.
constexpr std::initializer_list<float> kFogXs = {200, 280, 360, 440, 520};

}  // namespace

CChurbanBoss::CChurbanBoss(int number, float speedMult, BossHost& host)
    : CCastingBoss(number, speedMult, kSpellFrame, host) {
    fogBehind = LoadList("images/boses/boss_04/boss_fog_01/boss_fog_01_%.4i");
    fogFront = LoadList("images/boses/boss_04/boss_fog_02/boss_fog_02_%.4i");
}

bool CChurbanBoss::Update(bool active) {
    // The fog moves on only on active updates, before the cast update runs.
    if (active) fogFrame += kFrameRate * kTick;
    return CCastingBoss::Update(active);
}

void CChurbanBoss::CastMoment() {
    const std::vector<std::string> slots = host.SlotSpells();
    // With fewer than two slots the key has nowhere to go, so the spell does nothing.
    if (slots.size() < 2) return;
    // The key leaves the first slot that holds it (the first slot when none
    // does) for any other slot.
    int source = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == "key") {
            source = int(i);
            break;
        }
    }
    // Rand picks among the slots other than the source, and the index is shifted past it: with
    // four slots and the key in slot 1, picks 0, 1 and 2 become 0, 2 and 3.
    int destination = Rand(int(slots.size()) - 1);
    if (destination >= source) ++destination;
    host.MoveKey(x + 40, y + 40, source, destination);
}

void CChurbanBoss::Draw(Graphics& g) {
    // The back fog is drawn normally, behind the boss; the front fog is drawn additively, over it.
    DrawFieldStrip(g, host, fogBehind, fogFrame, kFogXs, false);
    DrawBoss(g);
    DrawFieldStrip(g, host, fogFront, fogFrame, kFogXs, true);
}

}  // namespace Qorlu
