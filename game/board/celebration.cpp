// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/celebration.h"

#include "framework/util/random.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/field.h"

namespace Qorlu {

namespace {

// Seconds between fireworks. fireworkTimer grows by kBoardTick on each update in which the
// celebration is on.
constexpr float kFireworkInterval = 0.25f;
// Rand(4) picks one of these four colours for each firework.
const char* const kFireworkColours[] = {BallKind::Red, BallKind::Green, BallKind::Blue, BallKind::Yellow};

}  // namespace

// When off, the salute sound is stopped only if it was started. fireworkTimer is left as it is, so
// a later celebration resumes from the time it had already built up.
void Celebration::Update(bool on) {
    if (!on) {
        if (saluteRunning) services.StopSaluteSound();
        saluteRunning = false;
        return;
    }
    // The sound is started once for each stretch of updates in which the celebration is on.
    if (!saluteRunning) services.StartSaluteSound();
    saluteRunning = true;
    fireworkTimer += kBoardTick;
    // The timer is set back to 0 rather than reduced by the interval, so any time past 0.25 is
    // dropped.
    if (fireworkTimer >= kFireworkInterval) {
        fireworkTimer = 0;
        const char* colour = kFireworkColours[Rand(4)];
        // Each burst lands at 220 plus Rand(360) across and 100 plus Rand(200) down.
        const float x = 220.0f + float(Rand(360));
        const float y = 100.0f + float(Rand(200));
        field.AddEffectWave(EffectWave(x, y, colour, services.Frames()));
    }
}

}  // namespace Qorlu
