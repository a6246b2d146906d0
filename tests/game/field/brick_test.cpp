// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/brick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "game/field/brick_grid.h"
#include "game/field/brick_layout.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_timings.h"
#include "game/particles/effect_wave.h"
#include "game/particles/particle_manager.h"
#include "game/physics/phys_world.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// The rest angle of every brick in magnitude: bars lie on one of the two 45-degree diagonals.
constexpr float kQuarter = std::numbers::pi_v<float> / 4;

// These services count sounds by id and report a mouse position the test sets. They return
// pictures and frame lists from maps the test fills, giving null or an empty list for any unmapped
// path.
class RecordingServices : public NullBoardServices {
public:
    void PlaySound(int id) override { sounds.push_back(id); }
    int MouseX() override { return mouseX; }
    int MouseY() override { return mouseY; }
    Image* GetImage(const std::string& path) override {
        auto found = pictures.find(path);
        return found == pictures.end() ? nullptr : found->second;
    }
    FrameList GetFrames(const std::string& pattern, int, int) override {
        auto found = frames.find(pattern);
        return found == frames.end() ? FrameList() : found->second;
    }

    // Played counts how many times one id was played. PlayedIn counts the ids that fall in the
    // inclusive range first..last.
    int Played(int id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }
    int PlayedIn(int first, int last) const {
        return int(std::count_if(sounds.begin(), sounds.end(), [&](int s) { return s >= first && s <= last; }));
    }

    std::vector<int> sounds;
    int mouseX = -1, mouseY = -1;
    std::map<std::string, Image*> pictures;
    std::map<std::string, FrameList> frames;
};

// Makes a w by h image in which every pixel has the one ARGB value. The size is computed in size_t
// before the buffer is filled.
std::unique_ptr<MemoryImage> Solid(int w, int h, uint32_t argb) {
    auto image = std::make_unique<MemoryImage>();
    std::vector<uint32_t> bits(size_t(w) * h, argb);
    image->SetBits(bits.data(), w, h);
    return image;
}

// Records the brick index of each host callback in arrival order and counts the effect waves.
class RecordingHost : public BrickHost {
public:
    void OnIceClicked(int brick) override { iceClicks.push_back(brick); }
    void OnIceBroken(int brick) override { broken.push_back(brick); }
    void OnLockOpenSettled(int brick) override { settled.push_back(brick); }
    void AddEffectWave(const EffectWave&) override { ++waves; }

    std::vector<int> iceClicks, broken, settled;
    int waves = 0;
};

// Applies the bricks' turns after every sub-step, as the board does, and
// remembers which bodies a ball touched.
class GridListener : public PhysicsListener {
public:
    void DrawShape(const BodyRef&, Graphics*) override {}
    // Bar bodies take their bricks' angles only here, after a physics sub-step. Tests that only
    // call Tick therefore see the brick turn while its bar stays put until ApplyPending or Step
    // runs.
    void AfterStep() override {
        if (grid) grid->ApplyPending();
    }
    // Both bodies of every contact are kept, so a test can ask whether a bar or a lock was touched
    // at all.
    void OnContact(const ContactInfo& c) override {
        touched.insert(c.bodyA.body);
        touched.insert(c.bodyB.body);
    }
    BrickGrid* grid = nullptr;
    std::set<const PhysBody*> touched;
};

class BrickTest : public ::testing::Test {
protected:
    // Seeding with 7 before building fixes which diagonal each brick starts on, so angle-dependent
    // expectations repeat from run to run.
    void Build(BoardSize size = BoardSize::Big, int bottomRowsLeftOut = 0) {
        SeedRand(7);
        grid =
            std::make_unique<BrickGrid>(world, services, host, particles, size, bottomRowsLeftOut, settings, timings);
        listener.grid = grid.get();
    }
    // Tick runs only the grid's update; the world is not stepped, so no ball moves and no bar
    // turns.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) grid->Update();
    }
    // Updates until the condition holds; the number of updates it took, or
    // -1 when it did not within the limit.
    int TicksUntil(const std::function<bool()>& done, int limit = 5000) {
        // Counting starts at 1 and the condition is checked after each update. The result is
        // therefore the number of updates run, and it is at least 1 even when the condition
        // already held.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (done()) return i;
        }
        return -1;
    }
    // Step runs a grid update and then a full world step, the order the board keeps.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            grid->Update();
            world.Step(1.0);
        }
    }
    PhysBody* DropBall(float x, float y) {
        // The ball is a circle of radius 12 that uses the settings' elasticity and friction, like
        // a game ball.
        PhysBody* ball = world.NewBody(7, 504);
        ball->SetPosition({x, y});
        ball->AddCircle(12, {}, settings.elasticity, settings.friction);
        return ball;
    }
    // The caller must name a column and row code that exist in the built layout.
    Brick& At(int column, int rowCode) { return *grid->Find(column, rowCode); }

    // The listener is declared before the world because the world is built with its address, and
    // members are initialised in declaration order.
    GridListener listener;
    PhysWorld world{&listener};
    RecordingServices services;
    RecordingHost host;
    ParticleManager particles;
    GameSettings settings;
    LevelTimings timings;
    std::unique_ptr<BrickGrid> grid;
};

// ---------------------------------------------------------------------------
// Layout

TEST(BrickLayoutTest, RowsPerBoardSize) {
    // Slots come in two runs: every even row first, then every odd row. Big has rows 0 to 8, with
    // 5 even rows of 5 slots and 4 odd rows of 4. Slots are 80 px apart, and odd rows are shifted
    // 40 px right. Rows sit at y = 80 + 40 × rowCode, or 120 + 40 × rowCode on the small board.
    // Leaving out rows drops the bottom ones by row code: on Medium, 3 drops rows 8, 7 and 6,
    // giving 3 × 4 + 3 × 3 slots.
    struct Case {
        BoardSize size;
        int rowsLeftOut;
        int evenCount, oddCount;
        BrickSlot first, firstOdd, last;
        int lastEvenRowCode;
    };
    const Case cases[] = {
        {BoardSize::Big, 0, 25, 16, {0, 0, 240, 80}, {0, 1, 280, 120}, {3, 7, 520, 360}, 8},
        {BoardSize::Medium, 0, 20, 12, {0, 0, 280, 80}, {0, 1, 320, 120}, {2, 7, 480, 360}, 8},
        {BoardSize::Small, 0, 16, 9, {0, 0, 280, 120}, {0, 1, 320, 160}, {2, 5, 480, 320}, 6},
        // The last level's look: the last row of each kind left out.
        {BoardSize::Big, 2, 20, 12, {0, 0, 240, 80}, {0, 1, 280, 120}, {3, 5, 520, 280}, 6},
        // One row: the bottom one, an even row.
        {BoardSize::Big, 1, 20, 16, {0, 0, 240, 80}, {0, 1, 280, 120}, {3, 7, 520, 360}, 6},
        {BoardSize::Medium, 3, 12, 9, {0, 0, 280, 80}, {0, 1, 320, 120}, {2, 5, 480, 280}, 4},
        {BoardSize::Small, 4, 8, 3, {0, 0, 280, 120}, {0, 1, 320, 160}, {2, 1, 480, 160}, 2},
        // Counts the board cannot lay out are held to its rows.
        {BoardSize::Small, -3, 16, 9, {0, 0, 280, 120}, {0, 1, 320, 160}, {2, 5, 480, 320}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("size ") + std::to_string(int(c.size)) + " rows left out " +
                     std::to_string(c.rowsLeftOut));
        const std::vector<BrickSlot> slots = BrickLayout(c.size, c.rowsLeftOut);
        ASSERT_EQ(int(slots.size()), c.evenCount + c.oddCount);
        auto same = [](const BrickSlot& a, const BrickSlot& b) {
            return a.column == b.column && a.rowCode == b.rowCode && a.x == b.x && a.y == b.y;
        };
        EXPECT_TRUE(same(slots.front(), c.first));
        EXPECT_TRUE(same(slots[c.evenCount], c.firstOdd));
        EXPECT_TRUE(same(slots.back(), c.last));
        EXPECT_EQ(slots[c.evenCount - 1].rowCode, c.lastEvenRowCode);
        // Every slot before evenCount has an even row code, and every slot from it on has an odd
        // one.
        for (int i = 0; i < int(slots.size()); ++i) EXPECT_EQ(slots[i].rowCode % 2, i < c.evenCount ? 0 : 1);
    }
}

// Each brick i stands on slot i, and its bar body sits at the slot and carries the brick's angle.
// FindByBody finds a bar only when asked for bars (false), never when asked for locks (true).
TEST_F(BrickTest, BricksStandOnTheirSlotsWithTheirBars) {
    Build(BoardSize::Medium);
    const std::vector<BrickSlot> slots = BrickLayout(BoardSize::Medium);
    ASSERT_EQ(grid->Count(), int(slots.size()));
    std::set<float> angles;
    for (int i = 0; i < grid->Count(); ++i) {
        const Brick& b = grid->At(i);
        EXPECT_EQ(b.Index(), i);
        EXPECT_EQ(b.X(), slots[i].x);
        EXPECT_EQ(b.Y(), slots[i].y);
        EXPECT_EQ(b.Bar()->Position().x, slots[i].x);
        EXPECT_EQ(b.Bar()->Position().y, slots[i].y);
        EXPECT_FLOAT_EQ(float(b.Bar()->Angle()), b.Angle());
        EXPECT_EQ(std::fabs(b.Angle()), kQuarter);
        angles.insert(b.Angle());
        EXPECT_EQ(grid->FindByBody(b.Bar(), false), i);
        EXPECT_EQ(grid->FindByBody(b.Bar(), true), -1);
    }
    EXPECT_EQ(angles.size(), 2u) << "bricks start on both diagonals at random";
    // Another owner's body that happens to carry a brick's index is no bar.
    PhysBody* ledge = world.NewStaticBody();
    for (int index : {-1, 0, grid->Count() - 1, grid->Count()}) {
        ledge->SetOwnerIndex(index);
        EXPECT_EQ(grid->FindByBody(ledge, false), -1) << index;
        EXPECT_EQ(grid->FindByBody(ledge, true), -1) << index;
    }
    // Brick 0 on Medium sits at (280, 80), about 7 px from the first point. The second point is 20
    // px from the nearest brick, beyond the radius of 10.
    EXPECT_EQ(grid->FindBrickNear(285, 85, 10), 0);
    EXPECT_EQ(grid->FindBrickNear(300, 80, 10), -1);
}

// ---------------------------------------------------------------------------
// Clicks and turning

TEST_F(BrickTest, ClickTurnsAtTheSettingsSpeed) {
    struct Case {
        float rotSpeed;
        int ticks;  // pi/2 at rotSpeed radians per second, 100 updates a second
    };
    // A turn of pi/2 at 1 rad/s takes 1.571 s, which rounds up to 158 updates. At 2 rad/s it takes
    // 79 updates, and at 0.5 rad/s it takes 315.
    for (const Case c : {Case{1.0f, 158}, Case{2.0f, 79}, Case{0.5f, 315}}) {
        SCOPED_TRACE(c.rotSpeed);
        // The speed is set before Build, and each case builds a fresh grid so it turns at its own
        // speed.
        settings.brickRotSpeed = c.rotSpeed;
        Build();
        Brick& b = grid->At(0);
        const float start = b.Angle();
        services.sounds.clear();
        ASSERT_TRUE(grid->Click(b.X(), b.Y()));
        EXPECT_EQ(b.Target(), -start);
        EXPECT_EQ(services.Played(kSoundSwitch), 1);
        Tick(50);
        // After 50 updates the brick has moved 0.5 × rotSpeed toward zero. For example, starting
        // at +pi/4 with 1 rad/s it is at 0.785 - 0.5 = 0.285.
        EXPECT_NEAR(b.Angle(), start - std::copysign(0.5f * c.rotSpeed, start), 1e-4);
        const int more = TicksUntil([&] { return !b.IsTurning(); });
        EXPECT_NEAR(50 + more, c.ticks, 1);
        EXPECT_EQ(b.Angle(), -start);
        grid.reset();
    }
}

// A click in mid-turn sends the target back to the start angle and plays the switch sound again,
// but adds no particle system. After 40 updates forward the way back also takes about 40.
TEST_F(BrickTest, SecondClickDuringTheTurnReversesWithoutAParticle) {
    Build();
    Brick& b = grid->At(3);
    const float start = b.Angle();
    ASSERT_TRUE(grid->Click(b.X(), b.Y()));
    EXPECT_EQ(particles.Count(), 1) << "brick_switch";
    Tick(40);
    ASSERT_TRUE(grid->Click(b.X() + 5, b.Y() - 5));
    EXPECT_EQ(b.Target(), start);
    EXPECT_EQ(particles.Count(), 1);
    EXPECT_EQ(services.Played(kSoundSwitch), 2);
    EXPECT_NEAR(TicksUntil([&] { return !b.IsTurning(); }), 40, 1);
    EXPECT_EQ(b.Angle(), start);
}

TEST_F(BrickTest, ClickReachAndOrder) {
    Build();
    // The reach is inclusive: 35 px along either axis is taken, 36 is not. Each taken click flips
    // the target, so every case compares against the target the one before left.
    const Brick& b = grid->At(6);  // half width 35
    struct Case {
        float dx, dy;
        bool taken;
    };
    for (const Case c :
         {Case{35, 0, true}, Case{0, -35, true}, Case{24, 24, true}, Case{36, 0, false}, Case{0, 36, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const float before = b.Target();
        EXPECT_EQ(grid->Click(b.X() + c.dx, b.Y() + c.dy), c.taken);
        EXPECT_EQ(b.Target() != before, c.taken);
    }
    // One click turns one brick; all the others stay still.
    for (int i = 0; i < grid->Count(); ++i) {
        if (i == 6) continue;
        EXPECT_FALSE(grid->At(i).IsTurning()) << i;
    }
    EXPECT_FALSE(grid->Click(700, 500));
}

// A magnet ball turns only a brick that is free to turn, with the click's
// sound but without its particles.
TEST_F(BrickTest, MagnetFlipsOnlyFreeBricks) {
    // Flip runs one case per brick state, each on a fresh grid. A target of 50 px makes "about to
    // freeze" wait for 1 s, while 1 px with three updates leaves the brick already frozen.
    struct Case {
        const char* name;
        std::function<void(Brick&)> prepare;
        bool turns;
    };
    const Case cases[] = {
        {"free", [](Brick&) {}, true},
        {"locked", [](Brick& b) { b.AddLock(); }, false},
        {"about to freeze", [](Brick& b) { b.StartFreeze(50); }, false},
        {"frozen",
         [&](Brick& b) {
             b.StartFreeze(1);
             Tick(3);
         },
         false},
        {"frozen line", [](Brick& b) { b.StartAutoFreeze(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Brick& b = grid->At(7);
        c.prepare(b);
        const float target = b.Target();
        services.sounds.clear();
        const int systems = particles.Count();
        grid->Flip(b.Index());
        EXPECT_EQ(b.Target() != target, c.turns);
        EXPECT_EQ(services.Played(kSoundSwitch), c.turns ? 1 : 0);
        // A magnet flip adds no particle system, whether or not the brick turns.
        EXPECT_EQ(particles.Count(), systems);
        grid.reset();
    }
}

// The bar takes the brick's angle only after a physics sub-step, and a
// ball dropped on it rolls off the way the brick now slopes.
TEST_F(BrickTest, BallFollowsTheTurnedBar) {
    // Each pass builds a fresh grid, first leaving the brick as built, then turning it.
    for (bool turn : {false, true}) {
        SCOPED_TRACE(turn ? "turned" : "as built");
        Build();
        Brick& b = grid->At(2);  // (400, 80)
        const float start = b.Angle();
        if (turn) {
            grid->Click(b.X(), b.Y());
            // Twenty updates turn the brick, but its bar stays at the start angle until
            // ApplyPending copies the brick's current angle, 0.2 rad on.
            Tick(20);
            EXPECT_FLOAT_EQ(float(b.Bar()->Angle()), start) << "turned before any sub-step";
            grid->ApplyPending();
            EXPECT_NEAR(b.Bar()->Angle(), start - std::copysign(0.2f, start), 1e-4);
            // Two hundred steps outlast the 158-update turn, and each step's AfterStep brings the
            // bar to the final angle.
            Step(200);
        }
        EXPECT_FLOAT_EQ(float(b.Bar()->Angle()), b.Target());
        // The ball falls from 40 px above the brick's centre and must touch the bar. It must end
        // up more than 10 px to the side the bar slopes down toward.
        PhysBody* ball = DropBall(b.X(), b.Y() - 40);
        listener.touched.clear();
        for (int i = 0; i < 120; ++i) world.Step(1.0);
        EXPECT_TRUE(listener.touched.count(b.Bar()));
        const double moved = ball->Position().x - b.X();
        // A positive angle slopes down to the right on the screen.
        EXPECT_GT(moved * b.Target(), 0) << "moved " << moved;
        EXPECT_GT(std::fabs(moved), 10);
        world.RemoveBody(ball);
        grid.reset();
    }
}

// A brick turns at its own pace whatever the game speed, while the world
// may crawl or stand still (the first level's brick tip stops it as soon as
// a ball meets a bar). The ball on the bar is pushed as a turning bar
// pushes: it rolls or hops off, and it is never thrown out of the field.
// The speeds change as the board changes them, in float steps.
TEST_F(BrickTest, TurningBarPushesABallOnItGentlyAtEveryGameSpeed) {
    // The world gets iterations, damping and a static index close to the board's, and a brick
    // picture of the game art's size.
    world.SetIterations(10);
    world.SetDamping(settings.damping);
    world.ResizeStaticIndex(40, 1000);
    auto brickPicture = Solid(48, 12, 0xffffffff);  // the size of the game's art
    services.pictures["images/brick"] = brickPicture.get();
    constexpr float kLevelSpeed = 0.8f;
    // World-time pixels per second: a ball that drops off a bar and falls
    // to the next row stays well below this.
    constexpr double kSaneSpeed = 250.0;
    struct Case {
        float slope;   // the bar's angle before the click, as a sign
        float offset;  // where the ball drops, from the brick's centre
    };
    // Two slopes and four drop points are run at each of four slowest speeds: 32 runs in all, each
    // on a fresh small grid.
    const Case cases[] = {{-1, -15}, {-1, -5}, {-1, 5}, {-1, 15}, {1, -15}, {1, -5}, {1, 5}, {1, 15}};
    for (float slowest : {1.0f, 0.5f, 0.1f, 0.0f}) {
        for (const Case& c : cases) {
            const float slope = c.slope, offset = c.offset;
            SCOPED_TRACE(testing::Message()
                         << "slowest game speed " << slowest << ", slope " << slope << ", ball dropped at " << offset);
            Build(BoardSize::Small);
            // On the small board the brick in column 1 of row 0 sits at (360, 120), 5 px from this
            // point.
            Brick& b = grid->At(grid->FindBrickNear(360, 115, 10));
            // When the bar slopes the other way from the case, the brick is turned with grid
            // updates alone and the bar is set by one ApplyPending. The world does not move
            // meanwhile.
            if (b.Angle() * slope < 0) {
                grid->Click(b.X(), b.Y());
                while (b.IsTurning()) grid->Update();
                grid->ApplyPending();
            }
            PhysBody* ball = DropBall(b.X() + offset, b.Y() - 80);
            listener.touched.clear();
            // The world steps at the level's speed until the ball first meets the bar, for at most
            // 300 steps.
            for (int i = 0; i < 300 && !listener.touched.count(b.Bar()); ++i) world.Step(kLevelSpeed);
            ASSERT_TRUE(listener.touched.count(b.Bar()));

            float speed = 1.0f;
            double fastest = 0;
            PhysVec last = ball->Position();
            const PhysVec start = last;
            // At speed 0 the world is not stepped but the grid still updates, so the brick keeps
            // turning over a still ball. The ball's speed is its step displacement over the world
            // time of that step, and steps with no world time are left out of it.
            auto update = [&] {
                if (speed > 0) world.Step(double(kLevelSpeed * speed));
                grid->Update();
                const PhysVec now = ball->Position();
                const double dt = double(kLevelSpeed * speed) * kWorldStepSeconds;
                if (dt > 0) fastest = std::max(fastest, std::hypot(now.x - last.x, now.y - last.y) / dt);
                last = now;
            };
            // The world slows down to the slowest speed, the brick is clicked
            // there and the world comes back to full speed.
            while (speed > slowest) {
                speed = Approach(speed, slowest, 0.02f);
                update();
            }
            ASSERT_TRUE(grid->Click(b.X(), b.Y()));
            // Rising 0.01 per update brings the speed back to 1 within 100 updates. The 700
            // updates are well past the 158 the turn needs.
            for (int i = 0; i < 700; ++i) {
                speed = Approach(speed, 1.0f, 0.01f);
                update();
            }
            EXPECT_FALSE(b.IsTurning());
            EXPECT_LT(fastest, kSaneSpeed);
            // Off the bar it has fallen, not flown: below where it met the
            // bar and within the small field's half width sideways.
            const PhysVec end = ball->Position();
            EXPECT_GT(end.y, start.y);
            EXPECT_LT(std::fabs(end.x - b.X()), 200);
            world.RemoveBody(ball);
            grid.reset();
        }
    }
}

// ---------------------------------------------------------------------------
// Locks

TEST_F(BrickTest, LocksFromTheLevelFile) {
    Build();
    // Points off the board, (9, 9) and (-1, -1), and the repeated (0, 0) add no lock, which leaves
    // two.
    grid->AddLocks({{0, 0}, {9, 9}, {1, 1}, {0, 0}, {-1, -1}});
    EXPECT_EQ(grid->LockTotal(), 2);
    EXPECT_EQ(grid->CountLocked(), 2);
    EXPECT_TRUE(grid->LockedAnyLeft());
    Brick& a = At(0, 0);
    Brick& b = At(1, 1);
    EXPECT_EQ(grid->LockedBricks(), (std::vector<int>{a.Index(), b.Index()}));
    ASSERT_NE(a.Lock(), nullptr);
    EXPECT_EQ(grid->FindByBody(a.Lock(), true), a.Index());
    EXPECT_EQ(grid->FindByBody(a.Lock(), false), -1);
    // While locked, the bar is moved to x = -100, so the lock body takes its place.
    EXPECT_EQ(a.Bar()->Position().x, -100);

    // Locked bricks turn neither by click nor by magnet.
    const float target = a.Target();
    EXPECT_FALSE(grid->Click(a.X(), a.Y()));
    grid->Flip(a.Index());
    EXPECT_EQ(a.Target(), target);

    // Opening with the key removes the lock body, puts the bar back on the slot and plays the
    // unlock sound once. It lowers the locked count, but not the total of locks the level had.
    a.OpenWithKey();
    EXPECT_FALSE(a.IsLocked());
    EXPECT_EQ(a.Lock(), nullptr);
    EXPECT_EQ(a.Bar()->Position().x, a.X());
    EXPECT_EQ(a.Bar()->Position().y, a.Y());
    EXPECT_EQ(services.Played(kSoundUnlock), 1);
    EXPECT_EQ(grid->CountLocked(), 1);
    EXPECT_EQ(grid->LockTotal(), 2);
    a.Unlock();  // nothing left to open
    EXPECT_EQ(services.Played(kSoundUnlock), 1);
    EXPECT_TRUE(grid->Click(a.X(), a.Y()));

    b.OpenWithKey();
    EXPECT_FALSE(grid->LockedAnyLeft());
}

// The settle callback comes between 1.05 s and 1.15 s after the key opens the lock, and never
// again.
TEST_F(BrickTest, OpenedLockSettlesOnceAfterItsPause) {
    Build();
    grid->AddLocks({{2, 0}});
    Brick& b = At(2, 0);
    b.OpenWithKey();
    Tick(105);
    EXPECT_TRUE(host.settled.empty());
    Tick(10);
    EXPECT_EQ(host.settled, std::vector<int>{b.Index()});
    Tick(1500);
    EXPECT_EQ(host.settled.size(), 1u);
}

TEST_F(BrickTest, BallsMeetTheLockInsteadOfTheBar) {
    Build();
    grid->AddLocks({{2, 0}});
    Brick& locked = At(2, 0);
    Brick& open = At(0, 0);
    Step(1);
    // One ball falls on the locked brick and one on an open brick; only the open one reaches a
    // bar.
    DropBall(locked.X(), locked.Y() - 40);
    DropBall(open.X(), open.Y() - 40);
    for (int i = 0; i < 60; ++i) world.Step(1.0);
    EXPECT_TRUE(listener.touched.count(locked.Lock()));
    EXPECT_FALSE(listener.touched.count(locked.Bar()));
    EXPECT_TRUE(listener.touched.count(open.Bar()));
}

TEST_F(BrickTest, LockFlashAndKeyModeUpdates) {
    Build();
    grid->AddLocks({{0, 0}, {1, 0}});
    struct Case {
        const char* kind;
        bool flashes;
    };
    // Each hit kind comes after 1100 updates. The hit must leave the flash value at 0 exactly when
    // that kind flashes.
    for (const Case c : {Case{"red", true}, Case{"key", true}, Case{"ice", false}}) {
        Brick& b = At(0, 0);
        Tick(1100);  // the flash runs out
        b.OnLockHit(c.kind);
        EXPECT_EQ(b.LockFlash() == 0, c.flashes) << c.kind;
    }
    // While the key is aimed only locks move: locked ones and those still
    // fading open.
    Brick& normal = At(2, 0);
    Brick& opened = At(1, 0);
    opened.OpenWithKey();
    grid->Click(normal.X(), normal.Y());
    At(0, 0).OnLockHit("red");
    const float angle = normal.Angle();
    // UpdateLocks moves only lock state. The clicked normal brick keeps its angle, while the
    // opened lock's unlock time and the red hit's flash both advance.
    grid->UpdateLocks();
    EXPECT_EQ(normal.Angle(), angle);
    EXPECT_GT(opened.UnlockTime(), 0);
    EXPECT_GT(At(0, 0).LockFlash(), 0);
}

// ---------------------------------------------------------------------------
// Ice

TEST_F(BrickTest, IceBurstFreezesNearBricksAfterTheirDistance) {
    struct Case {
        float distance;
        int ticks;  // -1: never freezes
    };
    // The freeze waits distance / 50 seconds: 60 px is 1.2 s, or 120 updates, 25 px is 50 updates
    // and 74 px is 148. A distance of 80 px never freezes, though it would be due within the
    // 400-update limit.
    for (const Case c : {Case{60, 120}, Case{25, 50}, Case{74, 148}, Case{80, -1}}) {
        SCOPED_TRACE(c.distance);
        Build();
        Brick& b = grid->At(12);
        b.StartFreeze(c.distance);
        const int took = TicksUntil([&] { return b.IsFrozen(); }, 400);
        if (c.ticks < 0)
            EXPECT_EQ(took, -1);
        else
            EXPECT_NEAR(took, c.ticks, 1);
        grid.reset();
    }
}

TEST_F(BrickTest, FreezeWaitsForTheTurnAndBlocksClicks) {
    Build();
    Brick& b = grid->At(12);
    grid->Click(b.X(), b.Y());
    // A freeze queued during a turn refuses clicks and waits for the turn to end at 158 updates.
    // The brick freezes exactly on its target.
    b.StartFreeze(10);  // 0.2 s, while the turn needs 1.58 s
    EXPECT_FALSE(grid->Click(b.X(), b.Y())) << "about to freeze";
    const int took = TicksUntil([&] { return b.IsFrozen(); });
    EXPECT_NEAR(took, 158, 1);
    EXPECT_EQ(b.Angle(), b.Target());
}

TEST_F(BrickTest, FreezeAroundSkipsIcedAndLockedBricks) {
    Build();
    grid->AddLocks({{1, 0}});
    // A target of 0.25 px is a 0.005 s wait, shorter than one update, so the brick is frozen after
    // one update.
    At(0, 0).StartFreeze(0.25f);
    Tick(1);
    ASSERT_TRUE(At(0, 0).IsFrozen());
    // The burst at (280, 100) reaches brick (0, 1) at (280, 120), 20 px away: 0.4 s. It reaches
    // (0, 2) at (240, 160) and (1, 2) at (320, 160), both about 72.1 px away: 1.44 s. Brick (1, 1)
    // at (360, 120) is about 82.5 px away and gets nothing. A negative delay means no freeze is
    // pending.
    grid->FreezeAround(280, 100);  // 20 px above the brick (0, 1)
    EXPECT_NEAR(At(0, 1).FreezeDelay(), 20 / 50.0f, 1e-5);
    EXPECT_LT(At(0, 0).FreezeDelay(), 0) << "already frozen";
    EXPECT_LT(At(1, 0).FreezeDelay(), 0) << "locked";
    EXPECT_NEAR(At(0, 2).FreezeDelay(), std::hypot(40.0f, 60.0f) / 50, 1e-5);
    EXPECT_NEAR(At(1, 2).FreezeDelay(), std::hypot(40.0f, 60.0f) / 50, 1e-5);
    EXPECT_LT(At(1, 1).FreezeDelay(), 0) << "82 px away";
    // A burst does not restart a freeze that is already on its way.
    grid->FreezeAround(240, 160);
    EXPECT_NEAR(At(0, 2).FreezeDelay(), std::hypot(40.0f, 60.0f) / 50, 1e-5);
}

TEST_F(BrickTest, IceLeftAloneCracksAndThaws) {
    Build();
    Brick& b = grid->At(12);
    b.StartFreeze(1);
    TicksUntil([&] { return b.IsFrozen(); });
    services.sounds.clear();
    const float target = b.Target();
    // At 40 px from the centre the click lies past the 35 px reach, between two bricks.
    EXPECT_FALSE(grid->Click(b.X() + 40, b.Y()));  // between bricks
    grid->Flip(b.Index());
    EXPECT_EQ(b.Target(), target);
    struct Stage {
        float time;
        int crack;
    };
    // Ice left alone starts cracking at 10 s and gains one crack level a second, reaching 5 by
    // 14.05 s. Each new level plays a damage sound, and breaking sends one wave with one breaking
    // sound.
    for (const Stage s : {Stage{9.9f, 0}, Stage{10.05f, 1}, Stage{11.05f, 2}, Stage{13.05f, 4}, Stage{14.05f, 5}}) {
        TicksUntil([&] { return b.IceTime() >= s.time; });
        EXPECT_EQ(b.CrackLevel(), s.crack) << s.time;
    }
    EXPECT_TRUE(b.IsFrozen());
    EXPECT_FALSE(b.IceIntact());
    EXPECT_EQ(host.waves, 1);
    EXPECT_EQ(services.Played(kSoundIceBreaking), 1);
    EXPECT_EQ(services.PlayedIn(kSoundIceDamageFirst, kSoundIceDamageLast), 5);
    EXPECT_EQ(services.PlayedIn(kSoundIceHitFirst, kSoundIceHitLast), 0);
    const int thaw = TicksUntil([&] { return !b.IsFrozen(); });
    EXPECT_NEAR(thaw, 80, 2);  // 14.85 s in all
    EXPECT_TRUE(host.broken.empty()) << "thawed ice is not broken ice";
    EXPECT_TRUE(host.iceClicks.empty());
    EXPECT_EQ(grid->IceBroken(), 0);
    EXPECT_TRUE(grid->Click(b.X(), b.Y()));
    EXPECT_NE(b.Target(), target);
}

// Clicks on frozen ice count toward breaking it, and the fifth click breaks it without turning the
// brick.
TEST_F(BrickTest, FiveClicksBreakFrozenIce) {
    Build();
    Brick& b = grid->At(12);
    b.StartFreeze(1);
    TicksUntil([&] { return b.IsFrozen(); });
    Tick(100);
    const float target = b.Target();
    // The first click starts the crack, each further one adds a second
    // to the time the ice keeps running on.
    const float expected[] = {10, 11.01f, 12.02f, 13.03f, 14};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(grid->Click(b.X(), b.Y()));
        EXPECT_NEAR(b.IceTime(), expected[i], 1e-3) << "click " << i + 1;
        EXPECT_EQ(int(host.broken.size()), i == 4 ? 1 : 0) << "click " << i + 1;
        Tick(1);
    }
    EXPECT_EQ(b.Target(), target);
    EXPECT_EQ(host.iceClicks.size(), 5u);
    EXPECT_EQ(grid->IceBroken(), 1);
    EXPECT_EQ(services.PlayedIn(kSoundIceHitFirst, kSoundIceHitLast), 5);
    EXPECT_EQ(services.Played(kSoundIceBreaking), 1);
    // The shattering ice still takes clicks for a moment, without counting.
    EXPECT_TRUE(grid->Click(b.X(), b.Y()));
    EXPECT_EQ(host.iceClicks.size(), 5u);
    // After the fifth click the ice is shattering, and it is gone about 84 updates later.
    EXPECT_NEAR(TicksUntil([&] { return !b.IsFrozen(); }), 84, 2);
    EXPECT_EQ(grid->IceBroken(), 1);
}

TEST_F(BrickTest, HammerBreaksFrozenIceByDistance) {
    struct Case {
        float distance;
        bool hit;
        float iceTime;  // right after the strike
    };
    // A hammer blow within 200 px sets the ice time to 14 - distance / 300. For example, 150 px
    // gives 13.5. At 201 px the ice keeps its own time, 2 s after 200 updates.
    for (const Case c :
         {Case{0, true, 14}, Case{150, true, 13.5f}, Case{200, true, 14 - 200 / 300.0f}, Case{201, false, 2}}) {
        SCOPED_TRACE(c.distance);
        Build();
        Brick& b = grid->At(12);
        b.StartFreeze(1);
        TicksUntil([&] { return b.IsFrozen(); });
        Tick(200);
        const int before = particles.Count();
        EXPECT_EQ(grid->SmashAround(b.X() + c.distance, b.Y()) >= 1, c.hit);
        EXPECT_NEAR(b.IceTime(), c.iceTime, 2e-3);
        // Ice that simply runs to 14 s after a miss is not counted as broken and adds no
        // explosion.
        TicksUntil([&] { return b.IceTime() >= 14; });
        EXPECT_EQ(grid->IceBroken(), c.hit ? 1 : 0);
        EXPECT_EQ(host.broken.size(), c.hit ? 1u : 0u);
        EXPECT_EQ(particles.Count() - before, c.hit ? 1 : 0) << "ice_brick_explosion";
        grid.reset();
        host.broken.clear();
    }
}

TEST_F(BrickTest, HammerCountsOnlyFrozenBricks) {
    Build();
    // All three bricks are within the hammer's reach of brick 11, and a point far below the rows
    // reaches none.
    for (int i : {10, 11, 12}) grid->At(i).StartFreeze(1);
    Tick(5);
    EXPECT_EQ(grid->SmashAround(grid->At(11).X(), grid->At(11).Y()), 3);
    EXPECT_EQ(grid->SmashAround(0, 600), 0);
}

// ---------------------------------------------------------------------------
// Frozen lines

TEST_F(BrickTest, FrozenLineHoldsUntilClickedAndFreezesAgain) {
    // The frozen-line interval is fixed at 5 s. Row 42 does not exist, so only the bricks of row 1
    // start auto-freezing.
    timings.autoFreezeTimeMin = timings.autoFreezeTimeMax = 5;
    Build();
    grid->StartFrozenLines({1, 42});
    for (int i = 0; i < grid->Count(); ++i) EXPECT_EQ(grid->At(i).IsAutoFreezing(), grid->At(i).RowCode() == 1) << i;
    Brick& b = At(0, 1);
    const float target = b.Target();
    Tick(3000);
    EXPECT_TRUE(b.IceIntact()) << "frozen-line ice does not age";
    grid->Flip(b.Index());
    EXPECT_EQ(b.Target(), target) << "magnets do not turn iced bricks";

    // Each round breaks the ice with five clicks and adds one to the broken count. After the ice
    // is gone the line waits 5 s, or 500 updates, and freezes again with its ice time back at 0.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(grid->Click(b.X(), b.Y()));
        EXPECT_EQ(b.Target(), target);
        EXPECT_EQ(grid->IceBroken(), round);
        EXPECT_FALSE(b.IceIntact());
        const int gone = TicksUntil([&] { return !b.IsAutoFreezing(); });
        EXPECT_NEAR(gone, 85, 1);  // from 14.01 s to 0.85 s past the end
        EXPECT_EQ(services.Played(kSoundIceBreaking), round);
        EXPECT_EQ(host.waves, round);
        EXPECT_NEAR(b.AutoFreezeDelay(), 5, 0.011);
        EXPECT_NEAR(TicksUntil([&] { return b.IsAutoFreezing(); }), 500, 1);
        EXPECT_EQ(b.IceTime(), 0);
    }
}

// The ice is broken, 0.9 s of the 1 s wait passes, and then a click starts a turn. The freeze
// becomes queued about 9 updates later and starts when the 158-update turn ends: 9 + 149.
TEST_F(BrickTest, QueuedFrozenLineWaitsForTheTurn) {
    timings.autoFreezeTimeMin = timings.autoFreezeTimeMax = 1;
    Build();
    grid->StartFrozenLines({0});
    Brick& b = At(0, 0);
    for (int i = 0; i < 5; ++i) grid->Click(b.X(), b.Y());
    TicksUntil([&] { return !b.IsAutoFreezing(); });
    Tick(90);
    ASSERT_TRUE(grid->Click(b.X(), b.Y()));  // turns; the ice is due in 0.09 s
    EXPECT_NEAR(TicksUntil([&] { return b.IsFreezeQueued(); }), 9, 1);
    EXPECT_FALSE(grid->Click(b.X(), b.Y())) << "queued ice takes no clicks";
    EXPECT_NEAR(TicksUntil([&] { return b.IsAutoFreezing(); }), 149, 2);
    EXPECT_FALSE(b.IsTurning());
}

// ---------------------------------------------------------------------------
// Drawing

// The picture lies along the diagonal the bar slopes on, and the ice is the
// picture for that side.
TEST_F(BrickTest, DrawingFollowsTheBar) {
    // The bar is drawn in white. The two ice frame lists are solid red for the left side and blue
    // for the right, so a pixel's colour tells which ice picture was drawn.
    auto bar = Solid(70, 16, 0xFFFFFFFF);
    auto iceLeft = Solid(80, 80, 0xFFFF0000);
    auto iceRight = Solid(80, 80, 0xFF0000FF);
    services.pictures["images/brick"] = bar.get();
    services.frames["images/effects/freeze_brick_left/freeze_brick_left_%.4d"] = FrameList(16, iceLeft.get());
    services.frames["images/effects/freeze_brick_right/freeze_brick_right_%.4d"] = FrameList(16, iceRight.get());
    Build();
    Brick& b = grid->At(12);
    // Each draw renders the brick alone on a fresh 800 by 600 screen, which starts at 0, and reads
    // one pixel offset from the brick's centre.
    auto draw = [&](float dx, float dy) {
        MemoryImage screen;
        screen.Create(800, 600);
        Graphics g(&screen);
        b.Draw(&g, BrickDrawContext{});
        return screen.GetBits()[int(b.Y() + dy) * 800 + int(b.X() + dx)];
    };
    for (int turn = 0; turn < 2; ++turn) {
        // The pixel 20 px right along the bar's diagonal is white, while its mirror across the
        // centre is empty until the ice covers it. After a thaw the brick is turned, so the second
        // pass checks the other diagonal.
        const float down = b.Angle() > 0 ? 1.0f : -1.0f;  // screen y of the bar's right end
        SCOPED_TRACE(down);
        EXPECT_EQ(draw(20, 20 * down), 0xFFFFFFFFu);
        EXPECT_EQ(draw(20, -20 * down), 0u);
        b.StartFreeze(1);
        Tick(3);
        ASSERT_TRUE(b.IsFrozen());
        EXPECT_EQ(draw(20, -20 * down), down > 0 ? 0xFF0000FFu : 0xFFFF0000u);
        TicksUntil([&] { return !b.IsFrozen(); });
        grid->Click(b.X(), b.Y());
        TicksUntil([&] { return !b.IsTurning(); });
    }
}

// ---------------------------------------------------------------------------
// Hover

TEST_F(BrickTest, HoverFollowsTheMouse) {
    struct Case {
        int dx, dy;
        bool frozen;
        float hover;  // after 0.4 s
    };
    // Within 34 px, hover rises 0.035 per update and is held at 1, which it reaches in 29 updates.
    // At 35 px it does not start, which is narrower than the click reach. A frozen brick takes no
    // hover.
    const Case cases[] = {
        {0, 0, false, 1}, {30, 10, false, 1}, {34, 0, false, 1}, {35, 0, false, 0}, {0, 60, false, 0}, {0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.frozen ? " frozen" : ""));
        Build();
        Brick& b = grid->At(12);
        if (c.frozen) {
            b.StartFreeze(1);
            Tick(3);
        }
        services.mouseX = int(b.X()) + c.dx;
        services.mouseY = int(b.Y()) + c.dy;
        Tick(1);
        if (c.hover > 0) {
            EXPECT_NEAR(b.Hover(), 0.035f, 1e-6);
        }
        Tick(39);
        EXPECT_EQ(b.Hover(), c.hover);
        grid.reset();
    }
}

TEST_F(BrickTest, HoverFadesWhenTheMouseLeaves) {
    Build();
    Brick& b = grid->At(0);
    services.mouseX = int(b.X());
    services.mouseY = int(b.Y());
    Tick(40);
    ASSERT_EQ(b.Hover(), 1);
    // Moving the mouse out of the window lowers hover 0.035 per update: 1 - 10 × 0.035 = 0.65, and
    // the remaining 0.65 takes 19 more updates.
    services.mouseX = services.mouseY = -1;  // outside the window
    Tick(10);
    EXPECT_NEAR(b.Hover(), 0.65f, 1e-5);
    EXPECT_NEAR(TicksUntil([&] { return b.Hover() == 0; }), 19, 1);
}

}  // namespace
}  // namespace Qorlu
