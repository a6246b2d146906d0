// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain values the physics layer hands to its users, so that the board never
// needs the library's headers.

#include <array>

struct cpShape;

namespace Qorlu {

class PhysBody;

// Screen pixels of the 800 x 600 window, y downwards.
struct PhysVec {
    double x = 0.0;
    double y = 0.0;
};

enum class ShapeKind { Circle = 0, Segment = 1 };

// A shape of a body, for the debug outline. Positions are in the world, so
// they follow the body's current position and angle.
class ShapeRef {
public:
    // Only for shapes made by a PhysBody, which tag them with their kind.
    explicit ShapeRef(const cpShape* shape) : shape(shape) {}

    ShapeKind Kind() const;
    double Radius() const;
    // Circles only.
    PhysVec Center() const;
    // Segments only.
    PhysVec EndA() const;
    PhysVec EndB() const;

    bool operator==(const ShapeRef& other) const { return shape == other.shape; }

private:
    const cpShape* shape;
};

// One side of a touching pair, or the shape of a visit. Valid only during
// the listener call that receives it.
struct BodyRef {
    PhysBody* body;
    ShapeRef shape;
};

inline constexpr int kMaxContactPoints = 2;

// A touching pair after a world step. When the pair has a moving body, bodyA
// is one; between two moving bodies, bodyA is the one made first.
struct ContactInfo {
    BodyRef bodyA;
    BodyRef bodyB;
    // Midway between the two surfaces at each point of contact.
    std::array<PhysVec, kMaxContactPoints> points{};
    int pointCount = 0;
};

}  // namespace Qorlu
