// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/mixer_sound_instance.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/audio_mixer.h"
#include "framework/sound/volume.h"

namespace Qorlu {

// Without a sound the rate falls back to 44100. The gains are computed at once, so a voice played
// before any Set call already has its volume and pan.
MixerSoundInstance::MixerSoundInstance(AudioMixer* owner, const double* scale, std::shared_ptr<const SoundData> data,
                                       double initialVolume, int initialPan)
    : mixer(owner),
      volumeScale(scale),
      sound(std::move(data)),
      baseVolume(initialVolume),
      basePan(initialPan),
      rate(sound ? sound->sampleRate : 44100) {
    ApplyGains();
}

void MixerSoundInstance::Release() {
    // Stop clears auto-release first; the instance then counts as released straight away, without
    // waiting for playback to end.
    Stop();
    released = true;
}

void MixerSoundInstance::SetBaseVolume(double value) {
    baseVolume = value;
    ApplyGains();
}

void MixerSoundInstance::SetBasePan(int value) {
    basePan = value;
    ApplyGains();
}

void MixerSoundInstance::AdjustPitch(double steps) {
    // Always derived from the sound's own rate, so steps do not add up over calls. The rate is
    // computed before locking, so the lock covers only the store.
    const double pitched = PitchedRate(sound ? sound->sampleRate : 44100, steps);
    AudioLock lock(mixer);
    rate = pitched;
}

void MixerSoundInstance::SetVolume(double value) {
    volume = value;
    ApplyGains();
}

void MixerSoundInstance::SetPan(int value) {
    pan = value;
    ApplyGains();
}

bool MixerSoundInstance::Play(bool loop, bool releaseWhenDone) {
    // Halt rewinds to frame 0, so playing again restarts the sound. hasPlayed is set even without
    // a sound, so a silent instance played with auto-release counts as released at once.
    Halt();
    hasPlayed = true;
    autoRelease = releaseWhenDone;
    if (!sound) return false;
    AudioLock lock(mixer);
    looping = loop;
    playing = true;
    return true;
}

void MixerSoundInstance::Stop() {
    Halt();
    autoRelease = false;
}

void MixerSoundInstance::Halt() {
    AudioLock lock(mixer);
    playing = false;
    position = 0.0;
}

bool MixerSoundInstance::IsPlaying() {
    AudioLock lock(mixer);
    return hasPlayed && playing;
}

bool MixerSoundInstance::IsReleased() {
    // Once released, an instance stays released. An auto-release voice becomes released when it
    // has played and stopped, whether it reached its end or was halted.
    if (autoRelease && hasPlayed && !IsPlaying()) released = true;
    return released;
}

double MixerSoundInstance::GetVolume() { return volume; }

void MixerSoundInstance::ApplyGains() {
    // The manager's volume, the slot's base volume and this instance's volume multiply before a
    // single conversion to gain.
    const double gain = VolumeToGain(volume * baseVolume * *volumeScale);
    // Pans add up in int range only after widening.
    const long long totalPan = static_cast<long long>(basePan) + pan;
    // The sum is clamped to the pan range before it is narrowed back to int.
    const StereoGain pans = PanToGains(static_cast<int>(std::clamp<long long>(totalPan, kPanLeft, kPanRight)));
    AudioLock lock(mixer);
    leftGain = static_cast<float>(gain * pans.left);
    rightGain = static_cast<float>(gain * pans.right);
}

void MixerSoundInstance::MixInto(float* stereo, int frames, double outputRate) {
    if (!playing || !sound) return;
    const SoundData& data = *sound;
    const size_t frameCount = data.FrameCount();
    if (frameCount == 0) {
        playing = false;
        return;
    }
    const int16_t* samples = data.samples.data();
    const int channels = data.channels;
    // Source frames advanced per output frame: a 22050 Hz sound mixed at 44100 Hz gives 0.5, so
    // each source frame spans two output frames.
    const double step = rate / outputRate;
    const double length = static_cast<double>(frameCount);
    for (int i = 0; i < frames; ++i) {
        // Linear interpolation towards the next frame, which wraps round when
        // looping and fades to the last frame otherwise.
        const size_t index = static_cast<size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        size_t next = index + 1;
        if (next >= frameCount) next = looping ? 0 : index;
        const int16_t* a = samples + index * channels;
        const int16_t* b = samples + next * channels;
        const float left = a[0] + (b[0] - a[0]) * fraction;
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * fraction : left;
        stereo[2 * i] += left * leftGain;
        stereo[2 * i + 1] += right * rightGain;

        position += step;
        // When looping, fmod keeps the overshoot: with length 100 and position 100.5, playback
        // resumes at 0.5. A one-shot rewinds to 0 and leaves the rest of the buffer untouched.
        if (position >= length) {
            if (!looping) {
                playing = false;
                position = 0.0;
                return;
            }
            position = std::fmod(position, length);
        }
    }
}

}  // namespace Qorlu
