#include "framework/platform/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace Qorlu {

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(int sampleRate, int channels, AudioPullCallback callback) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initedSubsystem_ = true;

    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    callback_ = std::move(callback);
    channels_ = channels;
    // No allowed changes: SDL converts to whatever the hardware wants, so the
    // mixer always sees the format it asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (initedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
    }
    callback_ = nullptr;
}

bool SdlAudioOutput::IsOpen() const { return device_ != 0; }

void SdlAudioOutput::Lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::Unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const int frameBytes = static_cast<int>(sizeof(int16_t)) * output->channels_;
    if (!output->callback_ || frameBytes == 0) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    output->callback_(reinterpret_cast<int16_t*>(stream), length / frameBytes);
}

}  // namespace Qorlu
