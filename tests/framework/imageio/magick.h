// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test pictures made and decoded by ImageMagick, an independent codec, so
// that our decoders are checked against files we did not write ourselves.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"

namespace Qorlu::Testing {

// A fresh folder under the system's temp folder, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

// Runs `convert <arguments>`; the caller quotes paths. False when it fails.
bool Convert(const std::string& arguments);

// ImageMagick's own decode of the first frame of `path`, composed onto its
// canvas, as 8-bit RGBA packed into 0xAARRGGBB. Empty on failure.
ImageData MagickDecode(const std::string& path);

std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The largest per-channel difference between two pictures of the same size,
// counting pixels transparent in both as equal whatever their colour, and
// where it was first found. `largest` is -1 when the sizes differ.
struct Difference {
    int largest = 0;
    size_t index = 0;
    uint32_t a = 0;
    uint32_t b = 0;
};
Difference CompareImages(const ImageData& a, const ImageData& b);
std::ostream& operator<<(std::ostream& os, const Difference& d);

}  // namespace Qorlu::Testing
