// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One bonus slot on a side wall of the play field: a slanted ledge that
// falling balls strike and the spell it offers, shown as an icon beside it.
// A struck slot flashes; a coin that strikes it takes a copy of the spell to
// the panel while the slot keeps its own.

#include <string>

#include "game/field/basket_row.h"
#include "game/spells/slot_layout.h"

namespace Qorlu {

class BoardServices;
class Graphics;
class Image;
class PhysBody;
class PhysWorld;

class BonusSlot {
public:
    static constexpr float kFlashLength = 0.3f;
    static constexpr float kFlashIdle = 10.0f;  // the flash clock stops here

    // Builds the ledge's static body in the world, which must outlive the slot.
    BonusSlot(PhysWorld& world, const SlotPlace& place, double elasticity, double friction, BoardServices& services);
    ~BonusSlot();
    BonusSlot(const BonusSlot&) = delete;
    BonusSlot& operator=(const BonusSlot&) = delete;

    // A name outside the spell table is kept but leaves the icon as it was.
    void SetSpell(const std::string& name);
    // Takes the spell after delay seconds of updates.
    void ScheduleSpell(const std::string& name, float delay);
    // One update of dt seconds; true when a scheduled spell arrived in it.
    bool Update(float dt);
    void Flash() { flashTime = 0; }
    // alpha 255 draws the icon plainly, less fades it.
    void Draw(Graphics* g, float yOffset, float shakeX, float shakeY, int alpha) const;

    // The flash picture's opacity t seconds after a strike: up in 0.1 s,
    // held for 0.1 s, down in 0.1 s.
    static int FlashAlpha(float t);

    bool HoldsSpell() const;
    const std::string& Spell() const { return name; }
    const std::string& IconPath() const { return iconPath; }
    Image* Icon() const { return icon; }
    // Absolute screen position of the icon's top-left corner.
    FieldPoint IconPosition() const;
    // Where effects of this slot start: the icon's centre.
    FieldPoint Centre() const;
    int Index() const { return place.index; }
    float FlashTime() const { return flashTime; }
    const PhysBody* Body() const { return body; }

private:
    PhysWorld& world;
    BoardServices& services;
    SlotPlace place;
    PhysBody* body = nullptr;
    float flashTime = 100.0f;  // no flash at the level's start
    std::string name{"empty"};
    std::string iconPath;
    Image* icon = nullptr;
    Image* flashImage = nullptr;
    std::string pendingName;
    float pendingDelay = 0;
};

}  // namespace Qorlu
