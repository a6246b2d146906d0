// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the grid's bricks stand on each board size: staggered rows 80 px
// apart, the odd rows offset by half a step. Level files name bricks by
// column and row code (2r for even row r, 2r + 1 for odd row r).

#include <vector>

#include "game/physics/board_size.h"

namespace Qorlu {

struct BrickSlot {
    int column = 0;
    int rowCode = 0;
    float x = 0;  // screen position of the brick's centre
    float y = 0;
};

// Even rows first, then odd rows, each row left to right: the order in which
// the grid is built and searched. The bottom rows a level leaves out (its
// look) are not built; the count is held to the board's rows.
std::vector<BrickSlot> BrickLayout(BoardSize size, int bottomRowsLeftOut = 0);

}  // namespace Qorlu
