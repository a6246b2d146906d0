// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing generated sound as the files the game loads: Ogg Vorbis for most
// sounds and the music, plain 16-bit PCM WAV for a few short effects.

#include <cstdint>
#include <vector>

namespace Qorlu {

// Interleaved samples in -1..1 (louder ones are clipped). The stream's
// serial number is fixed by the caller and no time or encoder-dependent
// comment is added, so the same samples give the same bytes. Empty when
// the encoder refuses the request (no channels, a rate it cannot take).
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, float quality,
                                     int serialNumber);

std::vector<uint8_t> EncodeWav16(const std::vector<float>& interleaved, int channels, int rate);

}  // namespace Qorlu
