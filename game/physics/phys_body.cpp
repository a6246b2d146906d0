// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/phys_body.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "game/physics/phys_world.h"

namespace Qorlu {
namespace {

bool Finite(PhysVec v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Material values come from the game settings file; the library aborts on
// negative ones.
double Material(double value) { return std::isfinite(value) && value > 0.0 ? value : 0.0; }

cpVect ToCp(PhysVec v) { return cpv(v.x, v.y); }

// The library's spatial hash turns coordinates into int cell numbers; far
// beyond the screen they overflow and a single rehash walks billions of
// cells. No real level comes near these limits; absurd speeds from a level
// file would.
constexpr double kWorldLimit = 1e6;
constexpr double kSpeedLimit = 1e6;

cpVect Bounded(cpVect v, double limit) { return cpv(std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit)); }

void BoundedPositionUpdate(cpBody* body, cpFloat dt) {
    cpVect velocity = cpBodyGetVelocity(body);
    if (!cpveql(velocity, Bounded(velocity, kSpeedLimit))) cpBodySetVelocity(body, Bounded(velocity, kSpeedLimit));
    cpBodyUpdatePosition(body, dt);
    cpVect position = cpBodyGetPosition(body);
    if (!cpveql(position, Bounded(position, kWorldLimit))) cpBodySetPosition(body, Bounded(position, kWorldLimit));
}

// A shape's user data points at its kind, which the library does not tell.
constexpr ShapeKind kKinds[] = {ShapeKind::Circle, ShapeKind::Segment};

}  // namespace

PhysBody::PhysBody(PhysWorld& world, BodyHandle handle, bool isStatic, uint64_t serial)
    : world(world), body(std::move(handle)), isStatic(isStatic), serial(serial) {
    cpBodySetUserData(body.get(), this);
    cpBodySetPositionUpdateFunc(body.get(), BoundedPositionUpdate);
}

PhysBody::~PhysBody() = default;

ShapeRef PhysBody::Attach(ShapeHandle shape, ShapeKind kind, double elasticity, double friction) {
    cpShapeSetUserData(shape.get(), const_cast<ShapeKind*>(&kKinds[int(kind)]));
    cpShapeSetElasticity(shape.get(), Material(elasticity));
    cpShapeSetFriction(shape.get(), Material(friction));
    if (!removed) cpSpaceAddShape(world.Space(), shape.get());
    shapes.push_back(std::move(shape));
    return Shape(ShapeCount() - 1);
}

ShapeRef PhysBody::AddCircle(double radius, PhysVec offset, double elasticity, double friction) {
    return Attach(ShapeHandle(cpCircleShapeNew(body.get(), radius, ToCp(offset))), ShapeKind::Circle, elasticity,
                  friction);
}

ShapeRef PhysBody::AddSegment(PhysVec a, PhysVec b, double radius, double elasticity, double friction) {
    return Attach(ShapeHandle(cpSegmentShapeNew(body.get(), ToCp(a), ToCp(b), radius)), ShapeKind::Segment, elasticity,
                  friction);
}

PhysVec PhysBody::Position() const {
    cpVect p = cpBodyGetPosition(body.get());
    return {p.x, p.y};
}

double PhysBody::Angle() const { return cpBodyGetAngle(body.get()); }

void PhysBody::SetPosition(PhysVec position) {
    if (Finite(position)) cpBodySetPosition(body.get(), Bounded(ToCp(position), kWorldLimit));
}

void PhysBody::SetAngle(double angle) {
    if (std::isfinite(angle)) cpBodySetAngle(body.get(), angle);
}

void PhysBody::Rehash() {
    // Moving shapes are rehashed by every step anyway.
    if (isStatic) world.MarkStaticIndexStale();
}

void PhysBody::Integrate() {
    BoundedPositionUpdate(body.get(), world.SubStepTime());
    Rehash();
}

void PhysBody::SetAngleAndRehash(double angle) {
    SetAngle(angle);
    Rehash();
}

void PhysBody::ApplyImpulse(PhysVec impulse, PhysVec offset) {
    if (!Finite(impulse) || !Finite(offset)) return;
    cpVect at = cpvadd(cpBodyGetPosition(body.get()), ToCp(offset));
    cpBodyApplyImpulseAtWorldPoint(body.get(), ToCp(impulse), at);
}

void PhysBody::Detach() {
    cpSpace* space = world.Space();
    for (ShapeHandle& shape : shapes) {
        if (cpShapeGetSpace(shape.get())) cpSpaceRemoveShape(space, shape.get());
    }
    if (cpBodyGetSpace(body.get())) cpSpaceRemoveBody(space, body.get());
    removed = true;
}

}  // namespace Qorlu
