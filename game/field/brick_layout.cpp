// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/brick_layout.h"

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

void AddRows(std::vector<BrickSlot>& slots, const RowSet& set, int parity, int rowsLeftOut) {
    for (int r = 0; r < set.rows - rowsLeftOut; ++r)
        for (int c = 0; c < set.columns; ++c)
            slots.push_back({c, 2 * r + parity, float(kFieldOriginX) + set.left + kSpacing * c,
                             float(kFieldOriginY) + set.top + kSpacing * r});
}

}  // namespace

std::vector<BrickSlot> BrickLayout(BoardSize size, std::string_view levelNumberText) {
    const GridShape shape = ShapeFor(size);
    const int leftOut = size == BoardSize::Big && levelNumberText == "35" ? 1 : 0;
    std::vector<BrickSlot> slots;
    AddRows(slots, shape.even, 0, leftOut);
    AddRows(slots, shape.odd, 1, leftOut);
    return slots;
}

}  // namespace Qorlu
