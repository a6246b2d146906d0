// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/testcard/card_pictures.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/graphics.h"

namespace Qorlu::testcard {

namespace {

// Every picture starts here, writes packed pixels through GetBits, then calls BitsChanged and
// CommitBits.
std::unique_ptr<MemoryImage> Blank(int w, int h) {
    auto image = std::make_unique<MemoryImage>();
    image->Create(w, h);
    image->Clear();
    return image;
}

// Alpha goes in the top byte, then red, green and blue. For example, Pack(255, 10, 20, 40) is
// 0xFF0A1428.
uint32_t Pack(int a, int r, int g, int b) { return (uint32_t(a) << 24) | (r << 16) | (g << 8) | b; }

}  // namespace

std::unique_ptr<MemoryImage> MakeSprite() {
    auto image = Blank(64, 64);
    uint32_t* bits = image->GetBits();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double d = std::hypot(x - 31.5, y - 31.5);
            // Alpha is 0 from d = 30 outward and reaches 255 by d ≈ 28, a two-pixel soft edge.
            // Shade drops 3 per pixel, so green falls from about 216 at the centre to about 172 at
            // the rim.
            int alpha = int(std::clamp((30.0 - d) * 128.0, 0.0, 255.0));
            int shade = int(std::clamp(255 - d * 3, 0.0, 255.0));
            bits[y * 64 + x] = Pack(alpha, 255, 90 + shade / 2, 20);
        }
    // The raw pixel writes are marked changed before Graphics draws the arrow and mark over them.
    // The commit comes after those draws.
    image->BitsChanged();
    Graphics g(image.get());
    g.SetColor(Color(255, 255, 255));
    const Point arrow[] = {{14, 27}, {36, 27}, {36, 18}, {52, 32}, {36, 46}, {36, 37}, {14, 37}};
    g.PolyFill(arrow, 7);
    g.SetColor(Color(40, 80, 255));
    g.FillRect(6, 6, 10, 10);
    image->CommitBits();
    return image;
}

std::unique_ptr<MemoryImage> MakeDisc() {
    auto image = Blank(48, 48);
    uint32_t* bits = image->GetBits();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            double d = std::hypot(x - 23.5, y - 23.5);
            // The fade is (23 - d) * 40, full from d ≈ 16.6 and zero at d = 23, a soft edge about
            // 6 pixels wide.
            bits[y * 48 + x] = Pack(int(std::clamp((23.0 - d) * 40.0, 0.0, 255.0)), 255, 255, 255);
        }
    image->BitsChanged();
    image->CommitBits();
    return image;
}

std::unique_ptr<MemoryImage> MakeBoxFrame() {
    auto image = Blank(24, 24);
    uint32_t* bits = image->GetBits();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // 8-pixel bands split the 24 x 24 frame into a 3 x 3 grid of 8 x 8 parts. The edges
            // get stripes two pixels wide along the diagonals, and the outermost ring is
            // overwritten with the darkest colour.
            bool edgeX = x < 8 || x >= 16;
            bool edgeY = y < 8 || y >= 16;
            uint32_t pixel = Pack(255, 235, 235, 220);  // centre
            if (edgeX && edgeY)
                pixel = Pack(255, 30, 60, 120);  // corners
            else if (edgeX || edgeY)
                pixel = ((x + y) / 2) % 2 ? Pack(255, 70, 140, 200) : Pack(255, 120, 190, 240);
            if (x == 0 || y == 0 || x == 23 || y == 23) pixel = Pack(255, 10, 20, 40);
            bits[y * 24 + x] = pixel;
        }
    image->BitsChanged();
    image->CommitBits();
    return image;
}

std::unique_ptr<MemoryImage> MakeTexture() {
    auto image = Blank(64, 64);
    uint32_t* bits = image->GetBits();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // 8 x 8 checker squares. Red and green rise 4 per pixel to 252, blue falls from 255 to
            // 129, and dark squares are divided by 3.
            bool dark = ((x / 8) + (y / 8)) % 2;
            int r = x * 4, g = y * 4, b = 255 - x * 2;
            if (dark) r /= 3, g /= 3, b /= 3;
            bits[y * 64 + x] = Pack(255, r, g, b);
        }
    image->BitsChanged();
    image->CommitBits();
    return image;
}

}  // namespace Qorlu::testcard
