// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/mixer_sound_manager.h"

#include <gtest/gtest.h>

#include "framework/sound/volume.h"
#include "tests/framework/sound/sound_test_files.h"

namespace Qorlu {
namespace {

using test::MakeWav;
using test::Pcm16;

// A manager on a mixer that only runs when the test renders it, with sounds
// written as WAV files in a scratch folder.
class SoundManagerTest : public ::testing::Test {
protected:
    // NullAudioOutput makes the mixer advance only when Render is called.
    SoundManagerTest() : mixer(std::make_shared<AudioMixer>(std::make_unique<NullAudioOutput>())), manager(mixer, "") {}

    // A constant `value` lasting `frames` frames, mono at `rate`.
    void WriteConstant(const std::string& name, int16_t value, int frames, int rate = 44100) {
        test::WriteFile(name + ".wav", MakeWav(16, 1, rate, Pcm16(std::vector<int16_t>(frames, value))));
    }

    // Returns `frames` interleaved stereo frames: index 2 * i is frame i's left sample, 2 * i + 1
    // its right.
    std::vector<int16_t> Render(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        mixer->Render(out.data(), frames);
        return out;
    }

    // Frames rendered until `instance` stops, in blocks of `block`.
    int FramesUntilStopped(SoundInstance* instance, int block, int limit) {
        int frames = 0;
        while (instance->IsPlaying() && frames < limit) {
            Render(block);
            frames += block;
        }
        return frames;
    }

    test::ScratchFolder folder;
    std::shared_ptr<AudioMixer> mixer;
    MixerSoundManager manager;
};

// Pan is in hundredths of a dB: -2000 keeps left at 10000 and lowers right by 20 dB to 1000.
// Output gain scales linearly, so 0.5 gives 5000. A volume of 0.04 falls below the cut-off and is
// silent.
TEST_F(SoundManagerTest, MixesAConstantByVolumePanAndOutputGain) {
    WriteConstant("tone", 10000, 44100);
    ASSERT_TRUE(manager.LoadSound(3, "tone"));
    const struct {
        const char* what;
        double volume;
        int pan;
        double outputGain;
        int left;
        int right;
    } cases[] = {
        {"full", 1.0, 0, 1.0, 10000, 10000},
        {"half volume is -6.1 dB", 0.5, 0, 1.0, 4979, 4979},
        {"below -20 dB is silent", 0.04, 0, 1.0, 0, 0},
        {"hard left", 1.0, kPanLeft, 1.0, 10000, 0},
        {"hard right", 1.0, kPanRight, 1.0, 0, 10000},
        {"20 dB to the left", 1.0, -2000, 1.0, 10000, 1000},
        {"output gain", 1.0, 0, 0.5, 5000, 5000},
    };
    for (const auto& c : cases) {
        mixer->SetOutputGain(c.outputGain);
        SoundInstance* instance = manager.GetSoundInstance(3);
        ASSERT_NE(instance, nullptr) << c.what;
        instance->SetVolume(c.volume);
        instance->SetPan(c.pan);
        ASSERT_TRUE(instance->Play(false, false)) << c.what;
        const std::vector<int16_t> out = Render(4);
        // out[6] and out[7] are the left and right samples of the fourth rendered frame.
        EXPECT_NEAR(out[6], c.left, 1) << c.what;
        EXPECT_NEAR(out[7], c.right, 1) << c.what;
        // Returns the voice to the pool so the next case can get a new instance for the same
        // sound.
        instance->Release();
    }
}

TEST_F(SoundManagerTest, ManagerVolumeAndBaseSettingsCombineWithTheInstance) {
    WriteConstant("tone", 10000, 1000);
    ASSERT_TRUE(manager.LoadSound(0, "tone"));
    ASSERT_TRUE(manager.SetBaseVolume(0, 0.5));
    // Base and instance pan add up, -6000 + -4000, to hard left; base volume 0.5 gives the same
    // 4979 as an instance volume of 0.5.
    ASSERT_TRUE(manager.SetBasePan(0, -6000));
    SoundInstance* instance = manager.GetSoundInstance(0);
    ASSERT_NE(instance, nullptr);
    instance->SetPan(-4000);  // adds up to hard left
    instance->Play(true, false);
    EXPECT_NEAR(Render(1)[0], 4979, 1);
    // A separate one-frame render: this is the right channel of the next frame.
    EXPECT_EQ(Render(1)[1], 0);

    // A change reaches a voice that is already playing.
    manager.SetVolume(0.0);
    EXPECT_EQ(Render(1)[0], 0);
    manager.SetVolume(1.0);
    // Manager volume back at 1.0 and the instance's base volume reset to 1.0 must give the
    // unscaled 10000 on the voice already playing.
    instance->SetBaseVolume(1.0);
    EXPECT_EQ(Render(1)[0], 10000);
}

TEST_F(SoundManagerTest, StereoSoundsKeepTheirChannelsAndVoicesAddUpWithClipping) {
    test::WriteFile("pair.wav", MakeWav(16, 2, 44100, Pcm16({30000, -30000, 30000, -30000})));
    ASSERT_TRUE(manager.LoadSound(1, "pair"));
    // Two voices of the same stereo sound sum to 60000 and -60000, which clip to the 16-bit limits
    // 32767 and -32768.
    for (int i = 0; i < 2; ++i) manager.GetSoundInstance(1)->Play(true, false);
    const std::vector<int16_t> out = Render(1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST_F(SoundManagerTest, PlaysAtTheSoundsRateAndPitch) {
    WriteConstant("slow", 1000, 441, 22050);
    ASSERT_TRUE(manager.LoadSound(0, "slow"));
    SoundInstance* instance = manager.GetSoundInstance(0);
    instance->Play(false, false);
    // 441 frames at 22050 Hz last twice as many frames on the 44100 Hz mixer: 882.
    EXPECT_EQ(FramesUntilStopped(instance, 1, 10000), 882);

    // Twelve semitones up doubles the rate, so the same sound ends in 441 mixer frames.
    instance->AdjustPitch(12);
    instance->Play(false, false);
    EXPECT_EQ(FramesUntilStopped(instance, 1, 10000), 441);

    // 441 frames at the 100 Hz floor last 4.41 s.
    instance->AdjustPitch(-200);
    instance->Play(false, false);
    // At a 100 Hz floor, 441 source frames take 4.41 s, which is 441 * 441 frames at 44100 Hz;
    // blocks of 441 frames allow one block of overshoot.
    EXPECT_NEAR(FramesUntilStopped(instance, 441, 1000000), 441 * 441, 441);
}

TEST_F(SoundManagerTest, LoopingVoicesPlayOnAndStopRewinds) {
    WriteConstant("short", 500, 100);
    ASSERT_TRUE(manager.LoadSound(0, "short"));
    SoundInstance* instance = manager.GetSoundInstance(0);
    instance->Play(true, false);
    // The 100-frame sound loops through 1000 frames and keeps playing.
    Render(1000);
    EXPECT_TRUE(instance->IsPlaying());
    instance->Stop();
    EXPECT_FALSE(instance->IsPlaying());
    EXPECT_EQ(Render(1)[0], 0);
}

TEST_F(SoundManagerTest, ThirtyThirdInstanceWaitsForAnAutoReleaseVoiceToFinish) {
    WriteConstant("blip", 100, 100);
    ASSERT_TRUE(manager.LoadSound(7, "blip"));
    for (int i = 0; i < SoundManager::kMaxInstances; ++i) {
        SoundInstance* instance = manager.GetSoundInstance(7);
        ASSERT_NE(instance, nullptr) << i;
        // The second Play argument makes the instance auto-release: its voice goes back to the
        // pool once the sound ends.
        ASSERT_TRUE(instance->Play(false, true));
    }
    EXPECT_EQ(manager.GetSoundInstance(7), nullptr);
    // Halfway through the 100-frame sound every voice is still busy; after 150 frames they have
    // all finished and been handed back.
    Render(50);
    EXPECT_EQ(manager.GetSoundInstance(7), nullptr);
    Render(100);
    EXPECT_NE(manager.GetSoundInstance(7), nullptr);
}

TEST_F(SoundManagerTest, KeptInstancesHoldTheirVoiceUntilReleased) {
    WriteConstant("blip", 100, 10);
    ASSERT_TRUE(manager.LoadSound(7, "blip"));
    std::vector<SoundInstance*> kept;
    for (int i = 0; i < SoundManager::kMaxInstances; ++i) {
        kept.push_back(manager.GetSoundInstance(7));
        kept.back()->Play(false, false);
    }
    // After 100 frames the 10-frame sounds have ended, but without auto-release each instance
    // keeps its voice, so the pool stays full until one is released.
    Render(100);
    EXPECT_FALSE(kept[5]->IsPlaying());
    EXPECT_FALSE(kept[5]->IsReleased());
    EXPECT_EQ(manager.GetSoundInstance(7), nullptr);
    kept[5]->Release();
    EXPECT_NE(manager.GetSoundInstance(7), nullptr);
}

TEST_F(SoundManagerTest, StopAllKeepsAutoReleaseSoStoppedVoicesReturn) {
    WriteConstant("long", 100, 44100);
    ASSERT_TRUE(manager.LoadSound(2, "long"));
    SoundInstance* autoInstance = manager.GetSoundInstance(2);
    autoInstance->Play(false, true);
    // StopAllSounds releases a stopped auto-release instance, so its voice returns to the pool.
    manager.StopAllSounds();
    EXPECT_FALSE(autoInstance->IsPlaying());
    EXPECT_TRUE(autoInstance->IsReleased());

    // Stop() on its own means the caller keeps the instance.
    SoundInstance* kept = manager.GetSoundInstance(2);
    kept->Play(false, true);
    kept->Stop();
    EXPECT_FALSE(kept->IsReleased());
}

TEST_F(SoundManagerTest, IdsAndNames) {
    WriteConstant("a", 1, 10);
    WriteConstant("b", 1, 10);
    // Loading by name hands out ids from 255 downward, and a name already loaded gets its old id
    // back. GetFreeSoundId returns the lowest free id, 0.
    EXPECT_EQ(manager.LoadSoundByName("a"), 255);
    EXPECT_EQ(manager.LoadSoundByName("b"), 254);
    EXPECT_EQ(manager.LoadSoundByName("a"), 255);
    EXPECT_EQ(manager.GetNumSounds(), 2);
    EXPECT_EQ(manager.GetFreeSoundId(), 0);

    // A failed load leaves the id free, also for a second attempt by name.
    EXPECT_EQ(manager.LoadSoundByName("missing"), -1);
    EXPECT_EQ(manager.LoadSoundByName("missing"), -1);
    EXPECT_FALSE(manager.LoadSound(0, "missing"));
    EXPECT_EQ(manager.GetSoundInstance(0), nullptr);

    manager.ReleaseSound(255);
    EXPECT_EQ(manager.GetNumSounds(), 1);
    // ReleaseSound frees 255, and the next load by name takes the highest free id, 255, again.
    EXPECT_EQ(manager.LoadSoundByName("a"), 255);
}

TEST_F(SoundManagerTest, OutOfRangeIdsFailQuietly) {
    // Valid ids run from 0 to 255; each call here must fail or do nothing without touching the
    // table.
    for (int id : {-1, 256, 100000}) {
        EXPECT_FALSE(manager.LoadSound(id, "a")) << id;
        EXPECT_FALSE(manager.SetBaseVolume(id, 0.5)) << id;
        EXPECT_FALSE(manager.SetBasePan(id, 0)) << id;
        EXPECT_EQ(manager.GetSoundInstance(id), nullptr) << id;
        manager.ReleaseSound(id);
    }
}

TEST_F(SoundManagerTest, ReleasingASoundKeepsPlayingVoicesIntact) {
    WriteConstant("tone", 3000, 1000);
    ASSERT_TRUE(manager.LoadSound(4, "tone"));
    SoundInstance* instance = manager.GetSoundInstance(4);
    instance->Play(true, false);
    // Dropping every loaded sound leaves the playing voice untouched, but no new instance can be
    // made for the id.
    manager.ReleaseSounds();
    EXPECT_EQ(Render(1)[0], 3000);
    EXPECT_EQ(manager.GetSoundInstance(4), nullptr);
}

// A machine without a sound card, or SDL's dummy driver.
class MissingDevice : public NullAudioOutput {
public:
    // Refusing to open makes the mixer behave as if no output device exists.
    bool Open(int, int, AudioPullCallback) override { return false; }
};

TEST(SoundManagerWithoutDevice, AcceptsEverythingSilently) {
    MixerSoundManager unattached(nullptr, "");
    MixerSoundManager failed(std::make_shared<AudioMixer>(std::make_unique<MissingDevice>()), "");
    for (MixerSoundManager* manager : {&unattached, &failed}) {
        EXPECT_FALSE(manager->Initialized());
        // Without a device, loading reports success for any name but stores no sound, so
        // GetNumSounds stays 0.
        EXPECT_TRUE(manager->LoadSound(5, "no/such/sound"));
        EXPECT_EQ(manager->GetNumSounds(), 0);
        // Silent auto-release instances hand their voice back at once, so the
        // pool never runs dry.
        for (int i = 0; i < 3 * SoundManager::kMaxInstances; ++i) {
            SoundInstance* instance = manager->GetSoundInstance(5);
            ASSERT_NE(instance, nullptr) << i;
            // Play fails on a silent instance, and with auto-release its voice comes back at once,
            // so three times kMaxInstances requests all get an instance.
            EXPECT_FALSE(instance->Play(false, true));
            EXPECT_FALSE(instance->IsPlaying());
        }
    }
}

}  // namespace
}  // namespace Qorlu
