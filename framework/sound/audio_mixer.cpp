#include "framework/sound/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Qorlu {

AudioMixer::AudioMixer(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    if (!output_) return;
    hasDevice_ =
        output_->Open(kSampleRate, kChannels, [this](int16_t* out, int frameCount) { MixLocked(out, frameCount); });
}

AudioMixer::~AudioMixer() {
    if (output_) output_->Close();
}

bool AudioMixer::HasDevice() const { return hasDevice_; }

bool AudioMixer::NeedsManualRender() const { return hasDevice_ && output_ && output_->NeedsManualRender(); }

void AudioMixer::AddSource(AudioSource* source) {
    AudioLock lock(this);
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioMixer::RemoveSource(AudioSource* source) {
    AudioLock lock(this);
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

double AudioMixer::GetOutputGain() const { return outputGain_; }

void AudioMixer::SetOutputGain(double gain) {
    AudioLock lock(this);
    outputGain_ = std::clamp(gain, 0.0, 1.0);
}

void AudioMixer::Render(int16_t* out, int frameCount) {
    AudioLock lock(this);
    MixLocked(out, frameCount);
}

void AudioMixer::Lock() {
    if (output_) output_->Lock();
}

void AudioMixer::Unlock() {
    if (output_) output_->Unlock();
}

void AudioMixer::MixLocked(int16_t* out, int frameCount) {
    if (frameCount <= 0) return;
    const size_t samples = static_cast<size_t>(frameCount) * kChannels;
    scratch_.assign(samples, 0.0f);
    for (AudioSource* source : sources_) source->MixInto(scratch_.data(), frameCount);
    const float gain = static_cast<float>(outputGain_);
    for (size_t i = 0; i < samples; ++i) {
        const float value = std::round(scratch_[i] * gain);
        out[i] = static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
    }
}

}  // namespace Qorlu
