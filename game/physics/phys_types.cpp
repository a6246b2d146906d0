// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/phys_types.h"

#include <chipmunk/chipmunk.h>

namespace Qorlu {
namespace {

PhysVec ToWorld(const cpShape* shape, cpVect local) {
    cpVect world = cpBodyLocalToWorld(cpShapeGetBody(shape), local);
    return {world.x, world.y};
}

}  // namespace

// Reads the tag that PhysBody::Attach stores as user data.
ShapeKind ShapeRef::Kind() const { return *static_cast<const ShapeKind*>(cpShapeGetUserData(shape)); }

double ShapeRef::Radius() const {
    return Kind() == ShapeKind::Circle ? cpCircleShapeGetRadius(shape) : cpSegmentShapeGetRadius(shape);
}

// The offsets are in the body's own frame and are turned by its current position and angle. For an
// unrotated body at (120, -40), the segment end (101, 98) gives (221, 58).
PhysVec ShapeRef::Center() const { return ToWorld(shape, cpCircleShapeGetOffset(shape)); }
PhysVec ShapeRef::EndA() const { return ToWorld(shape, cpSegmentShapeGetA(shape)); }
PhysVec ShapeRef::EndB() const { return ToWorld(shape, cpSegmentShapeGetB(shape)); }

}  // namespace Qorlu
