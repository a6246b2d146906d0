// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

// The device callback calls MixLocked directly rather than Render. hasDevice stays false when
// there is no output or Open fails.
AudioMixer::AudioMixer(std::unique_ptr<AudioOutput> device) : output(std::move(device)) {
    if (!output) return;
    hasDevice =
        output->Open(kSampleRate, kChannels, [this](int16_t* out, int frameCount) { MixLocked(out, frameCount); });
}

AudioMixer::~AudioMixer() {
    if (output) output->Close();
}

bool AudioMixer::HasDevice() const { return hasDevice; }

bool AudioMixer::NeedsManualRender() const { return hasDevice && output && output->NeedsManualRender(); }

// Duplicates are ignored, so each source is mixed at most once per call.
void AudioMixer::AddSource(AudioSource* source) {
    AudioLock lock(this);
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioMixer::RemoveSource(AudioSource* source) {
    AudioLock lock(this);
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

double AudioMixer::GetOutputGain() const { return outputGain; }

void AudioMixer::SetOutputGain(double gain) {
    AudioLock lock(this);
    // Values outside 0 to 1 are pinned to the nearest end, so 1.5 becomes 1.
    outputGain = std::clamp(gain, 0.0, 1.0);
}

void AudioMixer::Render(int16_t* out, int frameCount) {
    AudioLock lock(this);
    MixLocked(out, frameCount);
}

// Without an output, Lock and Unlock do nothing, so AudioLock gives no exclusion.
void AudioMixer::Lock() {
    if (output) output->Lock();
}

void AudioMixer::Unlock() {
    if (output) output->Unlock();
}

// Sources add into zeroed float scratch, then gain applies to the sum. For example, two sources at
// 20000 give 40000, which clamps to 32767 at gain 1. At gain 0.5 it gives 20000.
void AudioMixer::MixLocked(int16_t* out, int frameCount) {
    if (frameCount <= 0) return;
    const size_t samples = static_cast<size_t>(frameCount) * kChannels;
    scratch.assign(samples, 0.0f);
    for (AudioSource* source : sources) source->MixInto(scratch.data(), frameCount);
    const float gain = static_cast<float>(outputGain);
    for (size_t i = 0; i < samples; ++i) {
        const float value = std::round(scratch[i] * gain);
        out[i] = static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
    }
}

}  // namespace Qorlu
