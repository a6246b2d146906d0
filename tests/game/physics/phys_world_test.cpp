// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/phys_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

#include "framework/util/random.h"
#include "game/physics/board_geometry.h"

namespace Qorlu {
namespace {

constexpr double kRadius = 12.0;
constexpr double kFriction = 10.0;

PhysBody* AddBall(PhysWorld& world, double x, double y) {
    PhysBody* ball = world.NewBody(7, 504);
    ball->SetPosition({x, y});
    ball->AddCircle(kRadius, {}, 0.0, kFriction);
    return ball;
}

// A static horizontal bar of the given half length, centred on (x, y).
PhysBody* AddBar(PhysWorld& world, double x, double y, double halfLength) {
    PhysBody* bar = world.NewStaticBody();
    bar->SetPosition({x, y});
    bar->AddSegment({-halfLength, 0}, {halfLength, 0}, 0.0, 0.0, kFriction);
    return bar;
}

class Recorder : public PhysicsListener {
public:
    void DrawShape(const BodyRef& shape, Graphics*) override {
        drawn.push_back(shape.body);
        kinds.push_back(shape.shape.Kind());
        if (onDraw) onDraw(shape);
    }
    void OnContact(const ContactInfo& contact) override {
        contacts.push_back(contact);
        if (onContact) onContact(contact);
    }
    void BeforeStep() override { events.push_back('B'); }
    void AfterStep() override {
        events.push_back('A');
        if (onAfterStep) onAfterStep();
    }

    std::vector<ContactInfo> contacts;
    std::vector<PhysBody*> drawn;
    std::vector<ShapeKind> kinds;
    std::string events;
    std::function<void(const ContactInfo&)> onContact;
    std::function<void(const BodyRef&)> onDraw;
    std::function<void()> onAfterStep;
};

// The library moves a body by its velocity before it applies gravity, so
// from rest and without damping n sub-steps of h move a free ball by
// g h^2 n (n - 1) / 2.
double FreeFall(int subSteps, double h) { return kGravity * h * h * subSteps * (subSteps - 1) / 2; }

TEST(PhysWorldStep, FactorScalesTheTimeStep) {
    const double dt = kWorldStepSeconds;
    struct Case {
        double factor;
        int subSteps;
        double fall;  // after two world steps
        const char* calls;
    };
    const Case cases[] = {
        {1.0, 1, FreeFall(2, dt), "BABA"},
        // A speed multiplier of 2 steps the space by 1/30 s.
        {2.0, 1, FreeFall(2, 2 * dt), "BABA"},
        {0.5, 1, FreeFall(2, dt / 2), "BABA"},
        {1.0, 3, FreeFall(6, dt / 3), "BABABABABABA"},
        {0.0, 1, 0.0, "BABA"},
        {-1.0, 2, 0.0, "BABABABA"},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0.0, "BABA"},
        {std::numeric_limits<double>::infinity(), 1, FreeFall(2, kMaxStepFactor * dt), "BABA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        Recorder recorder;
        PhysWorld world(&recorder);
        world.SetSubSteps(c.subSteps);
        EXPECT_EQ(world.SubStepTime(), dt / c.subSteps);
        PhysBody* ball = AddBall(world, 400, 100);
        world.Step(c.factor);
        world.Step(c.factor);
        EXPECT_NEAR(ball->Position().y - 100, c.fall, 1e-9);
        EXPECT_EQ(recorder.events, c.calls);
    }
}

TEST(PhysWorldStep, ImpulseAtTheCentre) {
    PhysWorld world;
    PhysBody* ball = AddBall(world, 400, 100);
    ball->ApplyImpulse({0, -70});  // mass 7: 10 px/s upwards
    world.Step(1.0);
    const double dt = kWorldStepSeconds;
    EXPECT_NEAR(ball->Position().y - 100, -10 * dt, 1e-9);
    EXPECT_NEAR(ball->Angle(), 0.0, 1e-12);
}

// The library's damping is the share of velocity kept per second; values
// outside 0..1 would make the simulation diverge.
TEST(PhysWorldStep, Damping) {
    auto fallAfterOneSecond = [](double damping) {
        PhysWorld world;
        world.SetDamping(damping);
        PhysBody* ball = AddBall(world, 400, 100);
        for (int i = 0; i < 60; ++i) world.Step(1.0);
        return ball->Position().y - 100;
    };
    const double undamped = fallAfterOneSecond(1.0);
    EXPECT_NEAR(undamped, 0.5 * kGravity, 1.0);
    EXPECT_LT(fallAfterOneSecond(0.4), undamped * 0.8);
    EXPECT_EQ(fallAfterOneSecond(std::nan("")), undamped);
    EXPECT_EQ(fallAfterOneSecond(5.0), undamped);
    EXPECT_EQ(fallAfterOneSecond(-1.0), fallAfterOneSecond(0.0));
}

// Values that reach the library from data files must never abort the
// process: non-finite ones are ignored, impossible materials read as 0.
TEST(PhysWorldStep, NonFiniteInputsAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<const char*, std::function<void(PhysBody&)>> cases[] = {
        {"impulse",
         [&](PhysBody& b) {
             b.ApplyImpulse({0, inf});
         }},
        {"impulse offset",
         [&](PhysBody& b) {
             b.ApplyImpulse({0, 1}, {nan, 0});
         }},
        {"position",
         [&](PhysBody& b) {
             b.SetPosition({nan, 5});
         }},
        {"angle", [&](PhysBody& b) { b.SetAngleAndRehash(inf); }},
        {"material", [&](PhysBody& b) { b.AddCircle(5, {}, nan, inf); }},
        {"negative material", [&](PhysBody& b) { b.AddCircle(5, {}, -1, -10); }},
    };
    for (const auto& [name, poke] : cases) {
        SCOPED_TRACE(name);
        PhysWorld world;
        BuildWalls(world, BoardSize::Big, 0.0, kFriction);
        PhysBody* ball = AddBall(world, 400, 400);
        poke(*ball);
        for (int i = 0; i < 120; ++i) world.Step(1.0);
        EXPECT_TRUE(std::isfinite(ball->Position().y));
        EXPECT_TRUE(std::isfinite(ball->Angle()));
    }
}

// A level asking for an absurd speed must neither abort nor stall the
// library's spatial hash on coordinates far off the screen.
TEST(PhysWorldStep, HugeValuesStayWithinTheWorld) {
    PhysWorld world;
    world.ResizeStaticIndex(40, 1000);
    BuildWalls(world, BoardSize::Big, 0.0, kFriction);
    PhysBody* ball = AddBall(world, 400, 400);
    PhysBody* bar = AddBar(world, 1e30, -1e30, 50);
    for (int i = 0; i < 10; ++i) {
        ball->ApplyImpulse({1e30, -1e30});
        bar->SetAngleAndRehash(i);
        world.Step(1e25);
    }
    EXPECT_LE(std::abs(ball->Position().x), 1e6);
    EXPECT_LE(std::abs(ball->Position().y), 1e6);
    EXPECT_LE(std::abs(bar->Position().x), 1e6);
}

using Pair = std::pair<PhysBody*, PhysBody*>;

std::map<Pair, int> PairsOf(const std::vector<ContactInfo>& contacts) {
    std::map<Pair, int> pairs;
    for (const ContactInfo& c : contacts) ++pairs[{c.bodyA.body, c.bodyB.body}];
    return pairs;
}

// Two balls resting side by side on the floor, pressed together: each
// touches the floor and the other, and every pair comes once per step.
TEST(PhysWorldContacts, EachTouchingPairOncePerStep) {
    Recorder recorder;
    PhysWorld world(&recorder);
    world.SetIterations(10);
    PhysBody* floor = AddBar(world, 400, 500, 200);
    PhysBody* left = AddBall(world, 389, 500 - kRadius);
    PhysBody* right = AddBall(world, 411, 500 - kRadius);
    for (int i = 0; i < 30; ++i) world.Step(1.0);

    recorder.contacts.clear();
    world.Step(1.0);
    const std::map<Pair, int> expected = {{{left, floor}, 1}, {{right, floor}, 1}, {{left, right}, 1}};
    EXPECT_EQ(PairsOf(recorder.contacts), expected);
    for (const ContactInfo& c : recorder.contacts) {
        ASSERT_GE(c.pointCount, 1);
        EXPECT_EQ(c.bodyA.shape.Kind(), ShapeKind::Circle);
        if (c.bodyB.body == floor) {
            EXPECT_EQ(c.bodyB.shape.Kind(), ShapeKind::Segment);
            EXPECT_NEAR(c.points[0].y, 500, 0.2);
            EXPECT_NEAR(c.points[0].x, c.bodyA.body->Position().x, 0.2);
        } else {
            EXPECT_NEAR(c.points[0].x, 400, 0.2);
        }
    }
}

// Walls never touch each other, and a ball in free flight touches nothing.
TEST(PhysWorldContacts, StaticShapesDoNotPair) {
    Recorder recorder;
    PhysWorld world(&recorder);
    BuildWalls(world, BoardSize::Big, 0.0, kFriction);
    AddBar(world, kFieldOriginX + 80, kFieldOriginY + 100, 50);  // overlaps the left wall
    AddBall(world, 400, 100);
    for (int i = 0; i < 10; ++i) world.Step(1.0);
    EXPECT_TRUE(recorder.contacts.empty());
}

// A bar caught the ball before it turned; turned and rehashed it lets the
// ball pass. Turning without a rehash leaves the old geometry in place.
TEST(PhysWorldStatic, TurnedBodyCollidesInItsNewOrientation) {
    enum Turn { None, AngleOnly, AngleAndRehash, AngleThenIntegrate, InAfterStep };
    struct Case {
        const char* name;
        Turn turn;
        bool caught;
    };
    const Case cases[] = {
        {"unturned", None, true},
        {"angle without rehash", AngleOnly, true},
        {"angle and rehash", AngleAndRehash, false},
        {"angle then integrate", AngleThenIntegrate, false},
        {"turned after a sub-step", InAfterStep, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        PhysWorld world(&recorder);
        PhysBody* bar = AddBar(world, 400, 300, 50);
        const double quarter = std::numbers::pi / 2;
        switch (c.turn) {
            case None: break;
            case AngleOnly: bar->SetAngle(quarter); break;
            case AngleAndRehash: bar->SetAngleAndRehash(quarter); break;
            case AngleThenIntegrate:
                bar->SetAngle(quarter);
                bar->Integrate();
                break;
            case InAfterStep: recorder.onAfterStep = [&] { bar->SetAngleAndRehash(quarter); }; break;
        }
        PhysBody* ball = AddBall(world, 430, 200);
        for (int i = 0; i < 240; ++i) world.Step(1.0);
        if (c.caught) {
            EXPECT_NEAR(ball->Position().y, 300 - kRadius, 0.5);
        } else {
            EXPECT_GT(ball->Position().y, 400);
        }
    }
}

// A ball resting on a bar falls off once the bar turns under it.
TEST(PhysWorldStatic, TurningUnderARestingBall) {
    PhysWorld world;
    PhysBody* bar = AddBar(world, 400, 300, 50);
    PhysBody* ball = AddBall(world, 430, 300 - kRadius);
    for (int i = 0; i < 60; ++i) world.Step(1.0);
    ASSERT_NEAR(ball->Position().y, 300 - kRadius, 0.5);
    bar->SetAngleAndRehash(std::numbers::pi / 2);
    for (int i = 0; i < 120; ++i) world.Step(1.0);
    EXPECT_GT(ball->Position().y, 400);
}

// The board slows the world down to a stop and speeds it up again (the
// tutorial's brick tip, the key and the hammer), and float arithmetic can
// leave one step a millionth as long as the next. A ball rolling on a bar
// through that keeps rolling at its pace instead of being thrown.
TEST(PhysWorldStep, AVanishingStepDoesNotThrowARollingBall) {
    for (double vanishing : {1e-9, 1e-6, 1e-3, 0.0}) {
        SCOPED_TRACE(vanishing);
        PhysWorld world;
        world.SetDamping(0.4);
        PhysBody* bar = AddBar(world, 400, 300, 60);
        bar->SetAngleAndRehash(std::numbers::pi / 4);
        PhysBody* ball = AddBall(world, 395, 270);
        PhysVec last = ball->Position();
        double fastest = 0;
        auto step = [&](double factor) {
            world.Step(factor);
            const PhysVec now = ball->Position();
            if (factor > 0)
                fastest = std::max(fastest, std::hypot(now.x - last.x, now.y - last.y) / (factor * kWorldStepSeconds));
            last = now;
        };
        for (int i = 0; i < 40; ++i) step(1.0);
        ASSERT_GT(ball->Position().x, 398) << "rolling down the bar";
        for (double factor = 0.8; factor > 0.01; factor -= 0.016) step(factor);
        step(vanishing);
        for (double factor = 0.008; factor <= 0.8; factor += 0.008) step(factor);
        // Gravity alone, damped, never brings a ball near this.
        EXPECT_LT(fastest, 150);
        EXPECT_GT(ball->Position().y, 270);
    }
}

TEST(PhysWorldStatic, MovedAndIntegratedBodyCollidesAtItsNewPlace) {
    PhysWorld world;
    PhysBody* bar = AddBar(world, 100, 300, 50);
    bar->SetPosition({400, 300});
    bar->Integrate();
    PhysBody* ball = AddBall(world, 400, 200);
    for (int i = 0; i < 240; ++i) world.Step(1.0);
    EXPECT_NEAR(ball->Position().y, 300 - kRadius, 0.5);
}

// Three balls in a heap, each touching the other two. Removing both balls of
// the first pair reported leaves only pairs of the survivor afterwards.
TEST(PhysWorldRemoval, RemovingBodiesDuringDispatch) {
    Recorder recorder;
    PhysWorld world(&recorder);
    PhysBody* floor = AddBar(world, 400, 500, 200);
    PhysBody* a = AddBall(world, 388, 500 - kRadius);
    PhysBody* b = AddBall(world, 412, 500 - kRadius);
    PhysBody* c = AddBall(world, 400, 500 - kRadius - 20);
    for (int i = 0; i < 30; ++i) world.Step(1.0);
    ASSERT_EQ(world.BodyCount(), 4);

    std::vector<PhysBody*> removed;
    recorder.contacts.clear();
    recorder.onContact = [&](const ContactInfo& contact) {
        for (PhysBody* gone : removed) {
            EXPECT_NE(contact.bodyA.body, gone);
            EXPECT_NE(contact.bodyB.body, gone);
        }
        if (removed.empty() && contact.bodyB.body != floor) {
            removed = {contact.bodyA.body, contact.bodyB.body};
            world.RemoveBody(contact.bodyA.body);
            world.RemoveBody(contact.bodyB.body);
            world.RemoveBody(contact.bodyB.body);
        }
    };
    world.Step(1.0);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(world.BodyCount(), 2);

    // The survivor falls onto the floor alone.
    PhysBody* survivor = (removed[0] != c && removed[1] != c) ? c : (removed[0] != a && removed[1] != a) ? a : b;
    recorder.onContact = nullptr;
    for (int i = 0; i < 120; ++i) world.Step(1.0);
    recorder.contacts.clear();
    world.Step(1.0);
    const std::map<Pair, int> expected = {{{survivor, floor}, 1}};
    EXPECT_EQ(PairsOf(recorder.contacts), expected);
    EXPECT_NEAR(survivor->Position().y, 500 - kRadius, 0.5);
}

TEST(PhysWorldRemoval, RemovingBodiesWhileVisitingAndBetweenSteps) {
    Recorder recorder;
    PhysWorld world(&recorder);
    PhysBody* walls = BuildWalls(world, BoardSize::Medium, 0.0, kFriction);
    PhysBody* first = AddBall(world, 300, 100);
    PhysBody* second = AddBall(world, 340, 100);
    recorder.onDraw = [&](const BodyRef& shape) {
        if (shape.body == walls) world.RemoveBody(first);
    };
    world.VisitShapes(nullptr);
    // Every wall segment, then only the ball that was not removed.
    ASSERT_EQ(recorder.drawn.size(), 12u);
    EXPECT_EQ(recorder.drawn.back(), second);
    EXPECT_EQ(recorder.kinds.front(), ShapeKind::Segment);
    EXPECT_EQ(recorder.kinds.back(), ShapeKind::Circle);
    EXPECT_EQ(world.BodyCount(), 2);

    recorder.onAfterStep = [&] { world.RemoveBody(second); };
    world.Step(1.0);
    EXPECT_EQ(world.BodyCount(), 1);
    recorder.onAfterStep = nullptr;
    world.RemoveBody(walls);
    EXPECT_EQ(world.BodyCount(), 0);
    world.Step(1.0);
}

TEST(PhysWorldShapes, WorldPositionsFollowTheBody) {
    Recorder recorder;
    PhysWorld world(&recorder);
    PhysBody* bar = world.NewStaticBody();
    bar->SetPosition({200, 100});
    bar->SetAngle(std::numbers::pi / 2);
    ShapeRef segment = bar->AddSegment({-30, 0}, {30, 0}, 0.0, 0.0, 1.0);
    PhysBody* ball = world.NewBody(7, 504);
    ball->SetPosition({50, 60});
    ShapeRef circle = ball->AddCircle(12, {5, 0}, 0.0, 1.0);
    EXPECT_EQ(segment.Kind(), ShapeKind::Segment);
    EXPECT_NEAR(segment.EndA().x, 200, 1e-9);
    EXPECT_NEAR(segment.EndA().y, 70, 1e-9);
    EXPECT_NEAR(segment.EndB().y, 130, 1e-9);
    EXPECT_EQ(circle.Kind(), ShapeKind::Circle);
    EXPECT_EQ(circle.Radius(), 12);
    EXPECT_NEAR(circle.Center().x, 55, 1e-9);
    EXPECT_NEAR(circle.Center().y, 60, 1e-9);
    EXPECT_EQ(ball->Shape(0), circle);
    EXPECT_EQ(bar->ShapeCount(), 1);
}

struct Snapshot {
    std::vector<double> values;
    std::vector<int> contactCounts;
};

// A busy little level: walls, a few turning bars, balls dropped one by one,
// some removed when they meet.
Snapshot RunScenario() {
    SeedRand(1234);
    Recorder recorder;
    PhysWorld world(&recorder);
    world.SetIterations(10);
    world.ResizeStaticIndex(40, 1000);
    world.SetDamping(0.4);
    BuildWalls(world, BoardSize::Big, 0.0, kFriction);
    std::vector<PhysBody*> bars;
    for (int c = 0; c < 5; ++c) {
        PhysBody* bar = AddBar(world, kFieldOriginX + 120 + 80 * c, kFieldOriginY + 200, 25);
        bar->SetAngleAndRehash(c % 2 ? std::numbers::pi / 4 : -std::numbers::pi / 4);
        bars.push_back(bar);
    }
    std::vector<PhysBody*> balls;
    recorder.onContact = [&](const ContactInfo& contact) {
        if (contact.bodyB.body->IsStatic() || Rand(4) != 0) return;
        world.RemoveBody(contact.bodyA.body);
        world.RemoveBody(contact.bodyB.body);
        std::erase(balls, contact.bodyA.body);
        std::erase(balls, contact.bodyB.body);
    };
    Snapshot snapshot;
    for (int tick = 0; tick < 1500; ++tick) {
        if (tick % 25 == 0) balls.push_back(AddBall(world, kFieldOriginX + 120 + 80 * Rand(5), kFieldOriginY + 40));
        if (tick % 90 == 0) {
            PhysBody* bar = bars[Rand(5)];
            bar->SetAngleAndRehash(-bar->Angle());
        }
        recorder.contacts.clear();
        world.Step(1.0);
        snapshot.contactCounts.push_back(int(recorder.contacts.size()));
    }
    for (PhysBody* ball : balls) {
        snapshot.values.push_back(ball->Position().x);
        snapshot.values.push_back(ball->Position().y);
        snapshot.values.push_back(ball->Angle());
    }
    return snapshot;
}

TEST(PhysWorldDeterminism, IdenticalRunsGiveIdenticalBits) {
    Snapshot first = RunScenario();
    Snapshot second = RunScenario();
    ASSERT_FALSE(first.values.empty());
    ASSERT_EQ(first.values.size(), second.values.size());
    EXPECT_EQ(std::memcmp(first.values.data(), second.values.data(), first.values.size() * sizeof(double)), 0);
    EXPECT_EQ(first.contactCounts, second.contactCounts);
}

}  // namespace
}  // namespace Qorlu
