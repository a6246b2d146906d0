// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the play field lies on the screen and the walls around it for each
// board size. All field geometry is given relative to the field origin.

#include <vector>

#include "game/physics/board_size.h"
#include "game/physics/phys_types.h"

namespace Qorlu {

class PhysBody;
class PhysWorld;

// The same on every board size.
inline constexpr double kFieldOriginX = 120.0;
inline constexpr double kFieldOriginY = -40.0;

struct WallSegment {
    PhysVec a;
    PhysVec b;
};

// Left wall top to bottom, right wall top to bottom, then the floor,
// relative to the field origin. The field is open at the top; each wall
// bulges outwards where the bonus-slot ledges sit.
std::vector<WallSegment> WallSegments(BoardSize size);

// One static body at the field origin carrying every wall segment.
PhysBody* BuildWalls(PhysWorld& world, BoardSize size, double elasticity, double friction);

}  // namespace Qorlu
