// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_route.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Qorlu {

namespace {
// The faint legs ahead of the player.
constexpr int kAheadAlpha = 110;

// Dots spread evenly over the stretch left after kRouteMarkerClearance is taken off each end. From
// (0,0) to (100,0): length 100, free 66, count 7, step 11, so the dots fall at x = 17, 28, …, 83.
// A free stretch shorter than one spacing gets a single dot at the midpoint. Markers closer than
// 34 get no dots at all, which also covers a zero length before any division.
void AddLeg(std::vector<RouteDot>& dots, const MapSetting& from, const MapSetting& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float free = length - 2 * kRouteMarkerClearance;
    if (free < 0) return;
    const int count = int(free / kRouteDotSpacing) + 1;
    const float step = count > 1 ? free / float(count - 1) : 0.0f;
    const float first = count > 1 ? kRouteMarkerClearance : length / 2;
    for (int i = 0; i < count; ++i) {
        const float along = (first + step * float(i)) / length;
        // Each dot carries the level its leg leads to, which is what DrawRoute compares against
        // the current level.
        dots.push_back({{from.x + dx * along, from.y + dy * along}, to.level});
    }
}
}  // namespace

// The walk covers each consecutive level pair from the lowest to the highest marker level. A level
// with no marker drops both legs that touch it. Duplicate levels use the first marker, as
// FindMarker finds it.
std::vector<RouteDot> RouteDots(const std::vector<MapSetting>& markers) {
    std::vector<RouteDot> dots;
    if (markers.empty()) return dots;
    const auto [lowest, highest] = std::minmax_element(
        markers.begin(), markers.end(), [](const MapSetting& a, const MapSetting& b) { return a.level < b.level; });
    for (int level = lowest->level; level < highest->level; ++level) {
        const MapSetting* from = FindMarker(markers, level);
        const MapSetting* to = FindMarker(markers, level + 1);
        if (from && to) AddLeg(dots, *from, *to);
    }
    return dots;
}

// A null dot image draws nothing. Dots of legs leading to the current level or below are opaque;
// the rest use kAheadAlpha. The push and pop keep the colourising and the colour from leaking into
// later drawing.
void DrawRoute(Graphics& g, const std::vector<RouteDot>& dots, int currentLevel, Image* dot) {
    if (!dot) return;
    const int halfW = dot->GetWidth() / 2, halfH = dot->GetHeight() / 2;
    g.PushState();
    g.SetColorizeImages(true);
    for (const RouteDot& d : dots) {
        g.SetColor(Color(255, 255, 255, d.toLevel <= currentLevel ? 255 : kAheadAlpha));
        g.DrawImage(dot, int(std::lround(d.at.x)) - halfW, int(std::lround(d.at.y)) - halfH);
    }
    g.PopState();
}

}  // namespace Qorlu
