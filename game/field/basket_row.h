// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the baskets stand at the foot of the field and which one lies under
// a given x. The order can change during a level (the change-basket spell).

#include <map>
#include <string>
#include <vector>

#include "game/physics/board_size.h"

namespace Qorlu {

struct FieldPoint {
    float x = 0;
    float y = 0;
};

class BasketRow {
public:
    static constexpr float kBasketWidth = 80.0f;
    // Of the basket pictures, from the jar's mouth to its foot.
    static constexpr float kBasketHeight = 100.0f;

    BasketRow() = default;
    // A big board always has red, yellow, green, blue; the smaller boards
    // have the needed colours in name order.
    BasketRow(BoardSize size, const std::map<std::string, int>& needBalls);

    // Absolute x of the left edge of the colour's basket; 0 when the colour
    // has no place in the row.
    float BasketX(const std::string& colour) const;
    // The colour whose span (ends included) holds the absolute x; empty when
    // none does.
    std::string ColourAtX(float x) const;
    // Absolute y below which a ball has reached the row.
    float RowLine() const;
    // Absolute y of the top of the basket pictures.
    float BasketTop() const;
    // Absolute y of the baskets' feet: the lowest point of the field in play.
    float FootLine() const { return BasketTop() + kBasketHeight; }
    // The centre of the collect effect of the row place under x (the nearest
    // of the first four places).
    FieldPoint CollectEffectAt(float x) const;
    // Absolute x of the left edge of the place in the row.
    float PlaceX(int place) const;

    BoardSize Size() const { return size; }

    std::vector<std::string> order;

private:
    BoardSize size = BoardSize::Big;
};

}  // namespace Qorlu
