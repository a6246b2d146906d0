// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/au_file.h"

#include "framework/sound/chunk_reader.h"
#include "framework/sound/sound_limits.h"

namespace Qorlu {
namespace {

// The header is six 32-bit fields: the tag, then offset, size, encoding, rate and channels.
constexpr uint32_t kHeaderBytes = 24;
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;
constexpr uint32_t kEncodingMuLaw = 1;
constexpr uint32_t kEncodingLinear8 = 2;
constexpr uint32_t kEncodingLinear16 = 3;

// Example: code 0x00 inverts to 0xFF, so the exponent is 7 and the mantissa is 15. That gives
// ((120+132)<<7)-132 = 32124, and the set top bit makes it -32124. Code 0xFF gives 0.
int16_t ExpandMuLaw(uint8_t code) {
    const int value = ~code & 0xFF;
    const int exponent = (value >> 4) & 0x07;
    const int mantissa = value & 0x0F;
    const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return static_cast<int16_t>((value & 0x80) ? -magnitude : magnitude);
}

}  // namespace

bool DecodeAu(const uint8_t* data, size_t size, SoundData& out) {
    ChunkReader header(data, size);
    uint32_t dataOffset = 0, dataSize = 0, encoding = 0, rate = 0, channels = 0;
    // The fields are read in file order, and the first short read fails the whole decode.
    if (!header.Tag(".snd") || !header.U32BigEndian(dataOffset) || !header.U32BigEndian(dataSize) ||
        !header.U32BigEndian(encoding) || !header.U32BigEndian(rate) || !header.U32BigEndian(channels))
        return false;
    // Checking that dataOffset is at most size keeps the subtraction below from wrapping around.
    if (dataOffset < kHeaderBytes || dataOffset > size || !IsSupportedFormat(rate, channels)) return false;
    const size_t available = size - dataOffset;
    // Writers that stream leave the size unknown: the samples run to the end.
    const size_t length = dataSize == kUnknownSize ? available : dataSize;
    if (length > available) return false;

    size_t bytesPerSample = 1;
    if (encoding == kEncodingLinear16) {
        bytesPerSample = 2;
    } else if (encoding != kEncodingMuLaw && encoding != kEncodingLinear8) {
        return false;
    }
    // Rounds down to whole frames. For example, 16-bit stereo with 10 bytes holds 2 frames, which
    // is 4 samples, and the trailing bytes are dropped.
    const size_t sampleCount = length / (bytesPerSample * channels) * channels;
    if (sampleCount > kMaxDecodedSamples) return false;

    const uint8_t* bytes = data + dataOffset;
    // Decoding goes into a local object, so every false return leaves out untouched.
    SoundData decoded;
    decoded.sampleRate = static_cast<int>(rate);
    decoded.channels = static_cast<int>(channels);
    decoded.samples.resize(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i) {
        int16_t sample = 0;
        if (encoding == kEncodingMuLaw) {
            sample = ExpandMuLaw(bytes[i]);
        } else if (encoding == kEncodingLinear8) {
            // Example: byte 0x80 becomes -32768, and byte 0x7F becomes 32512.
            sample = static_cast<int16_t>(static_cast<int8_t>(bytes[i]) * 256);
        } else {
            // Each sample is a big-endian pair. For example, bytes 0xFF 0xFE give 0xFFFE, which
            // reads as -2.
            sample = static_cast<int16_t>(static_cast<uint16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]));
        }
        decoded.samples[i] = sample;
    }
    out = std::move(decoded);
    return true;
}

}  // namespace Qorlu
