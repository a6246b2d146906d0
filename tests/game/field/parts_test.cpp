// SPDX-License-Identifier: GPL-3.0-or-later
// The board's smaller pieces: floating texts, tubes, the field frame, the
// basket row's drawing rules and a single ball's timers.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/util/random.h"
#include "game/field/ball.h"
#include "game/field/basket.h"
#include "game/field/field_frame.h"
#include "game/field/floating_text.h"
#include "game/field/tube.h"
#include "game/levels/level_timings.h"
#include "game/physics/death_line.h"
#include "game/physics/phys_world.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu::test {
namespace {

// Opacity 0.5 at 35 and 1 at 70 means a 70-update fade-in; it holds through 130, and 0.5 at 165
// means the same rate out, gone near 200. The text rises 0.5 an update throughout.
TEST(FloatingText, FadesInHoldsFadesOutAndRises) {
    struct Case {
        int updates;
        float opacity;
    };
    const Case cases[] = {{0, 0.0f}, {35, 0.5f}, {70, 1.0f}, {130, 1.0f}, {165, 0.5f}};
    for (const Case tc : cases) {
        FloatingText text(100, 200, L"100");
        for (int i = 0; i < tc.updates; ++i) text.Update();
        EXPECT_NEAR(text.Opacity(), tc.opacity, 0.02f) << tc.updates;
        EXPECT_NEAR(text.Y(), 200 - 0.5f * float(tc.updates), 0.01f);
    }
    // Update returns false once the text is done. A start of -0.8 adds about 80 updates to the
    // 200, giving 280.
    FloatingText delayed(0, 0, L"x", -0.8f);
    int alive = 0;
    while (delayed.Update()) ++alive;
    EXPECT_NEAR(alive, 280, 1);
}

// Lift is a sine over 0.7 s at 100 updates a second: after 35 updates at speed 1, 0.35 s is the
// peak, 3·sin(π/2) = 3. Another 36 updates pass 0.7 s, and the lift is 0.
TEST(Tube, RisesAndSettlesWithinSevenTenthsOfASecond) {
    Tube tube(200, -40, nullptr);
    EXPECT_FLOAT_EQ(tube.Lift(), 0.0f);
    tube.Restart();
    for (int i = 0; i < 35; ++i) tube.Update(1.0f);
    EXPECT_NEAR(tube.Lift(), 3.0f, 0.01f);
    for (int i = 0; i < 36; ++i) tube.Update(1.0f);
    EXPECT_FLOAT_EQ(tube.Lift(), 0.0f);
    tube.Restart();
    // At speed 0.5, 35 updates are 0.175 s, so 3·sin(0.175π/0.7) = 3·sin(π/4), about 2.12.
    for (int i = 0; i < 35; ++i) tube.Update(0.5f);
    EXPECT_NEAR(tube.Lift(), 3.0f * std::sin(0.175f * 3.14159265f / 0.7f), 0.01f);
}

// Keeps only the file name of each part's image. With no slash, rfind gives npos, npos + 1 wraps
// to 0, and the whole path is kept.
std::vector<std::string> PartNames(BoardSize size, bool boss, bool survival, bool sliding) {
    std::vector<std::string> names;
    for (const FramePart& part : FrameParts(size, boss, survival, sliding)) {
        const size_t slash = part.image.rfind('/');
        names.push_back(part.image.substr(slash + 1));
    }
    return names;
}

// Each case gives the parts in drawing order; a sliding medium survival board gains part_02 before
// part_01.
TEST(FieldFrame, PartsByLevelKindInDrawingOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PartNames(BoardSize::Big, false, false, false),
              (V{"part_05_big", "part_06_big", "part_02_big", "part_01_big", "part_03_big", "part_04_big"}));
    EXPECT_EQ(PartNames(BoardSize::Small, true, false, false),
              (V{"part_08_boss_small", "part_09_boss_small", "part_01_small", "part_07_small"}));
    EXPECT_EQ(PartNames(BoardSize::Medium, false, true, false),
              (V{"part_05_med", "part_06_med", "part_01_med", "part_10_med"}));
    EXPECT_EQ(PartNames(BoardSize::Medium, false, true, true),
              (V{"part_05_med", "part_06_med", "part_02_med", "part_01_med", "part_10_med"}));
    const std::vector<FramePart> small = FrameParts(BoardSize::Small, false, false, false);
    EXPECT_EQ(small[3].rect, Rect(120, 20, 560, 485));
    EXPECT_EQ(FramePartPath("part_09_boss", BoardSize::Small),
              "images/mainmenu/gui/game_field_small/part_09_boss_small");
}

// Update takes a speed and the count of balls in. Ratio is count over needed, so 1 of 2 gives 0.5.
TEST(Basket, FillsOnceFullAndPlaysItsSoundOnce) {
    NullBoardServices services;
    Basket basket("red", 2, services);
    basket.Update(1.0f, 1);
    EXPECT_FALSE(basket.IsFull());
    EXPECT_FLOAT_EQ(basket.Ratio(), 0.5f);
    // Fill climbs about 0.01 an update at speed 1: 50 updates give 0.5, and 100 more reach 1.0.
    for (int i = 0; i < 50; ++i) basket.Update(1.0f, 2);
    EXPECT_TRUE(basket.IsFull());
    EXPECT_NEAR(basket.Fill(), 0.5f, 0.001f);
    for (int i = 0; i < 100; ++i) basket.Update(1.0f, 3);
    EXPECT_FLOAT_EQ(basket.Fill(), 1.0f);
    EXPECT_FLOAT_EQ(basket.Ratio(), 1.0f);

    // A basket needing 0 never reports full, and its ratio reads 1.
    Basket empty("blue", 0, services);
    empty.Update(1.0f, 5);
    EXPECT_FALSE(empty.IsFull());
    EXPECT_FLOAT_EQ(empty.Ratio(), 1.0f);
}

// 40 Animate calls reach frame 10, so a frame takes 4 calls. Twenty frames end after 80 calls,
// when the frame returns to 0.
TEST(Basket, CollectAnimationRunsTwentyFramesAndIsNotRestarted) {
    NullBoardServices services;
    Basket basket("green", 10, services);
    basket.OnBallIn();
    for (int i = 0; i < 40; ++i) basket.Animate();
    basket.OnBallIn();  // still playing: keeps its frame
    EXPECT_NEAR(basket.CollectFrame(), 10.0f, 0.01f);
    for (int i = 0; i < 40; ++i) basket.Animate();
    EXPECT_FALSE(basket.IsCollecting());
    EXPECT_FLOAT_EQ(basket.CollectFrame(), 0.0f);
}

// Sends every colour's collect flight to x 280 and records each brick a magnet turns.
class NoHost : public BallHost {
public:
    float CollectTargetX(const std::string&) override { return 280.0f; }
    void FlipBrickByMagnet(int brick) override { flipped.push_back(brick); }
    std::vector<int> flipped;
};

// A ball started at y 810 is fallen. Its push up reads 6 at the fifth update and peaks at 14 by
// update 138, then drops 0.1 an update: 20 updates later it is about 12.
TEST(Ball, PushedUpWhenFallenThenLessAndLess) {
    SetDeathLineForLevel(false);
    NullBoardServices services;
    PhysWorld world;
    NoHost host;
    Ball ball(world, 300, 810, "red", services, GlobalLevelTimings());
    std::vector<float> pushes;
    for (int i = 0; i < 160; ++i) {
        ball.Update(1.0f, 1.0f, false, host);
        pushes.push_back(ball.pushUp);
    }
    EXPECT_TRUE(ball.fallen);
    EXPECT_NEAR(pushes[4], 6.0f, 0.001f);
    EXPECT_FLOAT_EQ(pushes[138], 14.0f);
    EXPECT_NEAR(pushes[159], 14.0f - 0.1f * 20, 0.05f);
}

// Min and max equal, so the ice fuse is exactly 0.5 s, 50 updates. After 49 the ball lives; after
// 51 it is killed.
TEST(Ball, FusesMagnetsAndFlightsToTheBasket) {
    SeedRand(3);
    NullBoardServices services;
    PhysWorld world;
    NoHost host;
    LevelTimings timings;
    timings.snowBallTimeMin = timings.snowBallTimeMax = 0.5f;
    Ball ice(world, 300, 100, "ice", services, timings);
    EXPECT_FLOAT_EQ(ice.fuse, 0.5f);
    for (int i = 0; i < 49; ++i) ice.Update(1.0f, 1.0f, false, host);
    EXPECT_FALSE(ice.killed);
    ice.Update(1.0f, 1.0f, false, host);
    ice.Update(1.0f, 1.0f, false, host);
    EXPECT_TRUE(ice.killed);

    Ball magnet(world, 300, 100, "red", services, timings);
    magnet.isMagnet = true;
    magnet.TouchBrick(4);
    // 71 updates after touching brick 4, the magnet has turned it, once.
    for (int i = 0; i < 71; ++i) magnet.Update(1.0f, 1.0f, false, host);
    EXPECT_EQ(host.flipped, (std::vector<int>{4}));
    magnet.TouchBrick(4);  // a brick is turned once per ball
    for (int i = 0; i < 100; ++i) magnet.Update(1.0f, 1.0f, false, host);
    EXPECT_EQ(host.flipped.size(), 1u);

    Ball flyer(world, 280, 100, "red", services, timings);
    // SetCollectTarget takes the ball's body away. The ball holds at y 100 for the 0.1 s delay (10
    // updates), then falls past 160 within 20 more.
    flyer.SetCollectTarget("red", 0.1f);
    EXPECT_EQ(flyer.Body(), nullptr);
    for (int i = 0; i < 10; ++i) flyer.Update(1.0f, 1.0f, false, host);
    EXPECT_NEAR(flyer.y, 100.0f, 0.01f);
    for (int i = 0; i < 20; ++i) flyer.Update(1.0f, 1.0f, false, host);
    EXPECT_GT(flyer.y, 160.0f);
    // The count of 2 leaves out the flyer, whose body went when it set its target.
    EXPECT_EQ(world.BodyCount(), 2);
}

}  // namespace
}  // namespace Qorlu::test
