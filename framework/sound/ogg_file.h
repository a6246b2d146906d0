// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/sound/sound_data.h"

namespace Qorlu {

// Decodes a whole Ogg Vorbis file to 16-bit samples with its own channel
// count and rate. False when it is not Ogg Vorbis, its format is beyond what
// we play, it is damaged, or it would decode beyond the size limit.
bool DecodeOgg(const uint8_t* data, size_t size, SoundData& out);

}  // namespace Qorlu
