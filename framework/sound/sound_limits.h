// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace Qorlu {

// What the decoders accept; anything beyond is treated as a damaged file.
inline constexpr int kMinSoundRate = 100;
inline constexpr int kMaxSoundRate = 192000;
inline constexpr int kMaxSoundChannels = 2;
// Effects are held decoded in memory: 32 M samples is over six minutes of
// 44.1 kHz stereo.
inline constexpr size_t kMaxDecodedSamples = size_t{32} << 20;
inline constexpr size_t kMaxSoundFileBytes = size_t{64} << 20;

inline bool IsSupportedFormat(long rate, long channels) {
    return rate >= kMinSoundRate && rate <= kMaxSoundRate && channels >= 1 && channels <= kMaxSoundChannels;
}

}  // namespace Qorlu
