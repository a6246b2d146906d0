// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a physics world tells its owner. The field implements it and decides
// what a contact means by looking up which of its objects own the bodies.

#include "game/physics/phys_types.h"

namespace Qorlu {

class Graphics;

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    // One shape of the world, for the debug outline.
    virtual void DrawShape(const BodyRef& shape, Graphics* g) = 0;
    // Each touching pair once after every world step. The listener may remove
    // bodies here; pairs of a removed body are not reported afterwards.
    virtual void OnContact(const ContactInfo& contact) { (void)contact; }
    // Around every sub-step; static bodies turned here collide in their new
    // orientation in the next sub-step.
    virtual void BeforeStep() {}
    virtual void AfterStep() {}
};

}  // namespace Qorlu
