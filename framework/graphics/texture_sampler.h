#pragma once
// Nearest and bilinear sampling of a rectangle of straight-alpha pixels at
// 16.16 fixed-point coordinates (the centre of texel i is at i + 0.5).

#include <algorithm>
#include <cstdint>

namespace Qorlu {

enum class TextureEdge { Transparent, Clamp };

struct Texture {
    const uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;

    uint32_t At(int x, int y, TextureEdge edge) const {
        if (edge == TextureEdge::Clamp) {
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
        } else if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return pixels[size_t(y) * size_t(stride) + size_t(x)];
    }

    uint32_t Nearest(int64_t u, int64_t v, TextureEdge edge) const {
        return At(int(u >> 16), int(v >> 16), edge);
    }

    uint32_t Bilinear(int64_t u, int64_t v, TextureEdge edge) const {
        u -= 32768;
        v -= 32768;
        int x0 = int(u >> 16);
        int y0 = int(v >> 16);
        uint32_t fx = uint32_t(u >> 8) & 0xFF;
        uint32_t fy = uint32_t(v >> 8) & 0xFF;
        uint32_t p00 = At(x0, y0, edge);
        if (fx == 0 && fy == 0) return p00;
        uint32_t p[4] = {p00, At(x0 + 1, y0, edge), At(x0, y0 + 1, edge), At(x0 + 1, y0 + 1, edge)};
        uint32_t w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
        uint32_t alphaSum = 0;
        for (int i = 0; i < 4; ++i) alphaSum += w[i] * (p[i] >> 24);
        if (alphaSum == 0) return 0;
        uint32_t a0 = p[0] >> 24;
        bool sameAlpha = (p[1] >> 24) == a0 && (p[2] >> 24) == a0 && (p[3] >> 24) == a0;
        uint32_t out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            uint64_t sum = 0;
            if (sameAlpha) {
                for (int i = 0; i < 4; ++i) sum += uint64_t(w[i]) * ((p[i] >> shift) & 0xFF);
                out |= uint32_t(sum >> 16) << shift;
            } else {
                // Colours weighted by their alpha, so that transparent
                // neighbours do not darken the edge.
                for (int i = 0; i < 4; ++i) sum += uint64_t(w[i]) * (p[i] >> 24) * ((p[i] >> shift) & 0xFF);
                out |= uint32_t(std::min<uint64_t>(sum / alphaSum, 255)) << shift;
            }
        }
        uint32_t alpha = sameAlpha ? a0 : (alphaSum + 32768) >> 16;
        return out | (alpha << 24);
    }

    uint32_t Sample(int64_t u, int64_t v, bool bilinear, TextureEdge edge) const {
        return bilinear ? Bilinear(u, v, edge) : Nearest(u, v, edge);
    }
};

}  // namespace Qorlu
