// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/wav_file.h"

#include <algorithm>

#include "framework/sound/chunk_reader.h"
#include "framework/sound/sound_limits.h"

namespace Qorlu {
namespace {

constexpr uint16_t kFormatPcm = 1;
// The "dep " chunk holds the name length, the name and an 8-byte time.
constexpr uint32_t kDependencyOverhead = 10;
// The longest source name kept. EncodeCachedWav truncates names to this length so its output
// passes ReadDependency.
constexpr size_t kMaxDependencyName = 4096;

// These defaults apply when a file has no "fmt " chunk: 16-bit mono at 22050 Hz.
struct Format {
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bitsPerSample = 16;
};

// Takes the chunk by value, so reading advances only this copy. Byte rate and block align are read
// past unchecked. Only PCM with 8 or 16 bits, and a rate and channel count that IsSupportedFormat
// accepts, is allowed.
bool ReadFormat(ChunkReader chunk, Format& format) {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0, bytesPerSecond = 0;
    if (!chunk.U16(tag) || !chunk.U16(channels) || !chunk.U32(rate) || !chunk.U32(bytesPerSecond) ||
        !chunk.U16(blockAlign) || !chunk.U16(bits))
        return false;
    if (tag != kFormatPcm || (bits != 8 && bits != 16) || !IsSupportedFormat(rate, channels)) return false;
    format = {channels, rate, bits};
    return true;
}

bool ReadDependency(ChunkReader chunk, uint32_t chunkLength, WavDependency& dependency) {
    uint16_t nameLength = 0;
    if (chunkLength < kDependencyOverhead || !chunk.U16(nameLength)) return false;
    // Both the name bound and the fit inside the chunk are checked before copying; e.g. a 5-byte
    // name needs a chunk of at least 15 bytes.
    if (nameLength > kMaxDependencyName || nameLength + kDependencyOverhead > chunkLength) return false;
    // Copies straight from the chunk's current position; Skip then moves past the name to the
    // 8-byte time.
    dependency.sourceName.assign(reinterpret_cast<const char*>(chunk.Here()), nameLength);
    chunk.Skip(nameLength);
    if (!chunk.U64(dependency.writeTime)) return false;
    dependency.present = true;
    return true;
}

bool ConvertSamples(const uint8_t* bytes, size_t length, uint8_t key, const Format& format, SoundData& out) {
    const size_t bytesPerSample = format.bitsPerSample / 8;
    const size_t frameBytes = bytesPerSample * format.channels;
    // Only whole frames count: 10 bytes of 16-bit stereo give 2 frames, or 4 samples, and the last
    // 2 bytes are dropped.
    const size_t sampleCount = length / frameBytes * format.channels;
    // Checked before resizing, so an oversized data chunk fails without allocating.
    if (sampleCount > kMaxDecodedSamples) return false;
    out.sampleRate = static_cast<int>(format.sampleRate);
    out.channels = format.channels;
    out.samples.resize(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i) {
        // For 8-bit data, byte 0x80 becomes 0, 0xFF becomes 32512 and 0x00 becomes -32768.
        if (bytesPerSample == 1) {
            // 8-bit WAV samples are unsigned around 128.
            out.samples[i] = static_cast<int16_t>((static_cast<int>(bytes[i] ^ key) - 128) * 256);
        } else {
            // Little-endian: each byte is unscrambled with the key first, then low | high << 8 is
            // read as signed, so bytes 0xFE 0xFF give -2.
            const uint8_t low = bytes[2 * i] ^ key;
            const uint8_t high = bytes[2 * i + 1] ^ key;
            out.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
        }
    }
    return true;
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

template <typename T>
void PutLittle(std::vector<uint8_t>& out, T value) {
    // Writes little-endian whatever the host byte order. Widening to uint64_t first keeps shifts
    // of up to 56 bits defined for every T.
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

}  // namespace

// Chunks may come in any order, since samples are converted only after every chunk has been seen.
// For example, a "fmt " placed after "data" still applies.
bool DecodeWav(const uint8_t* data, size_t size, SoundData& out, WavDependency* dependency) {
    ChunkReader reader(data, size);
    uint32_t riffLength = 0;
    if (!reader.Tag("RIFF") || !reader.U32(riffLength) || !reader.Tag("WAVE")) return false;

    Format format;
    WavDependency dep;
    uint8_t key = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    while (reader.Remaining() >= 8) {
        // Standard writers pad odd chunks with a zero byte, which can never start
        // a chunk id; our own cache files do not pad, so only skip a real pad.
        if (reader.Position() % 2 == 1 && *reader.Here() == 0) reader.Skip(1);
        if (reader.Remaining() < 8) break;
        const std::string_view tag(reinterpret_cast<const char*>(reader.Here()), 4);
        uint32_t length = 0;
        reader.Skip(4);
        reader.U32(length);
        // A chunk longer than what is left means the file is truncated, so decoding fails rather
        // than reading short.
        if (length > reader.Remaining()) return false;
        // The sub-reader is limited to this chunk, so its parsers cannot read into the next one.
        const ChunkReader chunk(reader.Here(), length);
        if (tag == "fmt ") {
            if (!ReadFormat(chunk, format)) return false;
        } else if (tag == "dep ") {
            if (!ReadDependency(chunk, length, dep)) return false;
        } else if (tag == "xor ") {
            if (length < 1) return false;
            key = *chunk.Here();
        } else if (tag == "data" && !samples) {
            samples = reader.Here();
            sampleBytes = length;
        }
        reader.Skip(length);
    }
    if (!samples) return false;
    SoundData decoded;
    if (!ConvertSamples(samples, sampleBytes, key, format, decoded)) return false;
    // `out` and `dependency` change only on success; `dependency` then reports present as false
    // when there was no "dep " chunk.
    out = std::move(decoded);
    if (dependency) *dependency = std::move(dep);
    return true;
}

std::vector<uint8_t> EncodeCachedWav(const SoundData& sound, const std::string& sourceName, uint64_t sourceWriteTime,
                                     uint8_t key) {
    const std::string name = sourceName.substr(0, std::min(sourceName.size(), kMaxDependencyName));
    const uint32_t dataLength = static_cast<uint32_t>(sound.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(sound.channels);
    // The output is always 16-bit, so a frame takes two bytes per channel.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);

    std::vector<uint8_t> out;
    out.reserve(64 + name.size() + dataLength);
    PutTag(out, "RIFF");
    PutLittle<uint32_t>(out, dataLength + 36);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle<uint32_t>(out, 16);
    PutLittle<uint16_t>(out, kFormatPcm);
    PutLittle<uint16_t>(out, channels);
    PutLittle<uint32_t>(out, static_cast<uint32_t>(sound.sampleRate));
    // Byte rate is rate times block align; e.g. 22050 Hz stereo gives 88200.
    PutLittle<uint32_t>(out, static_cast<uint32_t>(sound.sampleRate) * blockAlign);
    PutLittle<uint16_t>(out, blockAlign);
    PutLittle<uint16_t>(out, 16);
    PutTag(out, "dep ");
    // The length covers the 2-byte name length, the name and the 8-byte time. An odd name length
    // leaves the later chunks at odd offsets with no padding.
    PutLittle<uint32_t>(out, static_cast<uint32_t>(name.size()) + kDependencyOverhead);
    PutLittle<uint16_t>(out, static_cast<uint16_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    PutLittle<uint64_t>(out, sourceWriteTime);
    PutTag(out, "xor ");
    PutLittle<uint32_t>(out, 1);
    out.push_back(key);
    PutTag(out, "data");
    PutLittle<uint32_t>(out, dataLength);
    // Each sample is written low byte first and XOR-ed with the key, the inverse of the 16-bit
    // branch of ConvertSamples.
    for (int16_t sample : sound.samples) {
        const uint16_t bits = static_cast<uint16_t>(sample);
        out.push_back(static_cast<uint8_t>(bits & 0xFF) ^ key);
        out.push_back(static_cast<uint8_t>(bits >> 8) ^ key);
    }
    return out;
}

}  // namespace Qorlu
