// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_markers.h"

namespace Qorlu {

// Checks run in order of precedence. A level above the current one is always closed. Pressing the
// current level always gives "point_active_down". Otherwise a boss level is red and any other
// level takes its medal colour. Example: level 3 with current 5, no boss, Silver and Hovered gives
// "point_silver_over".
std::string MarkerImage(const MarkerLook& look) {
    if (look.level > look.currentLevel) return "point_closed";
    std::string base;
    if (look.level == look.currentLevel) {
        // The current level has no boss-coloured pressed picture.
        if (look.state == MarkerState::Pressed) return "point_active_down";
        base = look.boss ? "point_red" : "point_active";
    } else if (look.boss) {
        base = "point_red";
    } else {
        switch (look.medal) {
            case MedalGrade::Gold: base = "point_gold"; break;
            case MedalGrade::Silver: base = "point_silver"; break;
            case MedalGrade::Bronze: base = "point_bronze"; break;
            case MedalGrade::None: base = "point_empty"; break;
        }
    }
    // The state adds a suffix to the base name. A state value outside the enum falls through to
    // the bare base.
    switch (look.state) {
        case MarkerState::Normal: return base;
        case MarkerState::Hovered: return base + "_over";
        case MarkerState::Pressed: return base + "_down";
    }
    return base;
}

// Squared distances are compared, so no square root is needed. The test is strict: a marker at
// (100,100) and the mouse at (109,112) give 81+144 = 225, which is not below 225, so the marker is
// missed. Locked levels are skipped, and where hover circles overlap the earlier marker in the
// vector wins.
int MarkerLevelAt(const std::vector<MapSetting>& markers, int currentLevel, float x, float y) {
    const float limit = kMarkerHoverRadius * kMarkerHoverRadius;
    for (const MapSetting& marker : markers) {
        if (marker.level > currentLevel) continue;
        const float dx = marker.x - x, dy = marker.y - y;
        if (dx * dx + dy * dy < limit) return marker.level;
    }
    return -1;
}

// The search is linear, so with duplicate levels the earliest marker is found. The pointer points
// into the vector and is valid only while that vector is unchanged.
const MapSetting* FindMarker(const std::vector<MapSetting>& markers, int level) {
    for (const MapSetting& marker : markers)
        if (marker.level == level) return &marker;
    return nullptr;
}

// A level with no marker falls back to the first marker. An empty list gives the bare offset (-45,
// -45). A marker at (200, 150) gives (155, 105).
MapPoint ArrowPositionFor(const std::vector<MapSetting>& markers, int level) {
    const MapSetting* marker = FindMarker(markers, level);
    if (!marker && !markers.empty()) marker = &markers.front();
    if (!marker) return {kArrowOffset, kArrowOffset};
    return {marker->x + kArrowOffset, marker->y + kArrowOffset};
}

}  // namespace Qorlu
