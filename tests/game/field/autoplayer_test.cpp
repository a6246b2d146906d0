// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player on hand-made views of a medium board: the ways it
// finds through the brick grid, and the clicks it makes from a view.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/autoplayer.h"
#include "tools/sim/ball_paths.h"

namespace {

using namespace Qorlu;

// The medium board's grid on the screen: even rows of four bricks from
// (280, 80), odd rows of three from (320, 120), 80 px apart.
std::vector<BrickSeen> MediumGrid(const std::function<int(float x, float y)>& slope) {
    std::vector<BrickSeen> bricks;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) bricks.push_back({280.0f + 80 * c, 80.0f + 80 * r, 1, false, false, false});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) bricks.push_back({320.0f + 80 * c, 120.0f + 80 * r, 1, false, false, false});
    for (BrickSeen& b : bricks) b.slope = slope(b.x, b.y);
    return bricks;
}

int AllLeft(float, float) { return -1; }
int AllRight(float, float) { return 1; }

BrickSeen* BrickAt(std::vector<BrickSeen>& bricks, float x, float y) {
    for (BrickSeen& b : bricks)
        if (b.x == x && b.y == y) return &b;
    return nullptr;
}

// Blue, green and red baskets side by side under the grid.
FieldView MediumView(std::vector<BrickSeen> bricks) {
    FieldView view;
    view.mode = FieldView::Mode::Play;
    view.basketOrder = {"blue", "green", "red"};
    view.basketLeft = {280, 360, 440};
    view.bricks = std::move(bricks);
    return view;
}

PathGoal IntoBasket(const FieldView& view, const std::string& colour) {
    return [&view, colour](const BallPath& path) {
        if (path.end != BallPath::End::Row) return -1;
        for (size_t i = 0; i < view.basketOrder.size(); ++i)
            if (view.basketOrder[i] == colour && path.endX > view.basketLeft[i] &&
                path.endX < view.basketLeft[i] + view.basketWidth)
                return 0;
        return -1;
    };
}

TEST(BallPathsTest, FollowsTheBricksUntilTheRowOrTheWall) {
    struct Case {
        int (*slope)(float, float);
        float startX;
        BallPath::End end;
        float endX;
        size_t steps;
    } cases[] = {
        // Rightwards the ball runs out of odd-row bricks on the right.
        {AllRight, 360, BallPath::End::Wall, 560, 5},
        {AllLeft, 360, BallPath::End::Wall, 240, 3},
        {AllLeft, 520, BallPath::End::Wall, 240, 7},
        // Alternating rows zigzag down the middle to the basket row.
        {[](float, float y) { return int(y) % 80 == 0 ? 1 : -1; }, 360, BallPath::End::Row, 400, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        const std::vector<BrickSeen> bricks = MediumGrid(c.slope);
        const BrickLattice lattice(bricks);
        const BallPath path = NaturalPath(lattice, bricks, {"red", c.startX, 40, false}, 1.0f);
        EXPECT_EQ(path.end, c.end);
        EXPECT_FLOAT_EQ(path.endX, c.endX);
        EXPECT_EQ(path.steps.size(), c.steps);
    }
}

TEST(BallPathsTest, FindsTheWayWithFewestTurns) {
    // Nine rows from x = 360: the red lane at 480 needs three more rights
    // than lefts, six rights and three lefts in all.
    struct Case {
        int (*slope)(float, float);
        const char* colour;
        float endX;
        int turns;
    } cases[] = {
        {AllLeft, "red", 480, 6},
        {AllRight, "red", 480, 3},
        {AllLeft, "blue", 320, 4},
        {AllRight, "blue", 320, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        FieldView view = MediumView(MediumGrid(c.slope));
        const BrickLattice lattice(view.bricks);
        PathRules rules;
        rules.uses.resize(view.bricks.size());
        const auto path = BestPath(lattice, view.bricks, {c.colour, 360, 40, false}, rules, IntoBasket(view, c.colour));
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->end, BallPath::End::Row);
        EXPECT_FLOAT_EQ(path->endX, c.endX);
        EXPECT_EQ(path->turns, c.turns);
    }
}

TEST(BallPathsTest, KeepsOffLocksIceAndOtherBalls) {
    // Alternating rows lead straight down to the green lane at 400.
    auto zigzag = [](float, float y) { return int(y) % 80 == 0 ? 1 : -1; };
    struct Case {
        const char* what;
        std::function<void(std::vector<BrickSeen>&, PathRules&)> setUp;
        bool mayUse400at200;
    } cases[] = {
        {"free", [](std::vector<BrickSeen>&, PathRules&) {}, true},
        {"locked", [](std::vector<BrickSeen>& b, PathRules&) { BrickAt(b, 400, 200)->locked = true; }, false},
        {"another ball there at the same time",
         [](std::vector<BrickSeen>& b, PathRules& rules) {
             rules.uses[size_t(BrickAt(b, 400, 200) - b.data())].push_back({-1, 3.5f});
         },
         false},
        {"another ball there long before, leaving the same way",
         [](std::vector<BrickSeen>& b, PathRules& rules) {
             rules.uses[size_t(BrickAt(b, 400, 200) - b.data())].push_back({-1, 0.2f});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldView view = MediumView(MediumGrid(zigzag));
        PathRules rules;
        rules.rowSeconds = 1.0f;
        rules.uses.resize(view.bricks.size());
        c.setUp(view.bricks, rules);
        const BrickLattice lattice(view.bricks);
        const auto path = BestPath(lattice, view.bricks, {"green", 360, 40, false}, rules, IntoBasket(view, "green"));
        ASSERT_TRUE(path.has_value());
        EXPECT_FLOAT_EQ(path->endX, 400);
        bool used = false;
        for (const PathStep& step : path->steps)
            used |= view.bricks[size_t(step.brick)].x == 400 && view.bricks[size_t(step.brick)].y == 200;
        EXPECT_EQ(used, c.mayUse400at200);
    }
}

TEST(BallPathsTest, AnIcedBrickIsNeverTurnedAndAKeyLooksForALock) {
    FieldView view = MediumView(MediumGrid(AllLeft));
    // The only brick under the ball leans away from the red side and is iced.
    BrickAt(view.bricks, 360, 80)->iced = true;
    const BrickLattice lattice(view.bricks);
    PathRules rules;
    rules.uses.resize(view.bricks.size());
    // High enough above it that a click would still be in time.
    const auto path = BestPath(lattice, view.bricks, {"red", 360, -60, false}, rules, IntoBasket(view, "red"));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->steps.front().side, -1);

    BrickAt(view.bricks, 440, 240)->locked = true;
    const auto toLock = BestPath(lattice, view.bricks, {"key", 360, -60, false}, rules,
                                 [](const BallPath& p) { return p.end == BallPath::End::Lock ? 0 : -1; });
    ASSERT_TRUE(toLock.has_value());
    EXPECT_EQ(toLock->lockBrick, int(BrickAt(view.bricks, 440, 240) - view.bricks.data()));
}

// Lets the player click for two seconds (the ball of the view does not
// move, and would count as stuck after that), turning each clicked brick in
// the view; returns the clicks.
std::vector<AutoplayClick> PlayOut(Autoplayer& player, FieldView& view) {
    std::vector<AutoplayClick> clicks;
    for (int look = 0; look < 22; ++look) {
        view.timeMs += 100;
        const auto click = player.Decide(view);
        if (!click) continue;
        clicks.push_back(*click);
        BrickSeen* brick = BrickAt(view.bricks, float(click->x), float(click->y));
        if (!brick) break;
        brick->slope = -brick->slope;
    }
    return clicks;
}

TEST(AutoplayerTest, ItsClicksSendTheBallToItsBasket) {
    struct Case {
        int (*slope)(float, float);
        const char* colour;
        float startX;
    } cases[] = {
        {AllLeft, "red", 360},
        {AllRight, "blue", 440},
        {AllLeft, "green", 440},
        {AllRight, "red", 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " from " + std::to_string(int(c.startX)));
        Autoplayer player;
        // A ball just dropped, still above the grid: every brick is in time.
        FieldView view = MediumView(MediumGrid(c.slope));
        view.balls.push_back({c.colour, c.startX, -60, false});
        const std::vector<AutoplayClick> clicks = PlayOut(player, view);
        EXPECT_FALSE(clicks.empty());
        const BrickLattice lattice(view.bricks);
        const BallPath path = NaturalPath(lattice, view.bricks, view.balls.front(), 1.0f);
        EXPECT_EQ(path.end, BallPath::End::Row);
        EXPECT_EQ(IntoBasket(view, c.colour)(path), 0) << "ends at " << path.endX;
    }
}

TEST(AutoplayerTest, ClicksNoFasterThanAHand) {
    Autoplayer player;
    FieldView view = MediumView(MediumGrid(AllLeft));
    view.balls.push_back({"red", 360, -60, false});
    view.timeMs = 1000;
    ASSERT_TRUE(player.Decide(view).has_value());
    for (long t : {1100L, 1200L, 1299L}) {
        view.timeMs = t;
        EXPECT_FALSE(player.Decide(view).has_value()) << t;
    }
    view.timeMs = 1000 + AutoplaySkill::Expert().clickGapMs;
    EXPECT_TRUE(player.Decide(view).has_value());
}

TEST(AutoplayerTest, WaitsWhilePlayIsNotRunning) {
    Autoplayer player;
    FieldView view = MediumView(MediumGrid(AllLeft));
    view.balls.push_back({"red", 360, -60, false});
    view.mode = FieldView::Mode::Waiting;
    for (long t = 0; t < 3000; t += 100) {
        view.timeMs = t;
        EXPECT_FALSE(player.Decide(view).has_value()) << t;
    }
}

TEST(AutoplayerTest, TipsOutABallThatStopsMoving) {
    // A turn is given time to tip the ball out; ice is clicked at the
    // player's pace until it breaks.
    struct Case {
        bool iced;
        long secondClickAfterMs;
    } cases[] = {{false, Autoplayer::kStuckMs}, {true, AutoplaySkill::Expert().clickGapMs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iced ? "iced" : "free");
        Autoplayer player;
        // A coin wedged beside the outer brick, on a path the player is
        // otherwise content with.
        FieldView view = MediumView(MediumGrid(AllLeft));
        BrickAt(view.bricks, 520, 160)->iced = c.iced;
        view.balls.push_back({"bonus", 529, 184, false});
        std::vector<long> clickTimes;
        for (view.timeMs = 0; view.timeMs <= 8000 && clickTimes.size() < 2; view.timeMs += 100) {
            const auto click = player.Decide(view);
            if (!click) continue;
            EXPECT_EQ(click->x, 520);
            EXPECT_EQ(click->y, 160);
            clickTimes.push_back(view.timeMs);
        }
        ASSERT_EQ(clickTimes.size(), 2u);
        EXPECT_GE(clickTimes[0], Autoplayer::kStuckMs);
        EXPECT_GE(clickTimes[1] - clickTimes[0], c.secondClickAfterMs);
        EXPECT_LT(clickTimes[1] - clickTimes[0], c.secondClickAfterMs + 200);
    }
}

TEST(AutoplayerTest, CastsSpellsWhereTheyPay) {
    struct Case {
        const char* spell;
        FieldView::Mode mode;
        std::vector<BallSeen> balls;
        bool lock;
        bool cast;
    } cases[] = {
        {"collect_red", FieldView::Mode::Play, {{"red", 300, 300, false}, {"red", 420, 200, false}}, false, true},
        {"collect_red", FieldView::Mode::Play, {{"red", 360, -60, false}}, false, false},
        {"collect_blue", FieldView::Mode::Play, {{"red", 300, 300, false}, {"red", 420, 200, false}}, false, false},
        {"key", FieldView::Mode::Play, {}, true, true},
        {"key", FieldView::Mode::Play, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Autoplayer player;
        FieldView view = MediumView(MediumGrid(AllRight));
        view.mode = c.mode;
        view.balls = c.balls;
        if (c.lock) BrickAt(view.bricks, 440, 240)->locked = true;
        view.panel.push_back({c.spell, 275, 568});
        const auto click = player.Decide(view);
        const bool onButton = click && click->x == 275 && click->y == 568;
        EXPECT_EQ(onButton, c.cast);
    }
}

TEST(AutoplayerTest, AimsACastKeyAtTheLock) {
    Autoplayer player;
    FieldView view = MediumView(MediumGrid(AllRight));
    view.mode = FieldView::Mode::KeyAim;
    BrickAt(view.bricks, 440, 240)->locked = true;
    const auto click = player.Decide(view);
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->x, 440);
    EXPECT_EQ(click->y, 240);
}

}  // namespace
