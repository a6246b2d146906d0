// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/chipmunk_handles.h"

#include <chipmunk/chipmunk.h>

namespace Qorlu {

void SpaceFree::operator()(cpSpace* space) const { cpSpaceFree(space); }

// cpBodyGetSpace is null for a body in no space; such a body is freed directly.
void BodyFree::operator()(cpBody* body) const {
    if (cpSpace* space = cpBodyGetSpace(body)) cpSpaceRemoveBody(space, body);
    cpBodyFree(body);
}

void ShapeFree::operator()(cpShape* shape) const {
    if (cpSpace* space = cpShapeGetSpace(shape)) cpSpaceRemoveShape(space, shape);
    cpShapeFree(shape);
}

}  // namespace Qorlu
