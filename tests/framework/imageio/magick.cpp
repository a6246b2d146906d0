// SPDX-License-Identifier: GPL-3.0-or-later
#include "magick.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Qorlu::Testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qorlu-imageio-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder. On failure path stays empty,
    // and operator/ then gives "/name".
    if (mkdtemp(pattern.data())) path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // An empty path skips removal; the error_code overload keeps the destructor from throwing.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

bool Convert(const std::string& arguments) {
    // True only when convert exits with status 0. The arguments pass through the shell, hence
    // callers quote paths; stderr is discarded.
    return std::system(("convert " + arguments + " 2>/dev/null").c_str()) == 0;
}

namespace {

std::string RunAndRead(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // A nonzero exit status discards the output, so a failed command and a missing pipe both give
    // an empty string.
    return pclose(pipe) == 0 ? output : std::string();
}

}  // namespace

ImageData MagickDecode(const std::string& path) {
    // -auto-orient: ImageMagick keeps the rows of a bottom-up file in stored
    // order and only notes the orientation. -flatten onto a transparent
    // background places a frame on its canvas.
    const std::string source = "'" + path + "[0]' -auto-orient -background none -flatten";
    ImageData image;
    std::string size = RunAndRead("convert " + source + " -format '%w %h' info:- 2>/dev/null");
    // Empty output from a failed command fails the parse and returns an empty image with width 0.
    if (std::sscanf(size.c_str(), "%d %d", &image.width, &image.height) != 2) return {};
    // ImageMagick's own reduction of 16-bit samples is off by one now and
    // then; its 16-bit output scaled here with exact rounding is the truth.
    std::string rgba = RunAndRead("convert " + source + " -depth 16 -endian MSB rgba:- 2>/dev/null");
    // Four channels of two bytes each give 8 bytes per pixel; a 37x23 picture needs 6808 bytes.
    if (rgba.size() != size_t(image.width) * image.height * 8) return {};
    auto channel = [&](size_t sample) {
        const auto* p = reinterpret_cast<const uint8_t*>(&rgba[sample * 2]);
        // Scales a 16-bit sample to 8 bits, rounding to nearest: 0x8080 = 32896 gives (32896*255 +
        // 32767) / 65535 = 128, and 65535 gives 255.
        return (uint32_t((p[0] << 8) | p[1]) * 255 + 32767) / 65535;
    };
    image.bits.resize(size_t(image.width) * image.height);
    for (size_t i = 0; i < image.bits.size(); ++i)
        image.bits[i] =
            (channel(i * 4 + 3) << 24) | (channel(i * 4) << 16) | (channel(i * 4 + 1) << 8) | channel(i * 4 + 2);
    return image;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    // Write failures are not reported.
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Difference CompareImages(const ImageData& a, const ImageData& b) {
    Difference result;
    if (a.width != b.width || a.height != b.height || a.bits.size() != b.bits.size()) {
        // Size mismatch is marked by -1, below any real difference.
        result.largest = -1;
        return result;
    }
    for (size_t i = 0; i < a.bits.size(); ++i) {
        // Pixels with zero alpha in both pictures are skipped, whatever their colour bytes.
        if ((a.bits[i] >> 24) == 0 && (b.bits[i] >> 24) == 0) continue;
        // The shifts cover blue, green, red and alpha in turn.
        for (int shift = 0; shift < 32; shift += 8) {
            int diff = std::abs(int((a.bits[i] >> shift) & 0xFF) - int((b.bits[i] >> shift) & 0xFF));
            // Only a strictly larger difference replaces the record, so index keeps the first
            // pixel with the largest difference.
            if (diff > result.largest) result = {diff, i, a.bits[i], b.bits[i]};
        }
    }
    return result;
}

std::ostream& operator<<(std::ostream& os, const Difference& d) {
    return os << "difference " << d.largest << " at pixel " << d.index << std::hex << ": 0x" << d.a << " vs 0x" << d.b
              << std::dec;
}

}  // namespace Qorlu::Testing
