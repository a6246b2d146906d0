// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spell icons on their way somewhere, each with a sparkling trail from the
// board's particle manager: a FlyingSpell from a bonus slot (or the special
// spell's show) to a panel button, a SlotFlier from the field into a bonus
// slot (the fog's spell changes and the key reward).

#include <string>

#include "game/particles/particle_manager.h"

namespace Qorlu {

class Graphics;
class Image;

// The icon's top-left corner moves; its trail follows the icon's centre.
class SpellIconFlight {
public:
    static constexpr float kIconHalf = 20.0f;

    SpellIconFlight(float x, float y, float targetX, float targetY, ParticleManager& particles,
                    const std::string& trailName);
    // One step of `step` px; true on arrival, when the trail stops emitting.
    bool Step(float step);
    void Draw(Graphics* g, Image* icon) const;

    float X() const { return x; }
    float Y() const { return y; }

private:
    float x, y, targetX, targetY;
    ParticleSystemRef trail;
};

struct FlyingSpell {
    static constexpr float kSpeed = 5.0f;  // px per update

    int target = -1;  // the panel button it will fill
    Image* icon = nullptr;
    std::string name;
    SpellIconFlight flight;
};

struct SlotFlier {
    int targetSlot = 0;  // position in the board's slot list
    std::string name;
    bool isKeyReward = false;
    int keySlot = 0;
    SpellIconFlight flight;
};

}  // namespace Qorlu
