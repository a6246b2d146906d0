// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing 32-bit pictures as PNG (screenshots, generated art, test output).

#include <cstdint>
#include <string>
#include <vector>

namespace Qorlu {

class MemoryImage;

// RGBA, 8 bits per channel, from packed 0xAARRGGBB pixels. The same pixels
// always give the same bytes: fixed compression settings and no time stamp.
bool EncodePng(const uint32_t* bits, int width, int height, std::vector<uint8_t>& out);

// Replaces the file only once the whole picture is written; an old file
// survives any failure.
bool WritePng(const std::string& path, const uint32_t* bits, int width, int height);
bool WritePng(const std::string& path, MemoryImage& image);

}  // namespace Qorlu
