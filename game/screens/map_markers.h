// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world map's level markers: which picture each one shows, which one
// lies under the mouse, and where the arrow over a level stands.

#include <string>
#include <vector>

#include "game/gamedata/game_settings.h"
#include "game/profiles/medal_marks.h"

namespace Qorlu {

enum class MarkerState { Normal, Hovered, Pressed };

// What decides a marker's picture.
struct MarkerLook {
    int level = 0;
    int currentLevel = 1;
    bool boss = false;
    MedalGrade medal = MedalGrade::None;
    MarkerState state = MarkerState::Normal;
};

inline constexpr const char* kMapParts = "images/mainmenu/worldmap_menuparts/";

// The marker picture's name below kMapParts, e.g. "point_gold_over".
std::string MarkerImage(const MarkerLook& look);

// Markers can be hovered strictly closer than this, in pixels.
inline constexpr float kMarkerHoverRadius = 15.0f;
// The level of the first marker (in file order) open to the player (level
// at most the current one) within the hover radius of (x, y); -1 for none.
int MarkerLevelAt(const std::vector<MapSetting>& markers, int currentLevel, float x, float y);
// The first marker of a level, or null.
const MapSetting* FindMarker(const std::vector<MapSetting>& markers, int level);

// The arrow stands up and left of the marker it points at.
inline constexpr float kArrowOffset = -45.0f;
struct MapPoint {
    float x = 0;
    float y = 0;
    bool operator==(const MapPoint&) const = default;
};
// Over the level's marker; over the first marker when the level has none.
MapPoint ArrowPositionFor(const std::vector<MapSetting>& markers, int level);

}  // namespace Qorlu
