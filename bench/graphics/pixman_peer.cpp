// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/graphics/pixman_peer.h"

#include <cmath>

#include "framework/graphics/memory_image.h"

namespace Qorlu::Bench {

namespace {

uint32_t Premultiply(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * a + 127) / 255 << shift; };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

PixmanPeer::PixmanPeer(Qorlu::MemoryImage& screen, const Qorlu::MemoryImage& sprite)
    : width(sprite.width), height(sprite.height) {
    premultiplied.reserve(sprite.bits.size());
    for (uint32_t pixel : sprite.bits) premultiplied.push_back(Premultiply(pixel));
    source = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, premultiplied.data(), width * 4);
    // The screen's alpha is never shown: x8r8g8b8, as a window's pixels are.
    destination =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, screen.width, screen.height, screen.GetBits(), screen.width * 4);
}

PixmanPeer::~PixmanPeer() {
    pixman_image_unref(source);
    pixman_image_unref(destination);
}

void PixmanPeer::Over(int x, int y) {
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, destination, 0, 0, 0, 0, x, y, width, height);
}

void PixmanPeer::Add(int x, int y) {
    pixman_image_composite32(PIXMAN_OP_ADD, source, nullptr, destination, 0, 0, 0, 0, x, y, width, height);
}

void PixmanPeer::Rotated(int x, int y, double angle) {
    // pixman maps each destination pixel back into the source: the inverse
    // of turning about the middle and moving the middle to (x, y) + middle.
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    pixman_f_transform back;
    pixman_f_transform_init_translate(&back, -(x + cx), -(y + cy));
    pixman_f_transform_rotate(&back, nullptr, std::cos(angle), -std::sin(angle));
    pixman_f_transform_translate(&back, nullptr, cx, cy);
    pixman_transform fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &back);
    pixman_image_set_transform(source, &fixed);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // The turned sprite's bounding box, as the draw covers it.
    const double c = std::fabs(std::cos(angle));
    const double s = std::fabs(std::sin(angle));
    const int boxW = int(std::ceil(width * c + height * s)) + 2;
    const int boxH = int(std::ceil(width * s + height * c)) + 2;
    const int left = int(std::floor(x + cx - boxW / 2.0));
    const int top = int(std::floor(y + cy - boxH / 2.0));
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, destination, left, top, 0, 0, left, top, boxW, boxH);
    pixman_image_set_transform(source, nullptr);
    pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

}  // namespace Qorlu::Bench
