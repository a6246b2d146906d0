// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/sound/sound_data.h"

namespace Qorlu {

// The source a cached WAV was decoded from, as stored in its "dep " chunk.
struct WavDependency {
    bool present = false;
    std::string sourceName;
    uint64_t writeTime = 0;
};

// Reads an uncompressed PCM WAV (8 or 16 bits, mono or stereo), including our
// cached variant whose data is XOR-ed with the key of its "xor " chunk. False
// for anything malformed, truncated or unsupported. `dependency` may be null.
bool DecodeWav(const uint8_t* data, size_t size, SoundData& out, WavDependency* dependency);

// The cached variant for a decoded compressed sound: "fmt ", "dep " naming the
// source and its last-write time, "xor " with `key`, then the scrambled data.
std::vector<uint8_t> EncodeCachedWav(const SoundData& sound, const std::string& sourceName, uint64_t sourceWriteTime,
                                     uint8_t key);

}  // namespace Qorlu
