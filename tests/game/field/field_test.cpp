// SPDX-License-Identifier: GPL-3.0-or-later
// A field on its own: built from a level file, stepped, clicked and
// collected from, with no level board, application or screen around it.

#include "game/field/field.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "game/field/field_events.h"
#include "game/levels/level_model.h"
#include "game/particles/particle_manager.h"
#include "tests/game/field/allocation_count.h"
#include "tests/game/field/field_fixture.h"

namespace Qorlu::test {
namespace {

// Big board baskets from the left: red 240, yellow 320, green 400, blue 480.
constexpr float kRedBasketMiddle = 280.0f;
constexpr float kGreenBasketMiddle = 440.0f;
// Just above the row line, so that a ball drops into the row at once.
constexpr float kAboveRow = 440.0f;

TEST(Field, IsBuiltFromTheLevelFile) {
    FieldFixture f("level_93.xml");  // medium board, five red and five blue
    const Field& field = *f.field;
    EXPECT_EQ(field.DropPoints().size(), 4u);
    EXPECT_EQ(field.Tubes().size(), size_t(Tube::kCount));
    EXPECT_GT(field.Grid().Count(), 0);
    ASSERT_EQ(field.Baskets().size(), 4u);
    EXPECT_EQ(field.Baskets().at("red")->Needed(), 5);
    EXPECT_EQ(field.Baskets().at("blue")->Needed(), 5);
    EXPECT_EQ(field.Row().order.size(), 2u);  // the baskets the level needs
    EXPECT_EQ(field.Lives(), Field::kStartLives);
    EXPECT_EQ(field.Score(), 0);
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_FALSE(field.IsLevelComplete());
    EXPECT_FALSE(field.LossUnderway());
}

TEST(Field, DroppedBallsFallAndTouchWhatTheyMeet) {
    FieldFixture f("level_92.xml");
    const FieldPoint drop = f.field->DropPoints()[1];
    f.field->AddBall(drop.x, drop.y, "red");
    const Ball& ball = *f.field->Balls().front();
    for (int i = 0; i < 50; ++i) f.Tick();
    EXPECT_GT(ball.y, drop.y + 20);
    EXPECT_TRUE(f.TickUntil([&] { return f.events.contacts > 0; }, 1000));
}

TEST(Field, AClickTurnsTheBrickUnderIt) {
    FieldFixture f("level_92.xml");
    const Brick& brick = f.field->Grid().At(0);
    const float before = brick.Angle();
    EXPECT_FALSE(f.field->ClickBrick(0, 0));
    ASSERT_TRUE(f.field->ClickBrick(brick.X(), brick.Y()));
    EXPECT_FLOAT_EQ(brick.Target(), -before);
    EXPECT_TRUE(f.TickUntil([&] { return !brick.IsTurning(); }, 500));
    EXPECT_FLOAT_EQ(brick.Angle(), -before);
}

TEST(Field, ABallFallingIntoItsBasketIsCollectedAndScored) {
    FieldFixture f("level_91.xml");  // one red ball wins
    f.field->AddBall(kRedBasketMiddle, kAboveRow, "red");
    ASSERT_TRUE(f.TickUntil([&] { return f.field->IsEmpty(); }, 200));
    EXPECT_EQ(f.field->Collected("red"), 1);
    EXPECT_EQ(f.field->Score(), 100);
    EXPECT_EQ(f.events.collected, 1);
    EXPECT_TRUE(f.field->IsLevelComplete());
    EXPECT_EQ(f.field->Lives(), Field::kStartLives);
    EXPECT_TRUE(f.services.Played(kSoundCollectRight));
}

// The field reports a miss; whether it costs a life is the level's choice.
TEST(Field, AMissIsReportedAndALifeGoesOnlyWhenTheLevelTakesIt) {
    FieldFixture f("level_92.xml");
    f.field->AddBall(kGreenBasketMiddle, kAboveRow, "red");
    ASSERT_TRUE(f.TickUntil([&] { return f.field->IsEmpty(); }, 200));
    ASSERT_EQ(f.events.missedAt.size(), 1u);
    EXPECT_EQ(f.field->Lives(), Field::kStartLives);

    f.events.spareLives = true;
    f.field->LoseLife(f.events.missedAt[0].x, f.events.missedAt[0].y);
    f.Tick();
    EXPECT_EQ(f.field->Lives(), Field::kStartLives);

    f.events.spareLives = false;
    f.field->LoseLife(f.events.missedAt[0].x, f.events.missedAt[0].y);
    f.Tick();
    EXPECT_EQ(f.field->Lives(), Field::kStartLives - 1);
}

TEST(Field, BurstingIceAndFogBallsAreReportedWhereTheyBurst) {
    FieldFixture f("level_92.xml");
    f.field->AddBall(300, 200, "ice")->Kill();
    f.field->AddBall(500, 250, "fog")->Kill();
    f.field->ExplodeKilledBalls();
    EXPECT_TRUE(f.field->IsEmpty());
    ASSERT_EQ(f.events.iceBursts.size(), 1u);
    EXPECT_FLOAT_EQ(f.events.iceBursts[0].x, 300);
    ASSERT_EQ(f.events.fogBursts.size(), 1u);
    EXPECT_FLOAT_EQ(f.events.fogBursts[0].y, 250);
    EXPECT_TRUE(f.field->HasEffectWaves());  // the ice wave
}

TEST(Field, DrawsBallsBasketsAndBricksWhereTheyLie) {
    FieldFixture f("level_93.xml", std::make_unique<PictureServices>());
    f.field->AddBall(300, 300, "red");
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    const FieldDrawContext dc;

    f.field->DrawUnderLedges(&g, dc);
    EXPECT_EQ(PixelAt(screen, 300, 300) >> 24, 0xFFu) << "a ball's picture covers its centre";
    // Medium board: the blue basket first, its top left at (280, 440).
    EXPECT_EQ(PixelAt(screen, 285, 445), 0xFFFFFFFFu) << "the basket layer";

    screen.Clear();
    f.field->DrawOverLedges(&g, dc);
    const Brick& brick = f.field->Grid().At(0);
    EXPECT_NE(PixelAt(screen, int(brick.X()), int(brick.Y())), 0u) << "the brick layer";
}

// A renewed ball (the rewind spell's) is a ball of the field like any
// other: its body is found, so it meets balls, bricks and locks.
TEST(Field, ARenewedBallIsFoundByItsBody) {
    FieldFixture f("level_92.xml");
    Ball* old = f.field->AddBall(300, 300, "red");
    old->isMagnet = true;
    const PhysBody* oldBody = old->Body();
    f.field->RenewBall(0, 320, 100);
    ASSERT_EQ(f.field->Balls().size(), 1u);
    const Ball& fresh = *f.field->Balls().front();
    EXPECT_EQ(fresh.kind, "red");
    EXPECT_TRUE(fresh.isMagnet);
    EXPECT_FLOAT_EQ(fresh.x, 320);
    ASSERT_NE(fresh.Body(), nullptr);
    EXPECT_EQ(f.field->FindBall(fresh.Body()), &fresh);
    if (oldBody != fresh.Body()) {
        EXPECT_EQ(f.field->FindBall(oldBody), nullptr);
    }
}

// The watch for stalled balls runs on every play tick: once its lists
// have room for the balls on the field it asks for no memory, through the
// rest of the balls' stay and the start of their hint.
TEST(Field, WatchingForStallsAllocatesNothingOnceUnderWay) {
    FieldFixture f("level_92.xml");
    for (int i = 0; i < 4; ++i) f.field->AddBall(200 + 60 * float(i), 150, i % 2 ? "red" : "bonus");
    // Unstepped, the balls lie still: each update finds them all at rest.
    for (int i = 0; i < 2; ++i) f.field->UpdateBricks(false, 1.0f);
    const long before = AllocationsSoFar();
    for (int i = 0; i < 300; ++i) f.field->UpdateBricks(false, 1.0f);
    const long requests = AllocationsSoFar() - before;
    EXPECT_EQ(requests, 0);
    ASSERT_EQ(f.field->Stalls().Rests().size(), 4u);
    EXPECT_TRUE(f.field->Stalls().Rests()[0].Hinting()) << "the balls should have rested past the hint";
}

}  // namespace
}  // namespace Qorlu::test
