// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/brick_layout.h"

#include <algorithm>

#include "game/physics/board_geometry.h"

namespace Qorlu {

namespace {

constexpr float kSpacing = 80.0f;

// One parity of rows, relative to the field origin.
struct RowSet {
    int rows;
    int columns;
    float left;
    float top;
};

struct GridShape {
    RowSet even;
    RowSet odd;
};

GridShape ShapeFor(BoardSize size) {
    switch (size) {
        case BoardSize::Medium: return {{5, 4, 160, 120}, {4, 3, 200, 160}};
        case BoardSize::Small: return {{4, 4, 160, 160}, {3, 3, 200, 200}};
        case BoardSize::Big: break;
    }
    return {{5, 5, 120, 120}, {4, 4, 160, 160}};
}

// Rows of codes from rowCodeEnd on are left out.
void AddRows(std::vector<BrickSlot>& slots, const RowSet& set, int parity, int rowCodeEnd) {
    for (int r = 0; r < set.rows && 2 * r + parity < rowCodeEnd; ++r)
        for (int c = 0; c < set.columns; ++c)
            slots.push_back({c, 2 * r + parity, float(kFieldOriginX) + set.left + kSpacing * c,
                             float(kFieldOriginY) + set.top + kSpacing * r});
}

}  // namespace

std::vector<BrickSlot> BrickLayout(BoardSize size, int bottomRowsLeftOut) {
    const GridShape shape = ShapeFor(size);
    // The even and odd rows interleave, so the row codes run 0 to rows - 1
    // from the top.
    const int rows = shape.even.rows + shape.odd.rows;
    const int rowCodeEnd = rows - std::clamp(bottomRowsLeftOut, 0, rows);
    std::vector<BrickSlot> slots;
    AddRows(slots, shape.even, 0, rowCodeEnd);
    AddRows(slots, shape.odd, 1, rowCodeEnd);
    return slots;
}

}  // namespace Qorlu
