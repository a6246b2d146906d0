// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>

#include "framework/sound/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Qorlu::SoundData sound;
    Qorlu::WavDependency dependency;
    // Only a WAV that decodes is re-encoded into the cached form and then decoded again.
    if (Qorlu::DecodeWav(data, size, sound, &dependency)) {
        // What the loader writes back must read again.
        const std::vector<uint8_t> cached = Qorlu::EncodeCachedWav(sound, dependency.sourceName, 1, 0x5A);
        Qorlu::SoundData again;
        // The second read needs no dependency, and its samples must equal the first read's, or the
        // process traps.
        if (!Qorlu::DecodeWav(cached.data(), cached.size(), again, nullptr) || again.samples != sound.samples)
            __builtin_trap();
    }
    return 0;
}
