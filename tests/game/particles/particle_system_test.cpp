// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/particles/particle_draw_tally.h"
#include "game/particles/particle_random.h"

namespace Qorlu {
namespace {

// Every system below is built with this same step, so each Update call runs exactly one fixed
// step.
constexpr float kStep = 0.01f;

// One particle a step for a second, each living long enough to watch.
ParticleSystemFile Steady() {
    // Emission 100 per second at 0.01 s steps gives one particle a step, and a life of 1 s makes
    // each one last 100 steps; the colours are all 1.
    ParticleSystemFile f;
    f.info.emission = 100;
    f.info.lifetime = -1;
    f.info.particleLifeMin = f.info.particleLifeMax = 1;
    f.info.sizeStart = f.info.sizeEnd = 1;
    for (int c = 0; c < 4; ++c) f.info.colourStart[c] = f.info.colourEnd[c] = 1;
    return f;
}

void Steps(ParticleSystem& s, int n) {
    for (int i = 0; i < n; ++i) s.Update(kStep);
}

// Only the low 15 bits are compared, since the value is scaled into 0..65535 and rounded; the
// ranges that follow include a single point (5, 5) and a reversed pair (3, -3), and values must
// still land between the smaller and larger end.
TEST(ParticleRandom, FollowsTheClassicLinearCongruentialSequence) {
    // The well-known run of rand() seeded with 1 shows in the upper 15 bits.
    SeedParticleRandom(1);
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724}) {
        const int value = static_cast<int>(std::lround(ParticleRandom(0, 65535)));
        EXPECT_EQ(value & 0x7FFF, expected);
    }
    struct Case {
        float a, b;
    } ranges[] = {{0, 1}, {-2, 2}, {5, 5}, {3, -3}};
    SeedParticleRandom(77);
    for (const Case& c : ranges)
        for (int i = 0; i < 200; ++i) {
            const float v = ParticleRandom(c.a, c.b);
            EXPECT_GE(v, std::min(c.a, c.b));
            EXPECT_LE(v, std::max(c.a, c.b));
        }
}

TEST(ParticleSystem, EndlessSystemEmitsUntilStopped) {
    SeedParticleRandom(5);
    ParticleSystem s(Steady(), nullptr, kStep);
    s.FireAt(0, 0);
    Steps(s, 300);
    // An endless system reports kEndless as its age instead of the time it has run.
    EXPECT_EQ(s.Age(), ParticleSystem::kEndless);
    // One new particle a step, each living 100 steps (one more when the
    // summed ages fall a rounding short of a second).
    EXPECT_NEAR(s.LiveCount(), 100, 1);
    s.Stop();
    // 101 steps drain it: 100 for the youngest particle's one-second life plus one for the
    // rounding case noted above.
    Steps(s, 101);
    EXPECT_EQ(s.LiveCount(), 0);
    EXPECT_TRUE(s.IsStopped());
}

// The first step brings exactly one particle whatever the emission, even at emission 0; after
// that, emission 1000 adds ten a step, so the second step shows 1 + 10 = 11.
TEST(ParticleSystem, FiniteSystemEmitsForItsLifetimeAndStartsWithOneParticle) {
    struct Case {
        int emission;
        float lifetime;
        int firstStep;   // live particles after the first step
        int secondStep;  // and after the second
        int stepsEmitting;
    } cases[] = {
        {0, 1.0f, 1, 1, -1},
        {1000, 1.0f, 1, 11, -1},
        {100, 0.5f, 1, 2, 49},
    };
    for (const Case& c : cases) {
        SeedParticleRandom(9);
        ParticleSystemFile f = Steady();
        f.info.emission = c.emission;
        f.info.lifetime = c.lifetime;
        f.info.particleLifeMin = f.info.particleLifeMax = 5;
        ParticleSystem s(f, nullptr, kStep);
        s.FireAt(10, 10);
        Steps(s, 1);
        EXPECT_EQ(s.LiveCount(), c.firstStep) << c.emission;
        Steps(s, 1);
        EXPECT_EQ(s.LiveCount(), c.secondStep) << c.emission;
        // A stepsEmitting of -1 skips the drain check; with a particle life of 5 s nothing has
        // died after 102 steps, so the count is about the 49 particles from half a second of
        // emission.
        if (c.stepsEmitting > 0) {
            Steps(s, 100);
            EXPECT_TRUE(s.IsStopped());
            EXPECT_NEAR(s.LiveCount(), c.stepsEmitting, 1) << "emission ends after the lifetime";
        }
    }
}

// With a step of 0.01 s, time below a step waits (0.005 gives age 0, two of them give 0.01); a
// late update runs a single step and drops the rest, so 0.05 then 0.001 still gives 0.01. A step
// of 0 adds each update's time as it comes.
TEST(ParticleSystem, FixedStepRunsAtMostOneStepPerUpdate) {
    struct Case {
        float step;
        std::vector<float> updates;
        float age;
    } cases[] = {
        {0.01f, {0.005f}, 0},    {0.01f, {0.005f, 0.005f}, 0.01f},
        {0.01f, {0.05f}, 0.01f}, {0.01f, {0.05f, 0.001f}, 0.01f},  // the surplus of a late update is dropped
        {0.0f, {0.05f}, 0.05f},  {0.0f, {0.003f, 0.004f}, 0.007f},
    };
    for (const Case& c : cases) {
        ParticleSystemFile f = Steady();
        // A finite lifetime makes Age report elapsed time instead of kEndless.
        f.info.lifetime = 10;
        ParticleSystem s(f, nullptr, c.step);
        s.FireAt(0, 0);
        for (float dt : c.updates) s.Update(dt);
        EXPECT_NEAR(s.Age(), c.age, 1e-6f) << c.step << " " << c.updates.size();
    }
}

// Direction 0 points up the screen, so the cases expect y velocity -2 for speed 2; emission 0 with
// a finite lifetime leaves only the single starting particle to follow.
TEST(ParticleSystem, ParticlesMoveByTheirVelocityEveryStep) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        float direction, speed, gravity;
        float vx, vy;  // first velocity
    } cases[] = {
        {0, 2, 0, 0, -2},       // 0 points up
        {kPi / 2, 3, 0, 3, 0},  // a quarter turn points right
        {kPi, 1, 0, 0, 1},
        {0, 0, 50, 0, 0},  // falls by gravity alone
    };
    for (const Case& c : cases) {
        SeedParticleRandom(3);
        ParticleSystemFile f = Steady();
        f.info.emission = 0;
        f.info.lifetime = 5;
        f.info.particleLifeMin = f.info.particleLifeMax = 10;
        f.info.direction = c.direction;
        f.info.speedMin = f.info.speedMax = c.speed;
        f.info.gravityMin = f.info.gravityMax = c.gravity;
        ParticleSystem s(f, nullptr, kStep);
        s.FireAt(100, 100);
        Steps(s, 1);
        ASSERT_EQ(s.LiveCount(), 1);
        const Particle start = s.ParticleAt(0);
        EXPECT_NEAR(start.x, 100, 2);
        EXPECT_NEAR(start.y, 100, 2);
        EXPECT_NEAR(start.velocityX, c.vx, 1e-5f);
        EXPECT_NEAR(start.velocityY, c.vy, 1e-5f);
        Steps(s, 10);
        // Position grows by the whole velocity each step, gravity by g * t.
        float expectedY = start.y, vy = c.vy;
        for (int k = 0; k < 10; ++k) {
            vy += c.gravity * kStep;
            expectedY += vy;
        }
        EXPECT_NEAR(s.ParticleAt(0).x, start.x + 10 * c.vx, 1e-3f);
        EXPECT_NEAR(s.ParticleAt(0).y, expectedY, 1e-3f);
        // The birth step leaves age at 0, so the ten steps after it add 0.1.
        EXPECT_NEAR(s.ParticleAt(0).age, 0.1f, 1e-5f);
    }
}

// Checking age and velocity together catches a particle that was skipped or stepped twice when a
// dead one's slot was refilled during the same pass.
TEST(ParticleSystem, EveryLiveParticleIsSteppedOncePerStepWhateverDiesAroundIt) {
    // Straight down at speed 1 under gravity 30: a particle stepped n times
    // has age n * t and falls at 1 + 30 * n * t, wherever it sits in the
    // store after others died and the last ones took their places.
    struct Case {
        const char* what;
        int emission;
        float lifeMin, lifeMax;
        int steps;
    } cases[] = {
        {"the oldest dies first", 100, 0.2f, 0.2f, 60},
        {"deaths scattered through the store", 3000, 0.05f, 0.4f, 45},
        {"neighbours die in the same step", 20000, 0.03f, 0.06f, 12},
        {"the store fills up", 60000, 0.3f, 0.9f, 40},
    };
    // Emission 60000 is 600 particles a step living up to 0.9 s, enough to reach the store's
    // limit; 20000 with lives from 0.03 s makes several neighbours die in one step.
    for (const Case& c : cases) {
        SeedParticleRandom(21);
        ParticleSystemFile f = Steady();
        f.info.emission = c.emission;
        f.info.particleLifeMin = c.lifeMin;
        f.info.particleLifeMax = c.lifeMax;
        f.info.direction = std::numbers::pi_v<float>;
        f.info.speedMin = f.info.speedMax = 1;
        f.info.gravityMin = f.info.gravityMax = 30;
        ParticleSystem s(f, nullptr, kStep);
        s.FireAt(0, 0);
        int mostAlive = 0;
        for (int step = 0; step < c.steps; ++step) {
            Steps(s, 1);
            mostAlive = std::max(mostAlive, s.LiveCount());
            for (int i = 0; i < s.LiveCount(); ++i) {
                const Particle p = s.ParticleAt(i);
                ASSERT_LT(p.age, p.terminalAge) << c.what;
                const float stepsTaken = p.age / kStep;
                ASSERT_NEAR(stepsTaken, std::round(stepsTaken), 1e-3f) << c.what;
                // Worked: a particle stepped 20 times has age 0.2 and must fall at 1 + 30 * 0.2 =
                // 7.
                ASSERT_NEAR(p.velocityY, 1 + 30 * p.age, 1e-3f) << c.what << " particle " << i;
                ASSERT_NEAR(p.velocityX, 0, 1e-5f) << c.what;
            }
        }
        // Without this, a case that emitted nothing would pass the loop above without checking
        // anything.
        EXPECT_GT(mostAlive, 10) << c.what;
    }
}

// The emitter sits at the origin, so hypot gives the distance from it and atan2 the direction of
// the ray.
TEST(ParticleSystem, RadialAccelerationPushesAwayFromTheEmitter) {
    SeedParticleRandom(11);
    ParticleSystemFile f = Steady();
    f.info.emission = 0;
    f.info.lifetime = 5;
    f.info.particleLifeMin = f.info.particleLifeMax = 10;
    f.info.radialAccelMin = f.info.radialAccelMax = 100;
    ParticleSystem s(f, nullptr, kStep);
    s.FireAt(0, 0);
    Steps(s, 1);
    const Particle a = s.ParticleAt(0);
    Steps(s, 20);
    const Particle& b = s.ParticleAt(0);
    const float before = std::hypot(a.x, a.y), after = std::hypot(b.x, b.y);
    EXPECT_GT(after, before + 5);
    // Along the same ray: the push is radial only.
    EXPECT_NEAR(std::atan2(b.y, b.x), std::atan2(a.y, a.x), 1e-2f);
}

// Worked: age is 0 after the birth step and 0.49 after 49 more, which is 0.98 of the 0.5 s life,
// so size is 2 * 0.02, spin 10 * 0.98 and alpha 0.02; two more steps take age to 0.51 and the
// particle dies.
TEST(ParticleSystem, SizeSpinAndColourReachTheirEndValuesAtTheEndOfLife) {
    SeedParticleRandom(2);
    ParticleSystemFile f = Steady();
    f.info.emission = 0;
    f.info.lifetime = 5;
    f.info.particleLifeMin = f.info.particleLifeMax = 0.5f;
    f.info.sizeStart = 2;
    f.info.sizeEnd = 0;
    f.info.spinStart = 0;
    f.info.spinEnd = 10;
    f.info.colourStart[3] = 1;
    f.info.colourEnd[3] = 0;
    ParticleSystem s(f, nullptr, kStep);
    s.FireAt(0, 0);
    Steps(s, 1);
    EXPECT_EQ(s.ParticleAt(0).size, 2);
    Steps(s, 49);
    ASSERT_EQ(s.LiveCount(), 1);
    EXPECT_NEAR(s.ParticleAt(0).size, 2 * 0.02f, 1e-3f);
    EXPECT_NEAR(s.ParticleAt(0).spin, 10 * 0.98f, 1e-3f);
    EXPECT_NEAR(s.ParticleAt(0).colour[3], 0.02f, 1e-3f);
    Steps(s, 2);
    EXPECT_EQ(s.LiveCount(), 0);
}

// Moving the emitter every step brings in the random spread, speed and size variation, so any
// difference in the random stream shows in the collected state.
TEST(ParticleSystem, SameSeedSameParticles) {
    auto run = [](uint32_t seed) {
        SeedParticleRandom(seed);
        ParticleSystemFile f = Steady();
        f.info.spread = 6;
        f.info.speedMin = 0.5f;
        f.info.speedMax = 2;
        f.info.sizeVar = 1;
        f.info.sizeEnd = 3;
        ParticleSystem s(f, nullptr, kStep);
        s.FireAt(50, 50);
        std::vector<float> state;
        for (int i = 0; i < 60; ++i) {
            s.MoveTo(50 + i, 50, false);
            s.Update(kStep);
        }
        for (int i = 0; i < s.LiveCount(); ++i)
            for (float v : {s.ParticleAt(i).x, s.ParticleAt(i).y, s.ParticleAt(i).size}) state.push_back(v);
        return state;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

// Emission 20000 gives 200 particles a step, enough to show how they spread along a path.
TEST(ParticleSystem, MoveToShiftsParticlesOrSpreadsNewOnesAlongThePath) {
    SeedParticleRandom(8);
    ParticleSystemFile f = Steady();
    f.info.emission = 20000;  // a crowd per step
    ParticleSystem s(f, nullptr, kStep);
    s.FireAt(0, 0);
    Steps(s, 1);
    const Particle first = s.ParticleAt(0);
    s.MoveTo(10, 20, true);
    // Passing true moves the particles already alive by exactly the emitter's shift.
    EXPECT_EQ(s.ParticleAt(0).x, first.x + 10);
    EXPECT_EQ(s.ParticleAt(0).y, first.y + 20);

    ParticleSystem trail(f, nullptr, kStep);
    trail.FireAt(0, 0);
    // Passing false leaves particles where they are; the next step places new ones along the path
    // from 0 to 100, so the lowest falls under 10 and the highest above 90.
    trail.MoveTo(100, 0, false);
    Steps(trail, 1);
    ASSERT_GT(trail.LiveCount(), 100);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < trail.LiveCount(); ++i) {
        low = std::min(low, trail.ParticleAt(i).x);
        high = std::max(high, trail.ParticleAt(i).x);
        EXPECT_GE(trail.ParticleAt(i).x, -2);
        EXPECT_LE(trail.ParticleAt(i).x, 102);
    }
    EXPECT_LT(low, 10);
    EXPECT_GT(high, 90);
}

// With relative set, the emitter's motion turns the direction: after a move to the right,
// direction 0 at speed 1 gives velocity (-1, 0).
TEST(ParticleSystem, RelativeDirectionFollowsTheEmittersMovement) {
    SeedParticleRandom(4);
    ParticleSystemFile f = Steady();
    f.info.relative = 1;
    f.info.speedMin = f.info.speedMax = 1;
    ParticleSystem s(f, nullptr, kStep);
    s.FireAt(0, 0);
    s.MoveTo(10, 0, false);  // moving right: direction 0 now points back along the path
    Steps(s, 1);
    ASSERT_GT(s.LiveCount(), 0);
    EXPECT_NEAR(s.ParticleAt(0).velocityX, -1, 1e-5f);
    EXPECT_NEAR(s.ParticleAt(0).velocityY, 0, 1e-5f);
}

// NaN, negative and zero lives leave no particle alive after 30 steps; an infinite life may keep
// particles, but never more than kMaxParticles, even at an emission of 0x7FFFFFFF a second. A
// lifetime of 0.2 s is over well before 30 steps.
TEST(ParticleSystem, BrokenNumbersNeitherHangNorKeepTheSystemAlive) {
    const float broken[] = {NAN, -1.0f, 0.0f, INFINITY};
    for (float life : broken) {
        SeedParticleRandom(1);
        ParticleSystemFile f = Steady();
        f.info.particleLifeMin = f.info.particleLifeMax = life;
        f.info.lifetime = 0.2f;
        f.info.emission = 0x7FFFFFFF;
        ParticleSystem s(f, nullptr, kStep);
        s.FireAt(0, 0);
        Steps(s, 30);
        if (!std::isinf(life)) {
            EXPECT_EQ(s.LiveCount(), 0) << life;
        }
        EXPECT_LE(s.LiveCount(), ParticleSystem::kMaxParticles);
        EXPECT_TRUE(s.IsStopped());
    }
    ParticleSystem s(Steady(), nullptr, kStep);
    s.FireAt(0, 0);
    // The NaN update is ignored, and the next good one still emits.
    s.Update(NAN);
    s.Update(kStep);
    EXPECT_GT(s.LiveCount(), 0) << "a bad time step is dropped, later ones still count";
}

// A red opaque 4 x 4 particle picture over a black screen.
struct Canvas {
    // The screen starts opaque black and the picture is white; a test that zeroes green and blue
    // in the colours gets red where it draws.
    Canvas() {
        screen.Create(64, 64);
        uint32_t* bits = screen.GetBits();
        std::fill(bits, bits + 64 * 64, 0xFF000000u);
        screen.BitsChanged();
        sprite.Create(4, 4);
        std::fill(sprite.GetBits(), sprite.GetBits() + 16, 0xFFFFFFFFu);
        sprite.BitsChanged();
        sprite.CommitBits();
    }
    // Counts every screen pixel that differs from the black background.
    int Lit() {
        int lit = 0;
        for (int i = 0; i < 64 * 64; ++i) lit += screen.GetBits()[i] != 0xFF000000u;
        return lit;
    }
    MemoryImage screen, sprite;
};

// Fewer than three clip points draw everything; the top-left triangle holds the particle at about
// (15, 16) after the draw offset, and the lower-right one does not; a multiplier of 0 hides the
// particle completely.
TEST(ParticleSystem, DrawsTintedParticlesWhereTheClipPolygonAllows) {
    struct Case {
        const char* what;
        std::vector<Point> clip;
        float alphaMultiplier;
        bool additive;
        bool drawn;
    } cases[] = {
        {"no clip", {}, 1, false, true},
        {"two clip points draw everything", {{0, 0}, {1, 1}}, 1, false, true},
        {"inside the clip triangle", {{0, 0}, {64, 0}, {0, 64}}, 1, false, true},
        {"outside the clip triangle", {{40, 40}, {64, 40}, {64, 64}}, 1, false, false},
        {"faded out by the multiplier", {}, 0, false, false},
        {"additive, stretched", {}, 1, true, true},
    };
    for (const Case& c : cases) {
        SeedParticleRandom(6);
        Canvas canvas;
        ParticleSystemFile f = Steady();
        f.info.emission = 0;
        f.info.lifetime = 1;
        f.info.colourStart[1] = f.info.colourStart[2] = 0;
        f.info.colourEnd[1] = f.info.colourEnd[2] = 0;
        f.clipPolygon = c.clip;
        f.additive = c.additive;
        ParticleSystem s(f, &canvas.sprite, kStep);
        s.SetAlphaMultiplier(c.alphaMultiplier);
        s.FireAt(10, 12);
        Steps(s, 1);
        s.SetDrawOffset(5, 4);
        Graphics g(&canvas.screen);
        s.Draw(g);
        const Particle& p = s.ParticleAt(0);
        // The centre is read at the particle's position plus the draw offset (5, 4), and alpha is
        // masked off before comparing.
        const uint32_t centre = canvas.screen.GetPixel(static_cast<int>(p.x + 5), static_cast<int>(p.y + 4));
        if (c.drawn) {
            EXPECT_EQ(centre & 0x00FFFFFFu, 0x00FF0000u) << c.what;
            // Between 9 and 25 lit pixels allows a footprint from 3 x 3 up to 5 x 5 for the 4 x 4
            // picture.
            EXPECT_GE(canvas.Lit(), 9) << c.what;
            EXPECT_LE(canvas.Lit(), 25) << c.what;
        } else {
            EXPECT_EQ(canvas.Lit(), 0) << c.what;
        }
    }
}

TEST(ParticleSystem, WithoutAnImageNothingIsDrawn) {
    Canvas canvas;
    ParticleSystem s(Steady(), nullptr, kStep);
    s.FireAt(30, 30);
    Steps(s, 5);
    Graphics g(&canvas.screen);
    s.Draw(g);
    EXPECT_EQ(canvas.Lit(), 0);
}

// The overlay's count: every system that draws, whoever owns it, adds its
// live particles; one without particles or picture adds nothing.
TEST(ParticleSystem, EveryDrawnSystemAddsItsLiveParticlesToTheFramesTally) {
    // The idle system is never fired and so has no particles, and the blind one has no picture, so
    // only trail and wave count toward the tally.
    Canvas canvas;
    ParticleSystem trail(Steady(), &canvas.sprite, kStep), wave(Steady(), &canvas.sprite, kStep);
    ParticleSystem idle(Steady(), &canvas.sprite, kStep), blind(Steady(), nullptr, kStep);
    trail.FireAt(20, 20);
    wave.FireAt(40, 40);
    blind.FireAt(30, 30);
    Steps(trail, 5);
    Steps(wave, 3);
    Steps(blind, 5);
    Graphics g(&canvas.screen);

    // The tally is kept across draws, so it is reset before the systems are drawn and read
    // afterwards.
    ResetParticleDrawTally();
    for (ParticleSystem* s : {&trail, &wave, &idle, &blind}) s->Draw(g);
    const ParticleDrawTally drawn = CurrentParticleDrawTally();
    EXPECT_EQ(drawn.systems, 2);
    EXPECT_EQ(drawn.particles, trail.LiveCount() + wave.LiveCount());
    EXPECT_GT(drawn.particles, 0);

    ResetParticleDrawTally();
    EXPECT_EQ(CurrentParticleDrawTally().particles, 0);
    EXPECT_EQ(CurrentParticleDrawTally().systems, 0);
}

// A position in the file places the emitter from construction on, and FireAt then replaces it.
TEST(ParticleSystem, FilePositionPlacesTheEmitterUntilFired) {
    ParticleSystemFile f = Steady();
    f.hasPosition = true;
    f.x = 7;
    f.y = -4;
    ParticleSystem s(f, nullptr, kStep);
    EXPECT_EQ(s.X(), 7);
    EXPECT_EQ(s.Y(), -4);
    s.FireAt(1, 2);
    EXPECT_EQ(s.X(), 1);
}

// Tracking is turned on before firing; a spread of 6.28 sends particles out in every direction at
// one pixel a step, so 30 steps make the box wider than 20.
TEST(ParticleSystem, BoundingBoxCoversTheLiveParticles) {
    SeedParticleRandom(12);
    ParticleSystemFile f = Steady();
    f.info.spread = 6.28f;
    f.info.speedMin = f.info.speedMax = 1;
    ParticleSystem s(f, nullptr, kStep);
    s.TrackBoundingBox(true);
    s.FireAt(100, 100);
    Steps(s, 30);
    const Rect box = s.BoundingBox();
    for (int i = 0; i < s.LiveCount(); ++i)
        EXPECT_TRUE(box.Contains(static_cast<int>(std::floor(s.ParticleAt(i).x)),
                                 static_cast<int>(std::floor(s.ParticleAt(i).y))));
    EXPECT_GT(box.width, 20);
}

}  // namespace
}  // namespace Qorlu
