// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change-basket spell's drag: the player picks a basket at the foot of
// the field and slides it along the row; passing over another basket swaps
// the two places in the row's order, and the grab point moves with the
// swap so that the basket stays under the mouse.

#include <string>

#include "game/field/basket_row.h"

namespace Qorlu {

class BasketDrag {
public:
    // A click at (x, y): true when it picked a basket (strictly inside one).
    bool Pick(const BasketRow& row, float x, float y);
    void Drop() { picked.clear(); }
    bool IsPicked() const { return !picked.empty(); }
    const std::string& Picked() const { return picked; }
    float GrabX() const { return grabX; }

    // Where the dragged basket's centre is with the mouse at mouseX.
    float DraggedCentre(const BasketRow& row, float mouseX) const;
    // One update with the mouse at mouseX; true when the picked basket
    // changed places with another.
    bool Follow(BasketRow& row, float mouseX);

private:
    int PlaceOf(const BasketRow& row, const std::string& colour) const;

    std::string picked;
    float grabX = 0;
};

}  // namespace Qorlu
