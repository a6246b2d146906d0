// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The same sprite drawn with pixman, the renderer the X server and cairo
// use: a peer to hold our blits against in the same run. Only the
// benchmarks link it.

#include <pixman.h>

#include <cstdint>
#include <vector>

namespace Qorlu {
class MemoryImage;
}

namespace Qorlu::Bench {

class PixmanPeer {
public:
    // Wraps `screen` (the destination, drawn into in place) and a
    // premultiplied copy of `sprite`, made once as pixman expects it.
    PixmanPeer(Qorlu::MemoryImage& screen, const Qorlu::MemoryImage& sprite);
    ~PixmanPeer();
    PixmanPeer(const PixmanPeer&) = delete;
    PixmanPeer& operator=(const PixmanPeer&) = delete;

    // Alpha blended, as DRAWMODE_NORMAL.
    void Over(int x, int y);
    // Source times its alpha added and saturated, as DRAWMODE_ADDITIVE.
    void Add(int x, int y);
    // Turned by `angle` radians about the sprite's middle, sampled
    // bilinearly, the middle landing where Graphics::DrawImageRotated puts it.
    void Rotated(int x, int y, double angle);

private:
    std::vector<uint32_t> premultiplied;
    pixman_image_t* source = nullptr;
    pixman_image_t* destination = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace Qorlu::Bench
