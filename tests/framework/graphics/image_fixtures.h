// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for building and reading test images.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/graphics/memory_image.h"

namespace Qorlu::Testing {

inline std::unique_ptr<MemoryImage> SolidImage(int w, int h, uint32_t argb) {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), argb);
    img->SetBits(pixels.data(), w, h);
    return img;
}

// Rows of pixels, top first.
inline std::unique_ptr<MemoryImage> ImageFromRows(std::initializer_list<std::initializer_list<uint32_t>> rows) {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels;
    int w = 0;
    int h = 0;
    for (const auto& row : rows) {
        w = int(row.size());
        pixels.insert(pixels.end(), row.begin(), row.end());
        ++h;
    }
    img->SetBits(pixels.data(), w, h);
    return img;
}

// Opaque and partly transparent pixels of scrambled colours, so that a draw
// over it goes through both blending branches.
inline std::unique_ptr<MemoryImage> MixedBackdrop(int w, int h) {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.push_back((i % 3 ? 0xFF000000u : 0x60000000u) | uint32_t(i * 2654435761u) >> 8);
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    return img;
}

// A w x h image whose every pixel is distinct (opaque, with varying colour).
inline std::unique_ptr<MemoryImage> PatternImage(int w, int h, uint32_t alpha = 0xFF) {
    auto img = std::make_unique<MemoryImage>();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back((alpha << 24) | uint32_t(x * 37 + 1) << 16 | uint32_t(y * 53 + 2) << 8 | 0x40);
    img->SetBits(pixels.data(), w, h);
    return img;
}

inline std::vector<uint32_t> Pixels(MemoryImage& img) {
    const uint32_t* p = img.GetBits();
    return std::vector<uint32_t>(p, p + size_t(img.width) * size_t(img.height));
}

}  // namespace Qorlu::Testing
