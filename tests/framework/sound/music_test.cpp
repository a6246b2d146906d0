// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/vorbis_music_interface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/framework/sound/sound_test_files.h"

namespace Qorlu {
namespace {

// 4410 frames is 0.1 s at the mixer's 44100 Hz, short enough to render past the song's end in one
// call.
constexpr int kSongFrames = 4410;

// One short song at the mixer's own rate, played on a mixer the test renders
// by hand.
class MusicTest : public ::testing::Test {
protected:
    // NullAudioOutput never pulls audio on its own, so the song only advances when Loudness
    // renders frames.
    MusicTest() : mixer(std::make_shared<AudioMixer>(std::make_unique<NullAudioOutput>())), music(mixer) {
        test::WriteFile("song.ogg", test::EncodeOgg(test::Sine(kSongFrames, 2, 44100, 441, 16000), 2, 44100));
        EXPECT_TRUE(music.LoadMusic(1, "song.ogg"));
        music.SetVolume(1.0);
    }

    // Renders `frames` stereo frames (two interleaved samples each) and returns their RMS. Each
    // call also moves every playing song forward by `frames`, so tests use it both to measure and
    // to step time.
    double Loudness(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        mixer->Render(out.data(), frames);
        double sum = 0;
        for (int16_t s : out) sum += double(s) * s;
        return std::sqrt(sum / out.size());
    }

    test::ScratchFolder folder;
    std::shared_ptr<AudioMixer> mixer;
    VorbisMusicInterface music;
};

TEST_F(MusicTest, LoadingFailsForMissingOrForeignFiles) {
    test::WriteFile("noise.ogg", std::vector<uint8_t>(1000, 0x55));
    EXPECT_FALSE(music.LoadMusic(2, "missing.ogg"));
    EXPECT_FALSE(music.LoadMusic(2, "noise.ogg"));
    EXPECT_FALSE(music.IsMusicLoaded(2));
    EXPECT_TRUE(music.IsMusicLoaded(1));
    // Unknown ids are ignored.
    music.PlayMusic(9, 0, false);
    music.FadeOut(9, true, 0.1);
    EXPECT_FALSE(music.IsPlaying(9));
}

TEST_F(MusicTest, PlaysAtSongVolumeTimesMaster) {
    music.PlayMusic(1, 0, false);
    EXPECT_TRUE(music.IsPlaying(1));
    // A song's own volume starts at 0, so playing it without SetSongVolume is silent.
    EXPECT_EQ(Loudness(1000), 0.0);  // a new song starts at volume 0

    music.SetSongVolume(1, 1.0);
    const double full = Loudness(1000);
    // A sine of amplitude 16000 has an RMS of 16000 / sqrt(2), about 11314; the margin allows for
    // lossy Vorbis coding.
    EXPECT_NEAR(full, 16000 / std::sqrt(2.0), 1500);
    music.SetVolume(0.5);
    EXPECT_NEAR(Loudness(1000), full / 2, full * 0.1);
    music.SetSongMaxVolume(1, 0.2);
    music.SetSongVolume(1, 0.9);
    // A song's max volume caps later SetSongVolume calls, so asking for 0.9 with a cap of 0.2
    // gives 0.2.
    EXPECT_DOUBLE_EQ(music.GetSongVolume(1), 0.2);
}

TEST_F(MusicTest, LoopsUnlessToldNotTo) {
    music.SetSongVolume(1, 1.0);
    music.PlayMusic(1, 0, false);
    // Three songs' length of rendering: a song started with the last argument false loops, so it
    // is still playing and audible.
    Loudness(3 * kSongFrames);
    EXPECT_TRUE(music.IsPlaying(1));
    EXPECT_GT(Loudness(1000), 1000);

    music.PlayMusic(1, 0, true);
    // Played once, the song stays playing 10 frames before its end and stops within the next 20
    // frames.
    Loudness(kSongFrames - 10);
    EXPECT_TRUE(music.IsPlaying(1));
    Loudness(20);
    EXPECT_FALSE(music.IsPlaying(1));
    EXPECT_EQ(Loudness(100), 0.0);
}

TEST_F(MusicTest, OffsetsStartInsideTheSong) {
    // Starting 100 frames before the end leaves 90 frames still playing; 20 more frames pass the
    // end.
    music.PlayMusic(1, kSongFrames - 100, true);
    Loudness(90);
    EXPECT_TRUE(music.IsPlaying(1));
    Loudness(20);
    EXPECT_FALSE(music.IsPlaying(1));
    // An offset past the end starts from the beginning.
    music.PlayMusic(1, 10 * kSongFrames, true);
    Loudness(kSongFrames - 10);
    EXPECT_TRUE(music.IsPlaying(1));
}

TEST_F(MusicTest, PauseKeepsThePositionAndResumeGoesOn) {
    music.PlayMusic(1, 0, true);
    Loudness(kSongFrames - 100);
    music.PauseMusic(1);
    EXPECT_FALSE(music.IsPlaying(1));
    // While paused, rendered frames do not move the song, so after ResumeMusic it still has its
    // last 100 frames to play.
    Loudness(10 * kSongFrames);
    music.ResumeMusic(1);
    EXPECT_TRUE(music.IsPlaying(1));
    Loudness(90);
    EXPECT_TRUE(music.IsPlaying(1));
    Loudness(20);
    EXPECT_FALSE(music.IsPlaying(1));
}

TEST_F(MusicTest, ResumedSongPlaysAtTheCurrentMasterVolume) {
    music.SetSongVolume(1, 1.0);
    music.PlayMusic(1, 0, false);
    music.PauseMusic(1);
    music.SetVolume(0.0);
    // Resume picks up the master volume in force at resume time, not the one in force when the
    // song was paused.
    music.ResumeMusic(1);
    EXPECT_EQ(Loudness(500), 0.0);
    music.PauseMusic(1);
    music.SetVolume(1.0);
    music.ResumeMusic(1);
    EXPECT_GT(Loudness(500), 1000);
}

TEST_F(MusicTest, ResumeAllOnlyRestartsWhatWasPlaying) {
    ASSERT_TRUE(music.LoadMusic(2, "song.ogg"));
    music.PlayMusic(1, 0, false);
    music.PauseAllMusic();
    music.ResumeAllMusic();
    EXPECT_TRUE(music.IsPlaying(1));
    EXPECT_FALSE(music.IsPlaying(2));
    // Resuming a song that was never paused does nothing.
    music.ResumeMusic(2);
    EXPECT_FALSE(music.IsPlaying(2));
}

TEST_F(MusicTest, FadesMoveByTheirSpeedEachUpdate) {
    music.SetSongMaxVolume(1, 0.5);
    // Each Update raises the volume by the speed 0.1 until it reaches the song's max of 0.5, and
    // holds it there.
    music.FadeIn(1, 0, 0.1, false);
    EXPECT_TRUE(music.IsPlaying(1));
    const double expected[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.5};
    for (double volume : expected) {
        music.Update();
        EXPECT_NEAR(music.GetSongVolume(1), volume, 1e-9);
    }

    // From 0.5 at 0.2 per Update: 0.3, 0.1, then clamped to 0.0. With stop false the song keeps
    // playing, but silently.
    music.FadeOut(1, false, 0.2);
    for (double volume : {0.3, 0.1, 0.0, 0.0}) {
        music.Update();
        EXPECT_NEAR(music.GetSongVolume(1), volume, 1e-9);
    }
    EXPECT_TRUE(music.IsPlaying(1));
    EXPECT_EQ(Loudness(100), 0.0);
}

TEST_F(MusicTest, FadeOutCanStopAndFadeInStartsAgainFromItsOffset) {
    music.SetSongVolume(1, 1.0);
    music.PlayMusic(1, 0, true);
    // From 1.0 at 0.4 per Update: 0.6, 0.2, then 0 on the third Update, where the stop flag ends
    // the song.
    music.FadeOut(1, true, 0.4);
    music.Update();
    music.Update();
    EXPECT_TRUE(music.IsPlaying(1));
    music.Update();
    EXPECT_FALSE(music.IsPlaying(1));

    // Starts 50 frames before the end at volume 0; one Update raises it to 0.25, and the 40 frames
    // rendered after the first 10 pass the end of a song played once.
    music.FadeIn(1, kSongFrames - 50, 0.25, true);
    EXPECT_TRUE(music.IsPlaying(1));
    EXPECT_EQ(Loudness(10), 0.0);
    music.Update();
    EXPECT_GT(Loudness(10), 0.0);
    Loudness(40);
    EXPECT_FALSE(music.IsPlaying(1));
}

TEST_F(MusicTest, FadeOutAllAndUnload) {
    ASSERT_TRUE(music.LoadMusic(2, "song.ogg"));
    music.SetSongVolume(1, 1.0);
    music.SetSongVolume(2, 1.0);
    music.PlayMusic(1, 0, false);
    music.PlayMusic(2, 0, false);
    // At 0.6 per Update both songs go from 1.0 to 0.4 and then to 0, so two Updates stop them
    // both.
    music.FadeOutAll(true, 0.6);
    music.Update();
    music.Update();
    EXPECT_FALSE(music.IsPlaying(1));
    EXPECT_FALSE(music.IsPlaying(2));

    music.UnloadMusic(1);
    EXPECT_FALSE(music.IsMusicLoaded(1));
    music.UnloadAllMusic();
    EXPECT_FALSE(music.IsMusicLoaded(2));
}

}  // namespace
}  // namespace Qorlu
