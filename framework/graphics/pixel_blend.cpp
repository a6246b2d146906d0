#include "framework/graphics/pixel_blend.h"

#include <algorithm>
#include <array>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace PixelBlend {
namespace {

constexpr AlphaTables MakeAlphaTables() {
    AlphaTables t{};
    for (int da = 0; da < 256; ++da) {
        for (int sa = 0; sa < 256; ++sa) {
            int outA = da + (255 - da) * sa / 255;
            t.outAlpha[da][sa] = uint8_t(outA);
            t.weight[da][sa] = uint8_t(outA > 0 ? sa * 255 / outA : 0);
        }
    }
    return t;
}

constexpr std::array<uint8_t, 512> MakeSaturatingAdd() {
    std::array<uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i) t[size_t(i)] = uint8_t(std::min(i, 255));
    return t;
}

}  // namespace

constinit const AlphaTables alphaTables = MakeAlphaTables();
constinit const std::array<uint8_t, 512> saturatingAdd = MakeSaturatingAdd();

namespace {

// Row kernels, four pixels per step in 16-bit lanes (every intermediate of
// the formulas stays below 65536, so the results equal the scalar ones).
// Written with the compiler's vector types and built twice, for AVX2 and
// for the baseline instruction set; the loader picks one at start-up.
#define QORLU_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#define QORLU_INLINE inline __attribute__((always_inline))

typedef uint8_t U8x16 __attribute__((vector_size(16)));
typedef uint16_t U16x16 __attribute__((vector_size(32)));
typedef uint32_t U32x4 __attribute__((vector_size(16)));
typedef uint64_t U64x2 __attribute__((vector_size(16)));

// 32-byte vectors never cross a function boundary (the baseline build
// passes them differently), so the widening steps are macros and the
// helpers take and return four pixels.
#define QORLU_WIDEN(v) __builtin_convertvector((v), U16x16)
#define QORLU_NARROW(v) __builtin_convertvector((v), U8x16)
#define QORLU_ALPHA_LANES(v) __builtin_shufflevector((v), (v), 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15)

QORLU_INLINE U8x16 LoadQuad(const uint32_t* p) {
    U8x16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
QORLU_INLINE void StoreQuad(uint32_t* p, U8x16 v) { std::memcpy(p, &v, sizeof v); }
QORLU_INLINE bool AllClear(U8x16 v) {
    U64x2 a = (U64x2)((U32x4)v & 0xFF000000u);
    return (a[0] | a[1]) == 0;
}
QORLU_INLINE bool AllOpaque(U8x16 v) {
    U64x2 a = (U64x2)((U32x4)v | 0x00FFFFFFu);
    return (a[0] & a[1]) == ~uint64_t(0);
}

// factors: the colour per lane (b, g, r, a) x 4.
QORLU_INLINE U8x16 Colorize(U8x16 s, const uint16_t* factors) {
    U16x16 k;
    std::memcpy(&k, factors, sizeof k);
    U16x16 x = QORLU_WIDEN(s) * k;
    return QORLU_NARROW((x + 1 + (x >> 8)) >> 8);
}

// Source over an opaque destination: (s x a + d x (256 - a)) >> 8 with
// alpha 255, and the source itself where it is opaque.
QORLU_INLINE U8x16 OverOpaque(U8x16 s, U8x16 d) {
    U16x16 s16 = QORLU_WIDEN(s);
    U16x16 a = QORLU_ALPHA_LANES(s16);
    U32x4 mixed = (U32x4)QORLU_NARROW((s16 * a + QORLU_WIDEN(d) * (256 - a)) >> 8) | 0xFF000000u;
    U32x4 s32 = (U32x4)s;
    U32x4 opaque = (U32x4)((s32 >> 24) == 255u);
    return (U8x16)((s32 & opaque) | (mixed & ~opaque));
}

// Destination plus addend per byte, saturated at 255.
QORLU_INLINE U8x16 AddSaturated(U8x16 d, U8x16 addend) {
    U8x16 sum = d + addend;
    return sum | (U8x16)(sum < d);
}

QORLU_INLINE U8x16 AddWeightedQuad(U8x16 s, U8x16 d) {
    U16x16 s16 = QORLU_WIDEN(s);
    U32x4 weighted = (U32x4)QORLU_NARROW((s16 * QORLU_ALPHA_LANES(s16)) >> 8);
    return AddSaturated(d, (U8x16)(weighted & 0x00FFFFFFu));
}

QORLU_INLINE U8x16 AddFullQuad(U8x16 s, U8x16 d) {
    U32x4 s32 = (U32x4)s;
    U32x4 visible = (U32x4)((s32 >> 24) != 0u) & 0x00FFFFFFu;
    return AddSaturated(d, (U8x16)(s32 & visible));
}

QORLU_INLINE void OverQuad(uint32_t* dst, U8x16 s) {
    if (AllClear(s)) return;
    if (AllOpaque(s)) {
        StoreQuad(dst, s);
        return;
    }
    U8x16 d = LoadQuad(dst);
    if (AllOpaque(d)) {
        StoreQuad(dst, OverOpaque(s, d));
        return;
    }
    uint32_t pixels[4];
    std::memcpy(pixels, &s, sizeof pixels);
    for (int k = 0; k < 4; ++k) dst[k] = Over(pixels[k], dst[k]);
}

// Each returns how many leading pixels it handled (a multiple of four).
// factors: per-lane colour (blue, green, red, alpha, repeated), or null.
QORLU_ROW_KERNEL int OverQuads(uint32_t* dst, const uint32_t* src, int n, const uint16_t* factors) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U8x16 s = LoadQuad(src + i);
        if (factors) s = Colorize(s, factors);
        OverQuad(dst + i, s);
    }
    return i;
}

QORLU_ROW_KERNEL int AddQuads(uint32_t* dst, const uint32_t* src, int n, const uint16_t* factors, bool weighted) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U8x16 s = LoadQuad(src + i);
        if (factors) s = Colorize(s, factors);
        U8x16 d = LoadQuad(dst + i);
        StoreQuad(dst + i, weighted ? AddWeightedQuad(s, d) : AddFullQuad(s, d));
    }
    return i;
}

QORLU_ROW_KERNEL int FillQuads(uint32_t* dst, int n, uint32_t argb) {
    U8x16 s = (U8x16)(U32x4{} + argb);
    int i = 0;
    for (; i + 4 <= n; i += 4) OverQuad(dst + i, s);
    return i;
}

}  // namespace

RowBlender::RowBlender(const Color& color, int drawMode, bool hasTrans, bool hasAlpha)
    : colorizer(color), additive(drawMode == 1), srcHasTrans(hasTrans), srcHasAlpha(hasAlpha) {
    // A translucent colour gives every pixel partial alpha.
    if (colorizer.a != 255) srcHasTrans = srcHasAlpha = true;
    for (int lane = 0; lane < 16; lane += 4) {
        factors[lane] = uint16_t(colorizer.b);
        factors[lane + 1] = uint16_t(colorizer.g);
        factors[lane + 2] = uint16_t(colorizer.r);
        factors[lane + 3] = uint16_t(colorizer.a);
    }
}

void RowBlender::Blend(uint32_t* dst, const uint32_t* src, int n) const {
    const uint16_t* laneFactors = colorizer.active ? factors : nullptr;
    if (additive) {
        int i = AddQuads(dst, src, n, laneFactors, srcHasAlpha);
        for (; i < n; ++i) {
            uint32_t s = colorizer.active ? colorizer.Apply(src[i]) : src[i];
            if (s >> 24) dst[i] = srcHasAlpha ? AddWeighted(s, dst[i]) : AddFull(s, dst[i]);
        }
        return;
    }
    if (colorizer.active) {
        int i = OverQuads(dst, src, n, laneFactors);
        for (; i < n; ++i) dst[i] = Over(colorizer.Apply(src[i]), dst[i]);
        return;
    }
    if (!srcHasTrans) {
        std::memcpy(dst, src, size_t(n) * sizeof(uint32_t));
        return;
    }
    if (!srcHasAlpha) {
        // Only fully opaque pixels are copied.
        for (int i = 0; i < n; ++i)
            if ((src[i] >> 24) == 255) dst[i] = src[i];
        return;
    }
    int i = OverQuads(dst, src, n, nullptr);
    for (; i < n; ++i) dst[i] = Over(src[i], dst[i]);
}

void FillRow(uint32_t* dst, int n, uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) {
        std::fill(dst, dst + n, argb);
        return;
    }
    if (a == 0) return;
    int i = FillQuads(dst, n, argb);
    for (; i < n; ++i) dst[i] = OverPartial(argb, dst[i]);
}

}  // namespace PixelBlend

const uint8_t* const saturatingAddTable = PixelBlend::saturatingAdd.data();

}  // namespace Qorlu
