// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The route drawn across the world map: a dotted line from each level's
// marker to the next level's, so that a player sees where the journey goes
// before the later islands open. Dots keep clear of the markers; the legs
// already open to the player are drawn bright, the rest faint.

#include <vector>

#include "game/gamedata/game_settings.h"
#include "game/screens/map_markers.h"

namespace Qorlu {

class Graphics;
class Image;

struct RouteDot {
    MapPoint at;
    // The level this leg of the route leads to.
    int toLevel = 0;
};

inline constexpr float kRouteDotSpacing = 11.0f;
// No dot lies closer than this to the centre of the markers a leg joins.
inline constexpr float kRouteMarkerClearance = 17.0f;

// The dots of every leg from level n to level n + 1 that both have a
// marker, in level order; evenly spread along each leg.
std::vector<RouteDot> RouteDots(const std::vector<MapSetting>& markers);

// The dots, each picture centred on its point; the legs that lead beyond
// the current level drawn faint.
void DrawRoute(Graphics& g, const std::vector<RouteDot>& dots, int currentLevel, Image* dot);

}  // namespace Qorlu
