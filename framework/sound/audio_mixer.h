// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/sound/audio_output.h"

namespace Qorlu {

// Something that adds its samples into the mix: `stereo` holds `frames`
// interleaved left/right pairs at the mixer's rate. Called with the output's
// lock held.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void MixInto(float* stereo, int frames) = 0;
};

// Sums every source into 44100 Hz 16-bit stereo and hands it to the output.
// Sound effects and music share one mixer so that one device serves both.
class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Opens `output`; a null output or one that fails to open leaves the
    // mixer without a device, and its users then stay silent.
    explicit AudioMixer(std::unique_ptr<AudioOutput> output);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool HasDevice() const;
    // The output never pulls: Render must be called as time passes.
    bool NeedsManualRender() const;

    // Sources must be removed before they are destroyed.
    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);

    // Gain applied to the final mix, 0..1 (the system mixer's level).
    double GetOutputGain() const;
    void SetOutputGain(double gain);

    // Mixes `frameCount` stereo frames into `out` under the lock; what the
    // device does by itself, and what tests and headless runs call by hand.
    void Render(int16_t* out, int frameCount);

    void Lock();
    void Unlock();

private:
    void MixLocked(int16_t* out, int frameCount);

    std::unique_ptr<AudioOutput> output;
    bool hasDevice = false;
    double outputGain = 1.0;
    std::vector<AudioSource*> sources;
    std::vector<float> scratch;
};

// Holds the mixer's lock for a scope.
class AudioLock {
public:
    explicit AudioLock(AudioMixer* mixer) : mixer(mixer) {
        if (mixer) mixer->Lock();
    }
    ~AudioLock() {
        if (mixer) mixer->Unlock();
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    AudioMixer* mixer;
};

}  // namespace Qorlu
