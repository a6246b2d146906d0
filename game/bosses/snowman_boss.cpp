// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bosses/snowman_boss.h"

#include "game/particles/effect_wave.h"

namespace Qorlu {

CSnowManBoss::CSnowManBoss(int number, float speedMult, BossHost& host)
    : CCastingBoss(number, speedMult, kSpellFrame, host) {}

// The screen shakes at the spell's working frame, 24; the ice balls fall only when the animation
// ends.
void CSnowManBoss::CastMoment() { host.ShakeScreen(); }

void CSnowManBoss::CastEnd() { host.DropIceBalls(); }

void CSnowManBoss::Hit() {
    // The wave comes only from the hit that kills; hits on a boss already at 0 hp bring none.
    const bool wasAlive = hp > 0;
    CCastingBoss::Hit();
    if (wasAlive && hp <= 0) {
        const EffectFrames& frames = host.EffectFrames();
        // The ice wave starts at offset 40, 40 from the boss.
        host.AddEffectWave(EffectWave(x + 40, y + 40, frames.iceRadialWave, 0, frames));
    }
}

void CSnowManBoss::Draw(Graphics& g) { DrawBoss(g); }

}  // namespace Qorlu
