// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/basket_row.h"

#include <cmath>

#include "framework/util/math_util.h"
#include "game/field/ball_kind.h"
#include "game/physics/board_geometry.h"

namespace Qorlu {

namespace {

// The smaller boards shift the whole row 40 pixels to the right.
float Indent(BoardSize size) { return size == BoardSize::Big ? 0.0f : 40.0f; }

constexpr int kEffectPlaces = 4;

}  // namespace

BasketRow::BasketRow(BoardSize size, const std::map<std::string, int>& needBalls) : size(size) {
    if (size == BoardSize::Big) {
        order = {BallKind::Red, BallKind::Yellow, BallKind::Green, BallKind::Blue};
        return;
    }
    // std::map visits its keys in sorted order, which gives the name order.
    for (const auto& [colour, count] : needBalls) {
        (void)count;
        order.push_back(colour);
    }
}

float BasketRow::PlaceX(int place) const {
    // On a small board, place 2 is at kFieldOriginX + 40 + 120 + 160.
    return float(kFieldOriginX) + Indent(size) + 120.0f + kBasketWidth * float(place);
}

float BasketRow::BasketX(const std::string& colour) const {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == colour) return PlaceX(int(i));
    return 0.0f;
}

std::string BasketRow::ColourAtX(float x) const {
    for (size_t i = 0; i < order.size(); ++i) {
        const float left = PlaceX(int(i));
        // Ends are included, so an x on a shared edge matches the basket on the left.
        if (x >= left && x <= left + kBasketWidth) return order[i];
    }
    return {};
}

float BasketRow::RowLine() const { return float(kFieldOriginY) + (size == BoardSize::Small ? 460.0f : 500.0f); }

float BasketRow::BasketTop() const { return float(kFieldOriginY) + (size == BoardSize::Small ? 440.0f : 480.0f); }

FieldPoint BasketRow::CollectEffectAt(float x) const {
    const float first = PlaceX(0);
    // A non-finite x counts as place 0, and the floor sends an x left of the row to a negative
    // place, which the clamp turns into 0.
    int place = std::isfinite(x) ? int(std::floor((x - first) / kBasketWidth)) : 0;
    place = Clamp(place, 0, kEffectPlaces - 1);
    return {PlaceX(place) + kBasketWidth / 2, size == BoardSize::Small ? 390.0f : 430.0f};
}

}  // namespace Qorlu
