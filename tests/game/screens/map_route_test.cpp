// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_route.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Qorlu {
namespace {

MapSetting Marker(int level, float x, float y) {
    // Only the level and position are set; the route only reads these.
    MapSetting m;
    m.level = level;
    m.x = x;
    m.y = y;
    return m;
}

float Distance(MapPoint a, float x, float y) { return std::hypot(a.x - x, a.y - y); }

TEST(MapRouteTest, EachLegRunsEvenlyFromMarkerToNextMarkerAndKeepsClearOfBoth) {
    // Listed out of order, as a settings file may list them.
    const std::vector<MapSetting> markers = {Marker(2, 200, 100), Marker(1, 100, 100), Marker(3, 200, 300)};
    // The markers are given out of order, yet the dots must come out in level order.
    const std::vector<RouteDot> dots = RouteDots(markers);
    ASSERT_FALSE(dots.empty());
    int toTwo = 0, toThree = 0;
    for (const RouteDot& dot : dots) {
        for (const MapSetting& m : markers)
            EXPECT_GE(Distance(dot.at, m.x, m.y), kRouteMarkerClearance - 0.01f) << "a dot under a marker";
        if (dot.toLevel == 2) {
            ++toTwo;
            EXPECT_FLOAT_EQ(dot.at.y, 100.0f) << "on the straight line between levels 1 and 2";
        } else {
            ++toThree;
            EXPECT_EQ(dot.toLevel, 3);
            EXPECT_FLOAT_EQ(dot.at.x, 200.0f);
        }
    }
    // The leg to level 2 is 100 long, and 66 free pixels leave 17 on each side for the markers.
    EXPECT_EQ(toTwo, 7) << "66 free pixels, a dot every 11";
    EXPECT_EQ(toThree, 16) << "twice the length, about twice the dots";
    EXPECT_EQ(dots.front().toLevel, 2) << "in level order";
    // Evenly spread: neighbours on one leg are equally far apart.
    const float gap = Distance(dots[0].at, dots[1].at.x, dots[1].at.y);
    EXPECT_NEAR(Distance(dots[4].at, dots[5].at.x, dots[5].at.y), gap, 0.01f);
    EXPECT_LE(gap, kRouteDotSpacing + 2.5f);
}

TEST(MapRouteTest, LegsWithoutBothMarkersOrTooShortHaveNoDots) {
    EXPECT_TRUE(RouteDots({}).empty());
    // Levels 1 and 3 are not joined when level 2 has no marker.
    EXPECT_TRUE(RouteDots({Marker(1, 0, 0), Marker(3, 300, 0)}).empty()) << "level 2 has no marker";
    EXPECT_TRUE(RouteDots({Marker(1, 0, 0), Marker(2, 20, 0)}).empty()) << "markers almost touching";
    const std::vector<RouteDot> one = RouteDots({Marker(1, 0, 0), Marker(2, 36, 0)});
    // 36 apart leaves 2 free pixels after the 17 on each side, enough for a single dot placed at
    // the middle, x = 18.
    ASSERT_EQ(one.size(), 1u) << "a short leg gets one dot in its middle";
    EXPECT_FLOAT_EQ(one[0].at.x, 18.0f);
}

}  // namespace
}  // namespace Qorlu
