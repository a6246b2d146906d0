/*
 * Reads a shape's kind, radius and points through the chipmunk library, turning body-local vectors
 * into world coordinates through the shape's own body.
 */
#include "board/physics/phys_types.h"

#include <chipmunk/chipmunk.h>

namespace Qorlu {
namespace {

PhysVec ToWorld(const cpShape* shape, cpVect local) {
    cpVect world = cpBodyLocalToWorld(cpShapeGetBody(shape), local);
    return {world.x, world.y};
}

}  // namespace

// The shape's user data must point at a ShapeKind; it is read, not checked.
ShapeKind ShapeRef::Kind() const { return *static_cast<const ShapeKind*>(cpShapeGetUserData(shape_)); }

double ShapeRef::Radius() const {
    return Kind() == ShapeKind::Circle ? cpCircleShapeGetRadius(shape_) : cpSegmentShapeGetRadius(shape_);
}

// Center reads a circle's offset, and EndA and EndB read a segment's ends, so callers choose by
// Kind().
PhysVec ShapeRef::Center() const { return ToWorld(shape_, cpCircleShapeGetOffset(shape_)); }
PhysVec ShapeRef::EndA() const { return ToWorld(shape_, cpSegmentShapeGetA(shape_)); }
PhysVec ShapeRef::EndB() const { return ToWorld(shape_, cpSegmentShapeGetB(shape_)); }

}  // namespace Qorlu
