// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/slot_layout.h"

namespace Qorlu {

namespace {

// The ledges' heights down each wall: where a ledge starts and ends, and
// where its flash and icon stand.
struct SlotHeights {
    double from, to;
    float flash, icon;
};

constexpr SlotHeights kLargeHeights[] = {
    {143, 181, 141, 163}, {224, 259, 221, 243}, {305, 339, 301, 323}, {385, 419, 380, 402}};
constexpr SlotHeights kSmallHeights[] = {{183, 221, 181, 203}, {264, 299, 261, 283}, {345, 379, 341, 363}};

// The x values of one wall: the ledge runs from the wall inwards.
struct WallColumns {
    double ledgeFrom, ledgeTo;
    float flash, icon;
};

void AddWall(std::vector<SlotPlace>& places, const SlotHeights* heights, int count, const WallColumns& wall,
             bool rightWall) {
    for (int i = 0; i < count; ++i) {
        SlotPlace place;
        place.index = int(places.size()) + 1;
        place.ledgeFrom = {wall.ledgeFrom, heights[i].from};
        place.ledgeTo = {wall.ledgeTo, heights[i].to};
        place.flash = {wall.flash, heights[i].flash};
        place.icon = {wall.icon, heights[i].icon};
        place.rightWall = rightWall;
        places.push_back(place);
    }
}

}  // namespace

std::vector<SlotPlace> SlotPlaces(BoardSize size) {
    std::vector<SlotPlace> places;
    switch (size) {
        case BoardSize::Big:
            AddWall(places, kLargeHeights, 4, {60, 98, 56, 24}, false);
            AddWall(places, kLargeHeights, 4, {499, 461, 457, 497}, true);
            break;
        case BoardSize::Medium:
            AddWall(places, kLargeHeights, 4, {100, 138, 96, 64}, false);
            AddWall(places, kLargeHeights, 4, {459, 421, 417, 457}, true);
            break;
        case BoardSize::Small:
            AddWall(places, kSmallHeights, 3, {100, 138, 96, 64}, false);
            AddWall(places, kSmallHeights, 3, {459, 421, 417, 457}, true);
            break;
    }
    return places;
}

}  // namespace Qorlu
