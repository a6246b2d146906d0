// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the bonus slots sit on each board size: the slanted ledge that balls
// strike, the flash picture over it and the spell icon beside it. Points are
// relative to the play field's origin.

#include <vector>

#include "game/field/basket_row.h"
#include "game/physics/board_size.h"
#include "game/physics/phys_types.h"

namespace Qorlu {

struct SlotPlace {
    int index = 0;  // 1-based, left wall first, each wall top to bottom
    PhysVec ledgeFrom;
    PhysVec ledgeTo;
    FieldPoint flash;
    FieldPoint icon;
    bool rightWall = false;  // the flash picture is mirrored there
};

// Eight places on big and medium boards, six on small ones.
std::vector<SlotPlace> SlotPlaces(BoardSize size);

}  // namespace Qorlu
