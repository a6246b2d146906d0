// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_media.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

namespace {
constexpr int kSampleRate = 44100;

// Appends the low `bytes` bytes of value, least significant first as WAV requires: 0x1234 with 2
// bytes gives 0x34, then 0x12.
void PutLe(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Copies exactly four characters, the length of every RIFF tag.
void Append(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Creates a w x h image whose pixels start transparent, ready to draw art onto.
std::unique_ptr<MemoryImage> BlankImage(int w, int h) {
    auto image = std::make_unique<MemoryImage>();
    image->Create(w, h);
    image->GetBits();  // make the transparent pixels exist
    image->CommitBits();
    return image;
}
}  // namespace

// At 160 ms the beep has 44100 * 160 / 1000 = 7056 frames and 14112 data bytes, so the RIFF size
// field is 36 + 14112 = 14148.
bool WriteBeepWav(const std::string& path, int hz, int ms) {
    const int frames = kSampleRate * ms / 1000;
    const double pi = std::acos(-1.0);
    std::vector<char> wav;
    Append(wav, "RIFF");
    PutLe(wav, 36 + frames * 2, 4);
    Append(wav, "WAVE");
    Append(wav, "fmt ");
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, kSampleRate, 4);
    // Byte rate and block align: two bytes per mono 16-bit frame.
    PutLe(wav, kSampleRate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    Append(wav, "data");
    PutLe(wav, frames * 2, 4);
    for (int i = 0; i < frames; ++i) {
        // A short fade at both ends keeps the speaker from clicking.
        const double edge = std::min({1.0, i / 400.0, (frames - i) / 400.0});
        const double sample = 0.4 * edge * std::sin(2 * pi * hz * i / kSampleRate);
        // The int16 cast keeps negative samples as two's complement bits. The peak amplitude is
        // 0.4 * 32767, about 13107.
        PutLe(wav, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    // False when opening or writing the file fails.
    return static_cast<bool>(file);
}

// Two overlapping fills leave out the corner pixels, rounding the dark track, and a lighter 2 px
// line runs along its middle.
std::unique_ptr<MemoryImage> MakeSliderTrack() {
    auto image = BlankImage(24, 8);
    Graphics g(image.get());
    g.SetColor(Color(40, 48, 72));
    g.FillRect(2, 1, 20, 6);
    g.FillRect(1, 2, 22, 4);
    g.SetColor(Color(120, 140, 190));
    g.FillRect(2, 3, 20, 2);
    return image;
}

// A dark 1 px border around a light face, with three grip lines.
std::unique_ptr<MemoryImage> MakeSliderThumb() {
    auto image = BlankImage(12, 20);
    Graphics g(image.get());
    g.SetColor(Color(20, 20, 30));
    g.FillRect(0, 0, 12, 20);
    g.SetColor(Color(230, 230, 240));
    g.FillRect(1, 1, 10, 18);
    g.SetColor(Color(160, 170, 200));
    g.FillRect(3, 5, 6, 1);
    g.FillRect(3, 9, 6, 1);
    g.FillRect(3, 13, 6, 1);
    return image;
}

}  // namespace Qorlu
