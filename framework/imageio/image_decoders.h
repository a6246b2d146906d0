// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoders from a file held in memory. Each returns null for data it cannot
// read, never reads outside [data, data + size) and refuses pictures larger
// than IsImageSizeAllowed permits before allocating for them.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/imageio/image_data.h"

namespace Qorlu {

std::unique_ptr<ImageData> DecodePng(const uint8_t* data, size_t size);
std::unique_ptr<ImageData> DecodeJpeg(const uint8_t* data, size_t size);

// A truncated TGA or GIF yields null too: a half picture would pass for a
// complete one in the game.
std::unique_ptr<ImageData> DecodeTga(const uint8_t* data, size_t size);
std::unique_ptr<ImageData> DecodeGif(const uint8_t* data, size_t size);

}  // namespace Qorlu
