// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/board_geometry.h"

#include <array>

#include "game/physics/phys_world.h"

namespace Qorlu {
namespace {

using Polyline = std::array<PhysVec, 6>;

// The left wall; the right one mirrors it about the field's centre.
Polyline LeftWall(BoardSize size) {
    // Small keeps Medium's x but moves the top down 40 and the bottom up 40; Big moves each wall
    // 40 further out.
    switch (size) {
        case BoardSize::Medium: return {{{120, 39}, {120, 79}, {101, 98}, {101, 461}, {120, 479}, {120, 560}}};
        case BoardSize::Small: return {{{120, 79}, {120, 119}, {101, 138}, {101, 421}, {120, 439}, {120, 520}}};
        case BoardSize::Big: break;
    }
    // Big, and any value outside the enum.
    return {{{80, 39}, {80, 79}, {61, 98}, {61, 461}, {80, 479}, {80, 560}}};
}

}  // namespace

std::vector<WallSegment> WallSegments(BoardSize size) {
    constexpr double kMirror = 560.0;
    Polyline left = LeftWall(size);
    Polyline right;
    // Mirroring about 560 maps x 120 to 440, so the Medium field spans 120 to 440 and Big spans 80
    // to 480, both centred on 280.
    for (size_t i = 0; i < left.size(); ++i) right[i] = {kMirror - left[i].x, left[i].y};

    std::vector<WallSegment> segments;
    for (const Polyline* wall : {&left, &right}) {
        // Six points give five segments per wall.
        for (size_t i = 0; i + 1 < wall->size(); ++i) segments.push_back({(*wall)[i], (*wall)[i + 1]});
    }
    // The floor joins the bottoms of the two walls, for eleven segments in all.
    segments.push_back({right.back(), left.back()});
    return segments;
}

PhysBody* BuildWalls(PhysWorld& world, BoardSize size, double elasticity, double friction) {
    PhysBody* walls = world.NewStaticBody();
    // The body is placed first so that its segments enter the static index at the origin.
    walls->SetPosition({kFieldOriginX, kFieldOriginY});
    for (const WallSegment& segment : WallSegments(size)) {
        walls->AddSegment(segment.a, segment.b, 0.0, elasticity, friction);
    }
    return walls;
}

}  // namespace Qorlu
