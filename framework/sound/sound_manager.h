// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Qorlu {

// One playing voice. Volumes are 0..1; pans run from -10000 (left) to 10000
// (right), base pan and pan add up.
class SoundInstance {
public:
    virtual ~SoundInstance() = default;

    // Stops and hands the instance back to its pool.
    virtual void Release() = 0;
    virtual void SetBaseVolume(double volume) = 0;
    virtual void SetBasePan(int pan) = 0;
    // Plays at the sound's own rate times 2^(steps/12), held within 100..100000 Hz.
    virtual void AdjustPitch(double steps) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual void SetPan(int pan) = 0;
    // Rewinds and starts; false for a silent instance.
    virtual bool Play(bool looping, bool autoRelease) = 0;
    // Stops and rewinds; the instance no longer releases itself.
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
    // An auto-release instance that has finished counts as released.
    virtual bool IsReleased() = 0;
    virtual double GetVolume() = 0;
};

// Up to 256 loaded sounds addressed by id 0..255 and a pool of playing
// instances. Without an output device loads succeed without sound and
// instances are silent.
class SoundManager {
public:
    static constexpr int kMaxSounds = 256;
    static constexpr int kMaxInstances = 32;

    virtual ~SoundManager() = default;

    virtual bool Initialized() = 0;
    // The id already loaded from `name`, else the highest free id loaded with
    // it; -1 when no id is free or nothing loads.
    virtual int LoadSoundByName(const std::string& name) = 0;
    // `name` has no extension; tries the decoded cache, .wav, .ogg, then .au.
    virtual bool LoadSound(int id, const std::string& name) = 0;
    virtual void ReleaseSound(int id) = 0;
    virtual void SetVolume(double volume) = 0;
    // Base volume and pan apply to instances created afterwards.
    virtual bool SetBaseVolume(int id, double volume) = 0;
    virtual bool SetBasePan(int id, int pan) = 0;
    // Owned by the pool; null when the id is out of range, has no sound (with a
    // device) or all instances are busy.
    virtual SoundInstance* GetSoundInstance(int id) = 0;
    virtual void ReleaseSounds() = 0;
    virtual void ReleaseChannels() = 0;
    // The output gain applied after everything is mixed, 0..1.
    virtual double GetMasterVolume() = 0;
    virtual void SetMasterVolume(double volume) = 0;
    virtual void Flush() = 0;
    // Our device does not hang on a window; kept so callers need not know.
    virtual void SetCooperativeWindow(void* window, bool windowed) = 0;
    virtual void StopAllSounds() = 0;
    virtual int GetFreeSoundId() = 0;
    virtual int GetNumSounds() = 0;
};

}  // namespace Qorlu
