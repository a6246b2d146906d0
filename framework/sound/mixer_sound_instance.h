// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "framework/sound/sound_data.h"
#include "framework/sound/sound_manager.h"

namespace Qorlu {

class AudioMixer;

// One voice of the mixer's pool. Without a sound it is a silent instance that
// keeps its settings but never plays.
class MixerSoundInstance : public SoundInstance {
public:
    // `volumeScale` points at the owner's volume; `mixer` may lack a device.
    MixerSoundInstance(AudioMixer* mixer, const double* volumeScale, std::shared_ptr<const SoundData> sound,
                       double baseVolume, int basePan);

    void Release() override;
    void SetBaseVolume(double volume) override;
    void SetBasePan(int pan) override;
    void AdjustPitch(double steps) override;
    void SetVolume(double volume) override;
    void SetPan(int pan) override;
    bool Play(bool looping, bool autoRelease) override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsReleased() override;
    double GetVolume() override;

    // Stops without touching the auto-release flag.
    void Halt();
    // Recomputes the channel gains after any volume or pan change.
    void ApplyGains();
    // Adds this voice into `stereo` at `outputRate`; called with the lock held.
    void MixInto(float* stereo, int frames, double outputRate);

private:
    AudioMixer* mixer;
    const double* volumeScale;
    std::shared_ptr<const SoundData> sound;
    double baseVolume;
    double volume = 1.0;
    int basePan;
    int pan = 0;
    double rate;
    bool released = false;
    bool autoRelease = false;
    bool hasPlayed = false;

    // Read by the mixer thread: change only with the lock held.
    bool playing = false;
    bool looping = false;
    double position = 0.0;
    float leftGain = 0.0f;
    float rightGain = 0.0f;
};

}  // namespace Qorlu
