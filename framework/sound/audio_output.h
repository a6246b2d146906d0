// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace Qorlu {

// Fills `frameCount` frames of interleaved signed 16-bit samples (one sample
// per channel per frame). Runs on the output's own thread with the output's
// lock held.
using AudioPullCallback = std::function<void(int16_t* frames, int frameCount)>;

// A sound device that pulls mixed samples from us. Whoever changes state that
// the callback reads brackets the change with Lock()/Unlock().
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False when no device could be opened; the output then stays closed.
    virtual bool Open(int sampleRate, int channels, AudioPullCallback callback) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // True when nothing pulls by itself and the owner must render the mix
    // as time passes (headless runs do it once per logical update).
    virtual bool NeedsManualRender() const { return false; }
};

// Opens successfully and never calls back: for tests and headless runs that
// render the mixer by hand (AudioMixer::Render), so sounds end after their
// length in rendered frames. A program that never renders should give the
// mixer no output at all instead: its voices would otherwise play forever and
// the pool would fill up with auto-release instances.
class NullAudioOutput : public AudioOutput {
public:
    bool Open(int sampleRate, int channels, AudioPullCallback callback) override;
    void Close() override;
    bool IsOpen() const override;
    void Lock() override;
    void Unlock() override;
    bool NeedsManualRender() const override { return true; }

private:
    std::recursive_mutex mutex;
    bool open = false;
};

}  // namespace Qorlu
