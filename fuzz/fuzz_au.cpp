// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>

#include "framework/sound/au_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Qorlu::SoundData sound;
    // The decoded sound is discarded; only a crash or fault during decoding matters.
    Qorlu::DecodeAu(data, size, sound);
    return 0;
}
