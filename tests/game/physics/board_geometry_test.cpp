// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/board_geometry.h"

#include <gtest/gtest.h>

#include "game/physics/death_line.h"
#include "game/physics/phys_world.h"

namespace Qorlu {
namespace {

constexpr double kBallRadius = 12.0;

struct SizeCase {
    BoardSize size;
    double leftX;  // the straight parts of the walls, relative to the field
    double rightX;
    double topY;  // where the walls start
    double floorY;
};

const SizeCase kSizes[] = {
    {BoardSize::Big, 80, 480, 39, 560},
    {BoardSize::Medium, 120, 440, 39, 560},
    {BoardSize::Small, 120, 440, 79, 520},
};

TEST(BoardGeometry, WallsPerSize) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(int(c.size));
        std::vector<WallSegment> walls = WallSegments(c.size);
        ASSERT_EQ(walls.size(), 11u);
        // Left polyline downwards, right polyline downwards, floor right to left.
        EXPECT_EQ(walls[0].a.x, c.leftX);
        EXPECT_EQ(walls[0].a.y, c.topY);
        EXPECT_EQ(walls[5].a.x, c.rightX);
        EXPECT_EQ(walls[5].a.y, c.topY);
        EXPECT_EQ(walls[10].a.x, c.rightX);
        EXPECT_EQ(walls[10].b.x, c.leftX);
        EXPECT_EQ(walls[10].a.y, c.floorY);
        EXPECT_EQ(walls[10].b.y, c.floorY);
        for (int i = 0; i < 10; ++i) {
            if (i != 4 && i != 9) {
                EXPECT_EQ(walls[i].b.x, walls[i + 1].a.x) << "polyline broken at " << i;
            }
            EXPECT_LT(walls[i].a.y, walls[i].b.y) << "segment " << i << " does not run downwards";
        }
        // The bulge: 19 px outwards between the slanted pieces.
        EXPECT_EQ(walls[2].a.x, c.leftX - 19);
        EXPECT_EQ(walls[7].a.x, c.rightX + 19);
    }
}

// A ball dropped in the middle of the field comes to rest on the floor:
// the small board's floor lies 40 px higher, at screen y 480.
TEST(BoardGeometry, BallLandsOnTheFloorOfEachSize) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(int(c.size));
        PhysWorld world;
        world.SetIterations(10);
        world.ResizeStaticIndex(40, 1000);
        world.SetDamping(0.4);
        PhysBody* walls = BuildWalls(world, c.size, 0.0, 10.0);
        PhysBody* ball = world.NewBody(7, 504);
        double startX = kFieldOriginX + 280;
        ball->SetPosition({startX, kFieldOriginY + 100});
        ball->AddCircle(kBallRadius, {}, 0.0, 10.0);
        for (int i = 0; i < 600; ++i) world.Step(1.0);
        double floorOnScreen = kFieldOriginY + c.floorY;
        EXPECT_NEAR(ball->Position().y, floorOnScreen - kBallRadius, 0.5);
        EXPECT_NEAR(ball->Position().x, startX, 1e-6);
        EXPECT_EQ(walls->Position().x, kFieldOriginX);
    }
    EXPECT_EQ(kFieldOriginY + kSizes[2].floorY, 480.0);
}

// Balls dropped over the slanted pieces roll inwards off them and still end
// up on the floor inside the field.
TEST(BoardGeometry, WallsKeepBallsInside) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(int(c.size));
        PhysWorld world;
        world.SetIterations(10);
        BuildWalls(world, c.size, 0.0, 10.0);
        std::vector<PhysBody*> balls;
        for (double x : {c.leftX - 10, c.rightX + 10}) {
            PhysBody* ball = world.NewBody(7, 504);
            ball->SetPosition({kFieldOriginX + x, kFieldOriginY + c.topY + 80});
            ball->AddCircle(kBallRadius, {}, 0.0, 10.0);
            balls.push_back(ball);
        }
        for (int i = 0; i < 1200; ++i) world.Step(1.0);
        for (PhysBody* ball : balls) {
            EXPECT_GT(ball->Position().x, kFieldOriginX + c.leftX);
            EXPECT_LT(ball->Position().x, kFieldOriginX + c.rightX);
            EXPECT_NEAR(ball->Position().y, kFieldOriginY + c.floorY - kBallRadius, 0.5);
        }
    }
}

TEST(DeathLine, ShallowOnlyWhileALagoonIsBuilt) {
    struct Case {
        bool lagoon;
        double line;
    };
    const Case sequence[] = {{false, 800}, {true, 440}, {false, 800}, {true, 440}, {true, 440}, {false, 800}};
    EXPECT_EQ(DeathLine(), 800.0);
    for (const Case& c : sequence) {
        SetDeathLineForLevel(c.lagoon);
        EXPECT_EQ(DeathLine(), c.line) << c.lagoon;
    }
}

}  // namespace
}  // namespace Qorlu
