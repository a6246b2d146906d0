// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/bilinear_rows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Qorlu::BilinearRows {
namespace {

// One text for every build, as the row kernels are written: the compiler's
// vector types, cloned for AVX2 and the baseline; wide vectors only cross
// inlined helpers.
#define QORLU_MIX_KERNEL __attribute__((target_clones("avx2", "default")))
#define QORLU_INLINE inline __attribute__((always_inline))

constexpr int kStep = 8;
typedef uint32_t Lanes __attribute__((vector_size(kStep * 4)));
typedef int32_t Mask __attribute__((vector_size(kStep * 4)));

QORLU_INLINE void Load(Lanes& v, const uint32_t* p) { std::memcpy(&v, p, sizeof v); }
QORLU_INLINE void Store(uint32_t* p, const Lanes& v) { std::memcpy(p, &v, sizeof v); }

QORLU_INLINE bool Any(const Mask& m) {
    int32_t any = 0;
    for (int k = 0; k < kStep; ++k) any |= m[k];
    return any != 0;
}

// A pixel's channels in 16-bit lanes, two pairs: blue and red, green and
// alpha. The mixing sums stay within 16 bits, so that the narrow (and
// cheaper) multiplies give Texture's arithmetic exactly.
typedef uint16_t Channels __attribute__((vector_size(kStep * 4)));

struct Pairs {
    Channels blueRed;
    Channels greenAlpha;
};

QORLU_INLINE void Split(const Lanes& p, Pairs& out) {
    out.blueRed = (Channels)(p & 0x00FF00FFu);
    out.greenAlpha = (Channels)((p >> 8) & 0x00FF00FFu);
}

QORLU_INLINE void Join(const Pairs& p, Lanes& out) { out = (Lanes)p.blueRed | ((Lanes)p.greenAlpha << 8); }

// A weight 0..255 of each pixel in both lanes of its pairs, and 256 less it.
struct Weights {
    Channels toward;
    Channels away;
};

QORLU_INLINE void WeightsOf(const Lanes& f, Weights& out) {
    out.toward = (Channels)(f | (f << 16));
    out.away = 256 - out.toward;
}

// Texture::Lerp: (p x (256 - f) + q x f + 128) >> 8 per channel.
QORLU_INLINE void Lerp(const Pairs& p, const Pairs& q, const Weights& w, Pairs& out) {
    out.blueRed = (p.blueRed * w.away + q.blueRed * w.toward + 0x80) >> 8;
    out.greenAlpha = (p.greenAlpha * w.away + q.greenAlpha * w.toward + 0x80) >> 8;
}

// The four texels mixed across, then down.
QORLU_INLINE void Bilerp(const Pairs& a, const Pairs& b, const Pairs& c, const Pairs& d, const Weights& across,
                         const Weights& down, Pairs& out) {
    Pairs top, bottom;
    Lerp(a, b, across, top);
    Lerp(c, d, across, bottom);
    Lerp(top, bottom, down, out);
}

// Texture::Premultiply: c x a / 255 for the colour channels, alpha kept.
QORLU_INLINE void Premultiply(const Lanes& p, Pairs& out) {
    Lanes a = p >> 24;
    Channels alpha = (Channels)(a | (a << 16));
    Split(p, out);
    Channels blueRed = out.blueRed * alpha;
    Channels greenAlpha = out.greenAlpha * alpha;
    out.blueRed = (blueRed + 1 + (blueRed >> 8)) >> 8;
    greenAlpha = (greenAlpha + 1 + (greenAlpha >> 8)) >> 8;
    out.greenAlpha = (Channels)(((Lanes)greenAlpha & 0xFFu) | (a << 16));
}

QORLU_INLINE void Unscale(const Lanes& c, const Lanes& factor, Lanes& out) {
    out = (c * factor + 32768u) >> 16;
    out = out > 255u ? Lanes{} + 255u : out;
}

QORLU_INLINE void Unpremultiply(const Lanes& p, Lanes& out) {
    Lanes a = p >> 24;
    Lanes factor;
    for (int k = 0; k < kStep; ++k) factor[k] = unpremultiplyFactors[a[k]];
    Lanes r, g, b;
    Unscale((p >> 16) & 0xFFu, factor, r);
    Unscale((p >> 8) & 0xFFu, factor, g);
    Unscale(p & 0xFFu, factor, b);
    out = a == 0u ? Lanes{} : (a << 24) | (r << 16) | (g << 8) | b;
}

// Whole steps of count; the weights advance with the pixels when
// weightsVary, else the first step's serve them all.
QORLU_MIX_KERNEL int MixSteps(const uint32_t* p00, const uint32_t* p10, const uint32_t* p01, const uint32_t* p11,
                              const uint32_t* fx, const uint32_t* fy, bool weightsVary, uint32_t* out, int count) {
    const int weightMask = weightsVary ? ~0 : 0;
    int i = 0;
    for (; i + kStep <= count; i += kStep) {
        Lanes a, b, c, d, x, y;
        Load(a, p00 + i);
        Load(b, p10 + i);
        Load(c, p01 + i);
        Load(d, p11 + i);
        if (!Any((Mask)(a | b | c | d))) {
            Store(out + i, Lanes{});
            continue;
        }
        Load(x, fx + (i & weightMask));
        Load(y, fy + (i & weightMask));
        Weights across, down;
        WeightsOf(x, across);
        WeightsOf(y, down);
        Lanes alpha = a >> 24;
        Mask sameAlpha = (alpha == (b >> 24)) & (alpha == (c >> 24)) & (alpha == (d >> 24));
        Pairs pa, pb, pc, pd, mixed;
        Split(a, pa);
        Split(b, pb);
        Split(c, pc);
        Split(d, pd);
        Bilerp(pa, pb, pc, pd, across, down, mixed);
        Lanes result;
        Join(mixed, result);
        result = alpha == 0u ? Lanes{} : result;
        if (Any(~sameAlpha)) {
            // Mixed alpha: premultiplied, so that clear neighbours do not
            // darken the edge.
            Premultiply(a, pa);
            Premultiply(b, pb);
            Premultiply(c, pc);
            Premultiply(d, pd);
            Bilerp(pa, pb, pc, pd, across, down, mixed);
            Lanes premultiplied, straight;
            Join(mixed, premultiplied);
            Unpremultiply(premultiplied, straight);
            result = sameAlpha ? result : straight;
        }
        result = (x | y) == 0u ? a : result;
        Store(out + i, result);
    }
    return i;
}

// Texels [x, x + n) of row y, by the edge rule outside the texture.
template <TextureEdge edge>
void FetchRow(const Texture& t, int x, int y, int n, uint32_t* out) {
    if (edge == TextureEdge::Transparent && (y < 0 || y >= t.height)) {
        std::fill(out, out + n, 0u);
        return;
    }
    if (edge == TextureEdge::Clamp) y = std::clamp(y, 0, t.height - 1);
    const uint32_t* row = t.pixels + size_t(y) * size_t(t.stride);
    // out[j] shows texel x + j: [0, inside) lie left of the texture,
    // [beyond, n) right of it.
    const int inside = std::clamp(-x, 0, n);
    const int beyond = std::clamp(t.width - x, inside, n);
    std::fill(out, out + inside, edge == TextureEdge::Clamp ? row[0] : 0u);
    std::memcpy(out + inside, row + x + inside, size_t(beyond - inside) * sizeof(uint32_t));
    std::fill(out + beyond, out + n, edge == TextureEdge::Clamp ? row[t.width - 1] : 0u);
}

struct Scratch {
    std::vector<uint32_t> p00, p10, p01, p11, fx, fy, out;

    // Room for n entries; steps run past the row's pixels into clear
    // texels (ClearFrom), so that they need no scalar tail.
    void Size(int n) {
        for (auto* v : {&p00, &p10, &p01, &p11, &fx, &fy, &out})
            if (v->size() < size_t(n)) v->resize(size_t(n));
    }
    void ClearFrom(int first, int end) {
        for (auto* v : {&p00, &p10, &p01, &p11}) std::fill(v->begin() + first, v->begin() + end, 0u);
    }
};

int WholeSteps(int count) { return (count + kStep - 1) / kStep * kStep; }

}  // namespace

void Mix(const uint32_t* p00, const uint32_t* p10, const uint32_t* p01, const uint32_t* p11, const uint32_t* fx,
         const uint32_t* fy, uint32_t* out, int count) {
    for (int i = MixSteps(p00, p10, p01, p11, fx, fy, true, out, count); i < count; ++i)
        out[i] = Texture::Mix(p00[i], p10[i], p01[i], p11[i], fx[i], fy[i]);
}

template <TextureEdge edge>
void Sample(const Texture& texture, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int count) {
    if (count <= 0) return;
    static thread_local Scratch s;
    const int steps = WholeSteps(count);
    u -= 32768;
    v -= 32768;
    if (du == 65536 && dv == 0) {
        // A sub-pixel shift: one pair of texel rows, the same weights
        // everywhere, and each pixel's right texel is the next one's left.
        s.Size(steps + 1);
        s.ClearFrom(count + 1, steps + 1);
        const int x0 = int(u >> 16);
        const int y0 = int(v >> 16);
        FetchRow<edge>(texture, x0, y0, count + 1, s.p00.data());
        FetchRow<edge>(texture, x0, y0 + 1, count + 1, s.p01.data());
        std::fill(s.fx.begin(), s.fx.begin() + kStep, uint32_t(u >> 8) & 0xFF);
        std::fill(s.fy.begin(), s.fy.begin() + kStep, uint32_t(v >> 8) & 0xFF);
        MixSteps(s.p00.data(), s.p00.data() + 1, s.p01.data(), s.p01.data() + 1, s.fx.data(), s.fy.data(), false,
                 s.out.data(), steps);
    } else {
        s.Size(steps);
        s.ClearFrom(count, steps);
        for (int i = 0; i < count; ++i, u += du, v += dv) {
            const int x0 = int(u >> 16);
            const int y0 = int(v >> 16);
            s.fx[size_t(i)] = uint32_t(u >> 8) & 0xFF;
            s.fy[size_t(i)] = uint32_t(v >> 8) & 0xFF;
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < texture.width && y0 + 1 < texture.height) {
                const uint32_t* p = texture.pixels + size_t(y0) * size_t(texture.stride) + size_t(x0);
                s.p00[size_t(i)] = p[0];
                s.p10[size_t(i)] = p[1];
                s.p01[size_t(i)] = p[texture.stride];
                s.p11[size_t(i)] = p[texture.stride + 1];
            } else {
                s.p00[size_t(i)] = texture.At(x0, y0, edge);
                s.p10[size_t(i)] = texture.At(x0 + 1, y0, edge);
                s.p01[size_t(i)] = texture.At(x0, y0 + 1, edge);
                s.p11[size_t(i)] = texture.At(x0 + 1, y0 + 1, edge);
            }
        }
        MixSteps(s.p00.data(), s.p10.data(), s.p01.data(), s.p11.data(), s.fx.data(), s.fy.data(), true, s.out.data(),
                 steps);
    }
    std::memcpy(out, s.out.data(), size_t(count) * sizeof(uint32_t));
}

template void Sample<TextureEdge::Transparent>(const Texture&, int64_t, int64_t, int64_t, int64_t, uint32_t*, int);
template void Sample<TextureEdge::Clamp>(const Texture&, int64_t, int64_t, int64_t, int64_t, uint32_t*, int);

}  // namespace Qorlu::BilinearRows
