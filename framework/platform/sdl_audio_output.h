// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_audio.h>

#include "framework/sound/audio_output.h"

namespace Qorlu {

// The default SDL audio device. Open fails quietly when there is none (for
// example under the dummy driver or without a sound server), and the mixer
// then runs silent.
class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open(int sampleRate, int channels, AudioPullCallback callback) override;
    void Close() override;
    bool IsOpen() const override;
    void Lock() override;
    void Unlock() override;

private:
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device = 0;
    int channels = 0;
    bool initedSubsystem = false;
    AudioPullCallback callback;
};

}  // namespace Qorlu
