// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoded picture as every loader hands it over.

#include <cstdint>
#include <vector>

namespace Qorlu {

// Pixels are packed 0xAARRGGBB, row by row from the top.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> bits;
};

// Picture files come from the data folder or an archive and may be damaged or
// hostile: no decoder allocates for a picture larger than this.
inline constexpr int64_t kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t(64) << 20;

constexpr bool IsImageSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace Qorlu
