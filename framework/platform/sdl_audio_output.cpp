// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace Qorlu {

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(int sampleRate, int channelCount, AudioPullCallback pull) {
    // Reopening first releases the device and subsystem reference held from before.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initedSubsystem = true;

    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channelCount);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    // Set before the device opens, so Callback finds both once playback starts.
    callback = std::move(pull);
    channels = channelCount;
    // No allowed changes: SDL converts to whatever the hardware wants, so the
    // mixer always sees the format it asked for.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Close();
        return false;
    }
    // SDL opens devices paused; unpausing starts the pulls.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// The device is closed before the callback is cleared, so the audio thread has stopped calling it
// by then.
void SdlAudioOutput::Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (initedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem = false;
    }
    callback = nullptr;
}

bool SdlAudioOutput::IsOpen() const { return device != 0; }

void SdlAudioOutput::Lock() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void SdlAudioOutput::Unlock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // length is in bytes: 4096 bytes of 16-bit stereo make 4096 / 4 = 1024 frames for the pull.
    const int frameBytes = static_cast<int>(sizeof(int16_t)) * output->channels;
    // Without a pull callback the buffer is filled with silence.
    if (!output->callback || frameBytes == 0) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    output->callback(reinterpret_cast<int16_t*>(stream), length / frameBytes);
}

}  // namespace Qorlu
