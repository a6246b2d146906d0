// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/basket_drag.h"

#include <utility>

#include "game/physics/board_geometry.h"

namespace Qorlu {

namespace {

// The baskets' height band, above the field origin's y.
constexpr float kBasketTop = 479.0f;
// On Big and Medium boards the band runs from origin y + 479 to origin y + 560.
constexpr float kBasketBottom = 560.0f;

// The Small board's band is 40 pixels higher, 439 to 520.
float BandShift(BoardSize size) { return size == BoardSize::Small ? -40.0f : 0.0f; }

}  // namespace

int BasketDrag::PlaceOf(const BasketRow& row, const std::string& colour) const {
    for (size_t i = 0; i < row.order.size(); ++i)
        if (row.order[i] == colour) return int(i);
    return -1;
}

bool BasketDrag::Pick(const BasketRow& row, float x, float y) {
    const float top = float(kFieldOriginY) + BandShift(row.Size()) + kBasketTop;
    const float bottom = float(kFieldOriginY) + BandShift(row.Size()) + kBasketBottom;
    // The band's edges are excluded, so a click exactly on one picks nothing.
    if (!(y > top && y < bottom)) return false;
    for (size_t i = 0; i < row.order.size(); ++i) {
        const float left = row.PlaceX(int(i));
        if (x > left && x < left + BasketRow::kBasketWidth) {
            // The basket is held by its colour, not its index, so it can be found again after
            // swaps.
            picked = row.order[i];
            grabX = x;
            return true;
        }
    }
    return false;
}

float BasketDrag::DraggedCentre(const BasketRow& row, float mouseX) const {
    const int place = PlaceOf(row, picked);
    // With no pick, or a colour not in the row, the centre is simply the mouse x.
    if (place < 0) return mouseX;
    // The grab offset is kept: the centre is the current place's left plus half a basket width,
    // moved by how far the mouse has gone from grabX.
    return mouseX - grabX + BasketRow::kBasketWidth / 2 + row.PlaceX(place);
}

bool BasketDrag::Follow(BasketRow& row, float mouseX) {
    const int from = PlaceOf(row, picked);
    if (from < 0) return false;
    const float centre = DraggedCentre(row, mouseX);
    // Only the first other place containing the centre is taken, so an update makes at most one
    // swap.
    for (int to = 0; to < int(row.order.size()); ++to) {
        const float left = row.PlaceX(to);
        if (to == from || !(centre > left && centre < left + BasketRow::kBasketWidth)) continue;
        std::swap(row.order[size_t(from)], row.order[size_t(to)]);
        // grabX moves one basket width for each place moved; two places right adds 2 ×
        // kBasketWidth. This offsets the new place's left in DraggedCentre.
        grabX += BasketRow::kBasketWidth * float(to - from);
        return true;
    }
    return false;
}

}  // namespace Qorlu
