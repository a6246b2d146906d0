// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/effect_wave.h"

#include <gtest/gtest.h>

#include <deque>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/particles/particle_images.h"

namespace Qorlu {
namespace {

// Frame lists of distinct placeholder pictures: n frames each.
class Frames {
public:
    // Each list gets its own pictures: ten 16-frame explosion lists, three 30-frame lists and a
    // 50-frame hammer wave. frozenBrickLeft stays empty. A deque keeps the stored pointers valid
    // as more pictures are added.
    Frames() {
        auto fill = [&](FrameList& list, int n) {
            for (int i = 0; i < n; ++i) {
                pictures.emplace_back();
                list.push_back(&pictures.back());
            }
        };
        for (FrameList* list : {&f.smallExplosion, &f.redExplosion, &f.greenExplosion, &f.blueExplosion,
                                &f.yellowExplosion, &f.freezeExplosion, &f.iceBallExplosion, &f.fogBallExplosion,
                                &f.healthExplosion, &f.secondSmallExplosion})
            fill(*list, 16);
        for (FrameList* list : {&f.iceRadialWave, &f.fogRadialWave, &f.fogBall}) fill(*list, 30);
        fill(f.hammerRadialWave, 50);
    }
    EffectFrames f;

private:
    std::deque<MemoryImage> pictures;
};

// One particle start, with the update number it came on.
struct Started {
    std::string name;
    float x, y;
    int update;
};

// Returns how many updates of 0.01 it took for Update to report the wave finished, or -1 after
// 10000. The counter is set before each Update, so a callback sees which update it fired on.
int UpdatesUntilFinished(EffectWave& wave, int* counter = nullptr) {
    for (int i = 1; i <= 10000; ++i) {
        if (counter) *counter = i;
        if (wave.Update(0.01f)) return i;
    }
    return -1;
}

// The expected counts imply 25 frames a second for the 16-frame lists (64 updates) and 50 for the
// waves (60 updates for 30 frames, 100 for 50). Ice and fog waves start their particle half way,
// at update 31, and the hammer wave on its first update, each at the wave's place. Only red,
// explosion_small and explosion_health are additive, and an unknown kind still plays.
TEST(EffectWave, KindsPickListRateBlendAndParticles) {
    Frames frames;
    struct Case {
        const char* kind;
        int updates;  // until finished
        bool additive;
        const char* particle;
        int particleUpdate;
    } cases[] = {
        {"freeze", 64, false, nullptr, 0},
        {"red", 64, true, nullptr, 0},
        {"ice", 64, false, nullptr, 0},
        {"ice_wave", 60, false, "ice_ball_explosion", 31},
        {"fog_wave", 60, false, "fog_ball_explosion", 31},
        {"hammer_wave", 100, false, "hammer_spell_explosion", 1},
        {"explosion_small", 64, true, nullptr, 0},
        {"explosion_health", 64, true, nullptr, 0},
        {"something else", 64, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::vector<Started> started;
        int update = 0;
        EffectWave wave(30, 40, c.kind, frames.f, [&](const std::string& name, float x, float y) {
            started.push_back({name, x, y, update});
        });
        EXPECT_EQ(wave.IsAdditive(), c.additive) << c.kind;
        // One update either way is allowed.
        EXPECT_NEAR(UpdatesUntilFinished(wave, &update), c.updates, 1) << c.kind;
        if (c.particle) {
            ASSERT_EQ(started.size(), 1u) << c.kind;
            EXPECT_EQ(started[0].name, c.particle);
            EXPECT_EQ(started[0].x, 30);
            EXPECT_EQ(started[0].y, 40);
            EXPECT_EQ(started[0].update, c.particleUpdate) << c.kind;
        } else {
            EXPECT_TRUE(started.empty()) << c.kind;
        }
    }
}

// At twice the rate, 4 updates of 0.01 reach frame 2. The remaining 28 updates make 32, half of
// red's 64.
TEST(EffectWave, SpeedScalesTheFrameRate) {
    Frames frames;
    EffectWave wave(0, 0, "red", frames.f);
    wave.SetSpeed(2);
    for (int i = 0; i < 4; ++i) wave.Update(0.01f);
    EXPECT_FLOAT_EQ(wave.Frame(), 2);
    EXPECT_NEAR(UpdatesUntilFinished(wave), 28, 1);
}

// With a fog time of 3 seconds the cloud keeps looping and stays fully opaque to 1.5 s. It then
// fades linearly to the end, for example 2.25 s gives about 127 and 2.9 s about 17, and it
// finishes near 300 updates at opacity 0.
TEST(EffectWave, FogCloudLoopsUntilItsTimeAndFadesAtTheEnd) {
    Frames frames;
    EffectWave wave(0, 0, "fog_looped", frames.f);
    wave.SetFogTime(3);
    EXPECT_TRUE(wave.IsLooping());
    struct Check {
        int updates;
        int opacity;
    } checks[] = {{100, 255}, {150, 255}, {225, 127}, {290, 17}};
    int done = 0;
    for (const Check& c : checks) {
        // The cloud must not report finished before each check point.
        for (; done < c.updates; ++done) ASSERT_FALSE(wave.Update(0.01f)) << done;
        EXPECT_NEAR(wave.Opacity(), c.opacity, 1) << c.updates;
    }
    EXPECT_NEAR(done + UpdatesUntilFinished(wave), 300, 1);
    EXPECT_EQ(wave.Opacity(), 0);
}

// The kind is chosen by which list is passed, not by its contents. secondSmallExplosion is
// "explosion_small", while smallExplosion and unlisted lists get an empty kind. The given start
// frame is kept.
TEST(EffectWave, WaveFromAListTakesThatListsKind) {
    Frames frames;
    struct Case {
        const FrameList* list;
        const char* kind;
        bool additive;
    } cases[] = {
        {&frames.f.secondSmallExplosion, "explosion_small", true},
        {&frames.f.iceBallExplosion, "ice", false},
        {&frames.f.iceRadialWave, "ice_wave", false},
        {&frames.f.smallExplosion, "", false},
        {&frames.f.frozenBrickLeft, "", false},
    };
    for (const Case& c : cases) {
        EffectWave wave(0, 0, *c.list, 5, frames.f);
        EXPECT_EQ(wave.Kind(), c.kind);
        EXPECT_EQ(wave.IsAdditive(), c.additive);
        EXPECT_EQ(wave.Frame(), 5);
    }
    EffectWave empty(0, 0, frames.f.frozenBrickLeft, 0, frames.f);
    // The empty list finishes on the very first update.
    EXPECT_TRUE(empty.Update(0.01f)) << "an empty list has nothing to play";
}

// The 2 x 2 frame is centred at (10, 10) shifted by the shake (3, -2), that is at (13, 8), so it
// covers x 12..13 and y 7..8 and leaves (10, 10) as it was. The unknown kind plays the
// smallExplosion list.
TEST(EffectWave, DrawsTheCurrentFrameCentredAtItsPlacePlusShake) {
    EffectFrames f;
    MemoryImage dot;
    dot.Create(2, 2);
    std::fill(dot.GetBits(), dot.GetBits() + 4, 0xFF00FF00u);
    dot.BitsChanged();
    dot.CommitBits();
    f.smallExplosion = {&dot};
    MemoryImage screen;
    screen.Create(20, 20);
    screen.GetBits();
    EffectWave wave(10, 10, "unknown", f);
    Graphics g(&screen);
    wave.Draw(g, 3, -2);
    EXPECT_EQ(screen.GetPixel(12, 7), 0xFF00FF00u);
    EXPECT_EQ(screen.GetPixel(13, 8), 0xFF00FF00u);
    EXPECT_EQ(screen.GetPixel(10, 10), 0u);
}

// The "%.4d" pattern is filled for each index 0 to 3, both ends included. The source returns null
// for the one ending in '2', and that frame is left out, so three remain. The source is reset
// afterwards so later loads stop calling this lambda, whose captures die with the test.
TEST(FrameList, LoadsNumberedPicturesAndLeavesOutMissingOnes) {
    std::vector<std::string> asked;
    MemoryImage picture;
    SetParticleImageSource([&](const std::string& path) -> Image* {
        asked.push_back(path);
        return path.back() == '2' ? nullptr : &picture;
    });
    const FrameList list = LoadFrameList("images/x/frame_%.4d", 0, 3);
    SetParticleImageSource(nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"images/x/frame_0000", "images/x/frame_0001", "images/x/frame_0002",
                                               "images/x/frame_0003"}));
    EXPECT_EQ(list.size(), 3u);
}

}  // namespace
}  // namespace Qorlu
