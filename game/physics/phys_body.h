// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One physical object of the field. Only balls move under the simulation;
// walls, bricks, locks and ledges are static bodies that the board places
// and turns by hand.
//
// The library aborts the process on a body with a non-finite position,
// angle or velocity, and its spatial hash stalls on coordinates far beyond
// the screen. Values here can derive from data files, so a non-finite one
// is ignored rather than handed on, and bodies stay within a million pixels
// of the screen at speeds of at most a million pixels per second.

#include <cstdint>
#include <vector>

#include "game/physics/chipmunk_handles.h"
#include "game/physics/phys_types.h"

namespace Qorlu {

class PhysWorld;

class PhysBody {
public:
    ~PhysBody();
    PhysBody(const PhysBody&) = delete;
    PhysBody& operator=(const PhysBody&) = delete;

    bool IsStatic() const { return isStatic; }
    PhysWorld& World() const { return world; }

    // Shapes collide with every other shape. Place a static body before
    // adding its shapes: they enter the static index where the body is.
    ShapeRef AddCircle(double radius, PhysVec offset, double elasticity, double friction);
    ShapeRef AddSegment(PhysVec a, PhysVec b, double radius, double elasticity, double friction);
    int ShapeCount() const { return int(shapes.size()); }
    ShapeRef Shape(int i) const { return ShapeRef(shapes[i].get()); }

    PhysVec Position() const;
    double Angle() const;
    // A static body's shapes keep colliding where they were until a rehash
    // (Integrate, SetAngleAndRehash of any static body) before the next
    // sub-step: only bodies that actually turn cost a rehash.
    void SetPosition(PhysVec position);
    void SetAngle(double angle);
    // Advances position and angle by the body's velocities over one
    // sub-step, then rehashes.
    void Integrate();
    void SetAngleAndRehash(double angle);

    // Offset from the body's position, in world orientation.
    void ApplyImpulse(PhysVec impulse, PhysVec offset = {});

    // A number the body's owner may give it (its place in the owner's own
    // list), so that a contact leads back to the owner's object without a
    // search; -1 until given. The world never reads it.
    void SetOwnerIndex(int index) { ownerIndex = index; }
    int OwnerIndex() const { return ownerIndex; }

private:
    friend class PhysWorld;

    PhysBody(PhysWorld& world, BodyHandle body, bool isStatic, uint64_t serial);
    ShapeRef Attach(ShapeHandle shape, ShapeKind kind, double elasticity, double friction);
    void Rehash();
    // Takes the body and its shapes out of the space; they no longer collide.
    void Detach();

    PhysWorld& world;
    BodyHandle body;
    std::vector<ShapeHandle> shapes;
    bool isStatic;
    // Creation order; decides which side of a pair of moving bodies is A.
    uint64_t serial;
    bool removed = false;
    int ownerIndex = -1;
};

}  // namespace Qorlu
