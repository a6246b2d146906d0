// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owners for the library's objects. A shape or body still in a space leaves
// it before it is freed, so no space ever holds a dangling pointer.

#include <memory>

struct cpBody;
struct cpShape;
struct cpSpace;

namespace Qorlu {

struct SpaceFree {
    void operator()(cpSpace* space) const;
};
struct BodyFree {
    void operator()(cpBody* body) const;
};
struct ShapeFree {
    void operator()(cpShape* shape) const;
};

using SpaceHandle = std::unique_ptr<cpSpace, SpaceFree>;
using BodyHandle = std::unique_ptr<cpBody, BodyFree>;
using ShapeHandle = std::unique_ptr<cpShape, ShapeFree>;

}  // namespace Qorlu
