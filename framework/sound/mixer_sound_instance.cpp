#include "framework/sound/mixer_sound_instance.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/audio_mixer.h"
#include "framework/sound/volume.h"

namespace Qorlu {

MixerSoundInstance::MixerSoundInstance(AudioMixer* mixer, const double* volumeScale,
                                       std::shared_ptr<const SoundData> sound, double baseVolume, int basePan)
    : mixer_(mixer),
      volumeScale_(volumeScale),
      sound_(std::move(sound)),
      baseVolume_(baseVolume),
      basePan_(basePan),
      rate_(sound_ ? sound_->sampleRate : 44100) {
    ApplyGains();
}

void MixerSoundInstance::Release() {
    Stop();
    released_ = true;
}

void MixerSoundInstance::SetBaseVolume(double volume) {
    baseVolume_ = volume;
    ApplyGains();
}

void MixerSoundInstance::SetBasePan(int pan) {
    basePan_ = pan;
    ApplyGains();
}

void MixerSoundInstance::AdjustPitch(double steps) {
    const double rate = PitchedRate(sound_ ? sound_->sampleRate : 44100, steps);
    AudioLock lock(mixer_);
    rate_ = rate;
}

void MixerSoundInstance::SetVolume(double volume) {
    volume_ = volume;
    ApplyGains();
}

void MixerSoundInstance::SetPan(int pan) {
    pan_ = pan;
    ApplyGains();
}

bool MixerSoundInstance::Play(bool looping, bool autoRelease) {
    Halt();
    hasPlayed_ = true;
    autoRelease_ = autoRelease;
    if (!sound_) return false;
    AudioLock lock(mixer_);
    looping_ = looping;
    playing_ = true;
    return true;
}

void MixerSoundInstance::Stop() {
    Halt();
    autoRelease_ = false;
}

void MixerSoundInstance::Halt() {
    AudioLock lock(mixer_);
    playing_ = false;
    position_ = 0.0;
}

bool MixerSoundInstance::IsPlaying() {
    AudioLock lock(mixer_);
    return hasPlayed_ && playing_;
}

bool MixerSoundInstance::IsReleased() {
    if (autoRelease_ && hasPlayed_ && !IsPlaying()) released_ = true;
    return released_;
}

double MixerSoundInstance::GetVolume() { return volume_; }

void MixerSoundInstance::ApplyGains() {
    const double gain = VolumeToGain(volume_ * baseVolume_ * *volumeScale_);
    // Pans add up in int range only after widening.
    const long long pan = static_cast<long long>(basePan_) + pan_;
    const StereoGain pans = PanToGains(static_cast<int>(std::clamp<long long>(pan, kPanLeft, kPanRight)));
    AudioLock lock(mixer_);
    leftGain_ = static_cast<float>(gain * pans.left);
    rightGain_ = static_cast<float>(gain * pans.right);
}

void MixerSoundInstance::MixInto(float* stereo, int frames, double outputRate) {
    if (!playing_ || !sound_) return;
    const SoundData& sound = *sound_;
    const size_t frameCount = sound.FrameCount();
    if (frameCount == 0) {
        playing_ = false;
        return;
    }
    const int16_t* samples = sound.samples.data();
    const int channels = sound.channels;
    const double step = rate_ / outputRate;
    const double length = static_cast<double>(frameCount);
    for (int i = 0; i < frames; ++i) {
        // Linear interpolation towards the next frame, which wraps round when
        // looping and fades to the last frame otherwise.
        const size_t index = static_cast<size_t>(position_);
        const float fraction = static_cast<float>(position_ - static_cast<double>(index));
        size_t next = index + 1;
        if (next >= frameCount) next = looping_ ? 0 : index;
        const int16_t* a = samples + index * channels;
        const int16_t* b = samples + next * channels;
        const float left = a[0] + (b[0] - a[0]) * fraction;
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * fraction : left;
        stereo[2 * i] += left * leftGain_;
        stereo[2 * i + 1] += right * rightGain_;

        position_ += step;
        if (position_ >= length) {
            if (!looping_) {
                playing_ = false;
                position_ = 0.0;
                return;
            }
            position_ = std::fmod(position_, length);
        }
    }
}

}  // namespace Qorlu
