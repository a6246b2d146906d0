// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Qorlu::test {

// A WAV file as a standard writer makes it: RIFF, "fmt " (PCM), optional
// extra chunks before "data", odd chunks padded.
struct WavChunk {
    std::string id;
    std::vector<uint8_t> body;
};
std::vector<uint8_t> MakeWav(int bits, int channels, int rate, const std::vector<uint8_t>& data,
                             const std::vector<WavChunk>& extraChunks = {});
// 16-bit little-endian bytes of `samples`.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples);

// A Sun audio file with the given encoding (1 mu-law, 2 linear 8, 3 linear 16).
std::vector<uint8_t> MakeAu(uint32_t encoding, uint32_t rate, uint32_t channels, const std::vector<uint8_t>& data);

// Ogg Vorbis encoded with libvorbisenc from interleaved samples.
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int channels, int rate);
// `frames` frames of a sine of `hz` at `amplitude`, the same on every channel.
std::vector<int16_t> Sine(int frames, int channels, int rate, double hz, double amplitude);

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh folder that is removed afterwards; the working directory moves into
// it for as long as it lives, so relative sound names resolve there.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};

}  // namespace Qorlu::test
