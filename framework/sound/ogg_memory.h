// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Qorlu {

// ov_read's byte-order argument for samples we read as native int16_t.
inline constexpr int kOggBigEndianHost = std::endian::native == std::endian::big ? 1 : 0;

// A read position in bytes held in memory, for vorbisfile to read, seek and
// tell on. The bytes must outlive the OggVorbis_File opened on it.
struct OggMemorySource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// Opens `source` (its position rewound); false when it is not Ogg Vorbis or
// its format is beyond what we play. On success the caller owns `file` and
// must ov_clear it.
bool OpenOggFromMemory(OggMemorySource& source, OggVorbis_File& file);

}  // namespace Qorlu
