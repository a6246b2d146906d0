#include "framework/sound/audio_output.h"

namespace Qorlu {

bool NullAudioOutput::Open(int sampleRate, int channels, AudioPullCallback callback) {
    (void)callback;
    open_ = sampleRate > 0 && channels > 0;
    return open_;
}

void NullAudioOutput::Close() { open_ = false; }

bool NullAudioOutput::IsOpen() const { return open_; }

void NullAudioOutput::Lock() { mutex_.lock(); }

void NullAudioOutput::Unlock() { mutex_.unlock(); }

}  // namespace Qorlu
