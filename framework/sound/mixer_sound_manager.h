// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "framework/sound/audio_mixer.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_manager.h"

namespace Qorlu {

class MixerSoundInstance;

// Sound effects decoded into memory and played through a pool of voices in
// our own mixer. Built with a null mixer, or one without a device, it accepts
// every load without decoding and hands out silent instances.
class MixerSoundManager : public SoundManager, private AudioSource {
public:
    // `cacheFolder` is where decoded compressed sounds are cached; empty
    // disables the cache.
    MixerSoundManager(std::shared_ptr<AudioMixer> mixer, std::string cacheFolder);
    ~MixerSoundManager() override;

    bool Initialized() override;
    int LoadSoundByName(const std::string& name) override;
    bool LoadSound(int id, const std::string& name) override;
    void ReleaseSound(int id) override;
    void SetVolume(double volume) override;
    bool SetBaseVolume(int id, double volume) override;
    bool SetBasePan(int id, int pan) override;
    SoundInstance* GetSoundInstance(int id) override;
    void ReleaseSounds() override;
    void ReleaseChannels() override;
    double GetMasterVolume() override;
    void SetMasterVolume(double volume) override;
    void Flush() override;
    void SetCooperativeWindow(void* window, bool windowed) override;
    void StopAllSounds() override;
    int GetFreeSoundId() override;
    int GetNumSounds() override;

private:
    struct Slot {
        std::shared_ptr<const SoundData> sound;
        std::string name;
        double baseVolume = 1.0;
        int basePan = 0;
    };

    void MixInto(float* stereo, int frames) override;
    void DeleteInstance(int index);
    void SweepReleased();

    std::shared_ptr<AudioMixer> mixer;
    std::string cacheFolder;
    // Loads may run on the loading thread while the main thread plays.
    mutable std::mutex slotsMutex;
    std::array<Slot, kMaxSounds> slots;
    std::array<std::unique_ptr<MixerSoundInstance>, kMaxInstances> instances;
    double volume = 1.0;
    // Released instances are swept at most once a second.
    std::chrono::steady_clock::time_point lastSweep{};
};

}  // namespace Qorlu
