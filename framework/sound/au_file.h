// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/sound/sound_data.h"

namespace Qorlu {

// Reads a Sun audio file: big-endian header starting with ".snd", samples in
// 8-bit mu-law, 8-bit linear or 16-bit linear, mono or stereo. False for
// anything malformed, truncated or unsupported.
bool DecodeAu(const uint8_t* data, size_t size, SoundData& out);

}  // namespace Qorlu
