// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packing of byte-order pixels into 0xAARRGGBB words.

#include <cstdint>

namespace Qorlu {

constexpr uint32_t PackArgb(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace Qorlu
