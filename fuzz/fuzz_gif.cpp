// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>

#include "framework/imageio/image_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoded result is discarded; only a crash or fault matters.
    Qorlu::DecodeGif(data, size);
    return 0;
}
