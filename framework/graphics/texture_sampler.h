// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nearest and bilinear sampling of a rectangle of straight-alpha pixels at
// 16.16 fixed-point coordinates (the centre of texel i is at i + 0.5).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Qorlu {

enum class TextureEdge { Transparent, Clamp };

// value in 16.16 fixed point, rounded half away from zero as std::llround
// rounds it, without the library call (two a row of every turned draw).
inline int64_t ToFixed16(double value) {
    const double scaled = value * 65536.0;
    if (!(std::fabs(scaled) < 0x1p62)) return std::llround(scaled);
    int64_t whole = int64_t(scaled);
    // Exact: whole and scaled are within a factor of two of each other.
    const double rest = scaled - double(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

// 255 / a in 16.16 fixed point, so that undoing premultiplication needs no
// division per channel.
inline constexpr std::array<uint32_t, 256> unpremultiplyFactors = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
}();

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

    template <TextureEdge edge>
    uint32_t Bilinear(int64_t u, int64_t v) const {
        u -= 32768;
        v -= 32768;
        int x0 = int(u >> 16);
        int y0 = int(v >> 16);
        uint32_t fx = uint32_t(u >> 8) & 0xFF;
        uint32_t fy = uint32_t(v >> 8) & 0xFF;
        uint32_t p00, p10, p01, p11;
        if (x0 >= 0 && y0 >= 0 && x0 + 1 < width && y0 + 1 < height) {
            const uint32_t* row = pixels + size_t(y0) * size_t(stride) + size_t(x0);
            p00 = row[0];
            p10 = row[1];
            p01 = row[stride];
            p11 = row[stride + 1];
        } else {
            p00 = At(x0, y0, edge);
            p10 = At(x0 + 1, y0, edge);
            p01 = At(x0, y0 + 1, edge);
            p11 = At(x0 + 1, y0 + 1, edge);
        }
        return Mix(p00, p10, p01, p11, fx, fy);
    }

    // The four texels around a sample point weighed by fx towards the right
    // and fy towards the bottom ones (0..255 each).
    static uint32_t Mix(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
        if ((fx | fy) == 0) return p00;
        uint32_t a = p00 >> 24;
        if ((p10 >> 24) == a && (p01 >> 24) == a && (p11 >> 24) == a) {
            if (a == 0) return 0;
            return Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
        }
        // Mixed alpha: interpolate premultiplied colours, so that clear
        // neighbours do not darken the edge.
        uint32_t mixed =
            Lerp(Lerp(Premultiply(p00), Premultiply(p10), fx), Lerp(Premultiply(p01), Premultiply(p11), fx), fy);
        return Unpremultiply(mixed);
    }

    // out[i] = the texel under (u + i du, v + i dv) for i < count. Clear
    // outside: a row crosses the texture in one stretch, found from its two
    // ends, and the texels along it are read without further checks.
    template <TextureEdge edge>
    void NearestRow(int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int count) const {
        if constexpr (edge == TextureEdge::Clamp) {
            for (int i = 0; i < count; ++i, u += du, v += dv) out[i] = At(int(u >> 16), int(v >> 16), edge);
        } else {
            int first = 0, last = count - 1;
            InsideStretch(u, v, du, dv, first, last);
            std::fill(out, out + std::min(first, count), 0u);
            std::fill(out + std::max(last + 1, first), out + count, 0u);
            u += du * first;
            v += dv * first;
            for (int i = first; i <= last; ++i, u += du, v += dv)
                out[i] = pixels[size_t(v >> 16) * size_t(stride) + size_t(u >> 16)];
        }
    }

    // Narrows [first, last] to the stretch of a row, texel under pixel i
    // at (u + i du, v + i dv), whose texels lie inside: a straight row
    // crosses the texture in one stretch, found from its two ends. Empty
    // (first > last) when it misses.
    void InsideStretch(int64_t u, int64_t v, int64_t du, int64_t dv, int& first, int& last) const {
        auto inside = [&](int i) {
            int x = int((u + du * i) >> 16), y = int((v + dv * i) >> 16);
            return x >= 0 && y >= 0 && x < width && y < height;
        };
        while (first <= last && !inside(first)) ++first;
        while (last > first && !inside(last)) --last;
    }

    template <bool bilinear, TextureEdge edge>
    uint32_t Sample(int64_t u, int64_t v) const {
        if constexpr (bilinear)
            return Bilinear<edge>(u, v);
        else
            return At(int(u >> 16), int(v >> 16), edge);
    }

    // Per channel (p x (256 - f) + q x f + 128) >> 8.
    static uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
        uint32_t g = 256 - f;
        uint32_t rb = (((p & 0xFF00FF) * g + (q & 0xFF00FF) * f + 0x800080) >> 8) & 0xFF00FF;
        uint32_t ag = (((p >> 8) & 0xFF00FF) * g + ((q >> 8) & 0xFF00FF) * f + 0x800080) & 0xFF00FF00;
        return ag | rb;
    }

    static uint32_t Premultiply(uint32_t p) {
        uint32_t a = p >> 24;
        auto scale = [a](uint32_t c) { return (c * a + 1 + ((c * a) >> 8)) >> 8; };  // c x a / 255
        return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }

    static uint32_t Unpremultiply(uint32_t p) {
        uint32_t a = p >> 24;
        if (a == 0) return 0;
        uint32_t factor = unpremultiplyFactors[a];
        auto scale = [factor](uint32_t c) { return std::min<uint32_t>((c * factor + 32768) >> 16, 255); };
        return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }
};

}  // namespace Qorlu
