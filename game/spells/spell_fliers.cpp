// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/spell_fliers.h"

#include "framework/graphics/graphics.h"
#include "framework/util/math_util.h"

namespace Qorlu {

// The trail starts at the icon's centre, kIconHalf past its top-left corner; if no particle system
// can be made, the flight goes on without a trail.
SpellIconFlight::SpellIconFlight(float x, float y, float targetX, float targetY, ParticleManager& particles,
                                 const std::string& trailName)
    : x(x), y(y), targetX(targetX), targetY(targetY) {
    if (ParticleSystem* system = CreateParticleSystem(particles, trailName, x + kIconHalf, y + kIconHalf))
        trail = ParticleSystemRef(particles, system);
}

// The trail is moved even on the arriving step, and only then told to stop.
bool SpellIconFlight::Step(float step) {
    const bool arrived = MoveTowards(x, y, targetX, targetY, step);
    if (ParticleSystem* system = trail.Get()) {
        system->MoveTo(x + kIconHalf, y + kIconHalf);
        if (arrived) system->Stop();
    }
    return arrived;
}

// A null icon draws nothing, but the flight still moves.
void SpellIconFlight::Draw(Graphics* g, Image* icon) const {
    if (icon) g->DrawImageF(icon, x, y);
}

}  // namespace Qorlu
