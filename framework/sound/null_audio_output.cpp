// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/audio_output.h"

namespace Qorlu {

bool NullAudioOutput::Open(int sampleRate, int channels, AudioPullCallback callback) {
    (void)callback;
    // The callback is dropped, so nothing ever pulls. A positive rate and channel count suffice.
    open = sampleRate > 0 && channels > 0;
    return open;
}

void NullAudioOutput::Close() { open = false; }

bool NullAudioOutput::IsOpen() const { return open; }

// The mutex is recursive, so a thread holding the lock may take it again.
void NullAudioOutput::Lock() { mutex.lock(); }

void NullAudioOutput::Unlock() { mutex.unlock(); }

}  // namespace Qorlu
