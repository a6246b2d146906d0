#include "framework/graphics/row_kernels.h"

#include <cstring>

#include "framework/graphics/pixel_blend.h"

namespace Qorlu::RowKernels {
namespace {

// Written with the compiler's vector types so that one text serves every
// build; the wide vectors only cross inlined helpers, by reference, since
// narrower builds would pass them differently.
#define QORLU_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#define QORLU_INLINE inline __attribute__((always_inline))

// Eight pixels a step: one AVX2 register.
constexpr int kStep = 8;
typedef uint32_t Pixels __attribute__((vector_size(kStep * 4)));
typedef uint16_t Lanes16 __attribute__((vector_size(kStep * 4)));
typedef uint8_t Bytes __attribute__((vector_size(kStep * 4)));
typedef uint64_t Words64 __attribute__((vector_size(kStep * 4)));

QORLU_INLINE void Load(Pixels& v, const uint32_t* p) { std::memcpy(&v, p, sizeof v); }
QORLU_INLINE void Store(uint32_t* p, const Pixels& v) { std::memcpy(p, &v, sizeof v); }

QORLU_INLINE bool AllOpaque(const Pixels& v) {
    Words64 a = (Words64)(v | 0x00FFFFFFu);
    uint64_t all = ~uint64_t(0);
    for (int k = 0; k < kStep / 2; ++k) all &= a[k];
    return all == ~uint64_t(0);
}

// Two channels to a 16-bit lane: blue and red, green and alpha. Every
// intermediate below stays within 16 bits, so the lanes never spill.
#define QORLU_BLUE_RED(p) ((Lanes16)((p) & 0x00FF00FFu))
#define QORLU_GREEN_ALPHA(p) ((Lanes16)(((p) >> 8) & 0x00FF00FFu))
// x / 255 for 0 <= x <= 255 * 255, as PixelBlend::Div255.
#define QORLU_DIV255(x) (((x) + 1 + ((x) >> 8)) >> 8)

struct TintLanes {
    Pixels blueRed;
    Pixels greenAlpha;
    Tint scalar;
};

QORLU_INLINE TintLanes LanesOf(const Tint& tint) {
    return {Pixels{} + tint.blueRed, Pixels{} + tint.greenAlpha, tint};
}

QORLU_INLINE void Tinted(Pixels& s, const TintLanes& tint) {
    Lanes16 blueRed = QORLU_BLUE_RED(s) * (Lanes16)tint.blueRed;
    Lanes16 greenAlpha = QORLU_GREEN_ALPHA(s) * (Lanes16)tint.greenAlpha;
    s = (Pixels)QORLU_DIV255(blueRed) | ((Pixels)QORLU_DIV255(greenAlpha) << 8);
}

QORLU_INLINE uint32_t TintedPixel(uint32_t p, const Tint& tint) {
    using PixelBlend::Div255;
    return Div255((p >> 24) * (tint.greenAlpha >> 16)) << 24 | Div255(((p >> 16) & 0xFF) * (tint.blueRed >> 16)) << 16 |
           Div255(((p >> 8) & 0xFF) * (tint.greenAlpha & 0xFFFF)) << 8 | Div255((p & 0xFF) * (tint.blueRed & 0xFFFF));
}

// Source over an opaque destination: (s x a + d x (256 - a)) >> 8 per
// channel, alpha 255; an opaque source pixel weighs 256 so that it comes
// through whole. The sum fits 16 bits, so d x 256 + (s - d) x a in
// wrapping lanes gives it exactly with one multiply per lane.
QORLU_INLINE void OverOpaque(const Pixels& s, const Pixels& d, Pixels& out) {
    Pixels a = s >> 24;
    a += (a + 1) >> 8;
    Lanes16 weight = (Lanes16)(a | (a << 16));
    Lanes16 destBlueRed = QORLU_BLUE_RED(d);
    Lanes16 blueRed = ((destBlueRed << 8) + (QORLU_BLUE_RED(s) - destBlueRed) * weight) >> 8;
    Lanes16 greenAlpha = (Lanes16)(d & 0xFF00FF00u) + (QORLU_GREEN_ALPHA(s) - QORLU_GREEN_ALPHA(d)) * weight;
    out = (Pixels)blueRed | ((Pixels)greenAlpha & 0x0000FF00u) | 0xFF000000u;
}

QORLU_INLINE void AddSaturated(const Pixels& d, const Pixels& addend, Pixels& out) {
    Bytes sum = (Bytes)d + (Bytes)addend;
    out = (Pixels)(sum | (Bytes)(sum < (Bytes)d));
}

// ---------------------------------------------------------------- rules
// Each rule gives a step of results at once and one at a time; some can do
// a step only over an opaque destination.

template <bool tinted>
struct OverRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = true;
    QORLU_INLINE void Step(const Pixels& source, const Pixels& d, Pixels& out) const {
        Pixels s = source;
        if constexpr (tinted) Tinted(s, tint);
        OverOpaque(s, d, out);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const {
        return PixelBlend::Over(tinted ? TintedPixel(s, tint.scalar) : s, d);
    }
};

struct TintCopyRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = false;
    QORLU_INLINE void Step(const Pixels& s, const Pixels&, Pixels& out) const {
        out = s;
        Tinted(out, tint);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t) const { return TintedPixel(s, tint.scalar); }
};

struct CopyOpaqueRule {
    static constexpr bool kNeedsOpaqueDest = false;
    QORLU_INLINE void Step(const Pixels& s, const Pixels& d, Pixels& out) const {
        Pixels opaque = (Pixels)((s >> 24) == 255u);
        out = (s & opaque) | (d & ~opaque);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const { return (s >> 24) == 255 ? s : d; }
};

template <bool tinted, bool weighted>
struct AddRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = false;
    QORLU_INLINE void Step(const Pixels& source, const Pixels& d, Pixels& out) const {
        Pixels s = source;
        if constexpr (tinted) Tinted(s, tint);
        Pixels addend;
        if constexpr (weighted) {
            Pixels a = s >> 24;
            Lanes16 weight = (Lanes16)(a | (a << 16));
            Lanes16 blueRed = (QORLU_BLUE_RED(s) * weight) >> 8;
            Lanes16 green = (Lanes16)((s >> 8) & 0xFFu) * weight;
            addend = (Pixels)blueRed | ((Pixels)green & 0x0000FF00u);
        } else {
            addend = s & (Pixels)((s >> 24) != 0u) & 0x00FFFFFFu;
        }
        AddSaturated(d, addend, out);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const {
        if constexpr (tinted) s = TintedPixel(s, tint.scalar);
        if ((s >> 24) == 0) return d;
        return weighted ? PixelBlend::AddWeighted(s, d) : PixelBlend::AddFull(s, d);
    }
};

// ---------------------------------------------------------------- driver

struct RowSource {
    const uint32_t* pixels;
    QORLU_INLINE void Step(int i, Pixels& v) const { Load(v, pixels + i); }
    QORLU_INLINE uint32_t One(int i) const { return pixels[i]; }
};

struct ColorSource {
    uint32_t argb;
    QORLU_INLINE void Step(int, Pixels& v) const { v = Pixels{} + argb; }
    QORLU_INLINE uint32_t One(int) const { return argb; }
};

// Lands n source pixels a step at a time. A ragged end is done as one more
// step over the last pixels, from destination pixels read before anything
// was written: the pixels it covers twice get the same result both times.
// Rows shorter than a step go through a padded copy; the pad is clear
// source over opaque destination, which no rule turns away.
// checked: the rule needs an opaque destination, and that is to be seen
// step by step.
template <bool checked, typename Source, typename Rule>
QORLU_INLINE void LandSteps(uint32_t* dst, const Source& src, int n, const Rule& rule) {
    Pixels s{};
    Pixels d{};
    Pixels out{};
    if (n < kStep) {
        uint32_t padSource[kStep];
        uint32_t padDest[kStep];
        for (int k = 0; k < kStep; ++k) {
            padSource[k] = k < n ? src.One(k) : 0;
            padDest[k] = k < n ? dst[k] : 0xFF000000u;
        }
        Load(s, padSource);
        Load(d, padDest);
        if (checked && !AllOpaque(d)) {
            for (int k = 0; k < n; ++k) dst[k] = rule.One(padSource[k], dst[k]);
            return;
        }
        rule.Step(s, d, out);
        Store(padDest, out);
        for (int k = 0; k < n; ++k) dst[k] = padDest[k];
        return;
    }
    int whole = n & -kStep;
    Pixels lastSource{};
    Pixels lastDest{};
    if (whole != n) {
        src.Step(n - kStep, lastSource);
        Load(lastDest, dst + n - kStep);
    }
    for (int i = 0; i < whole; i += kStep) {
        src.Step(i, s);
        Load(d, dst + i);
        if (checked && !AllOpaque(d)) {
            for (int k = i; k < i + kStep; ++k) dst[k] = rule.One(src.One(k), dst[k]);
            continue;
        }
        rule.Step(s, d, out);
        Store(dst + i, out);
    }
    if (whole == n) return;
    if (checked && !AllOpaque(lastDest)) {
        for (int k = whole; k < n; ++k) dst[k] = rule.One(src.One(k), dst[k]);
        return;
    }
    rule.Step(lastSource, lastDest, out);
    Store(dst + n - kStep, out);
}

QORLU_INLINE bool OpaqueSpan(const uint32_t* p, int n) {
    if (n < kStep) {
        uint32_t all = 0xFF000000u;
        for (int i = 0; i < n; ++i) all &= p[i];
        return all == 0xFF000000u;
    }
    Pixels all;
    Load(all, p + n - kStep);
    Pixels v;
    for (int i = 0; i + kStep <= n; i += kStep) {
        Load(v, p + i);
        all &= v;
    }
    return AllOpaque(all);
}

template <typename Source, typename Rule>
QORLU_INLINE void LandSpan(uint32_t* dst, const Source& src, int n, const Rule& rule) {
    // A destination that is opaque throughout (the screen, as a rule)
    // spares the look at every step.
    if (Rule::kNeedsOpaqueDest && !OpaqueSpan(dst, n))
        LandSteps<true>(dst, src, n, rule);
    else
        LandSteps<false>(dst, src, n, rule);
}

struct CopyRule {};

QORLU_INLINE void LandSpan(uint32_t* dst, const RowSource& src, int n, const CopyRule&) {
    Pixels v;
    if (n < kStep) {
        for (int k = 0; k < n; ++k) dst[k] = src.pixels[k];
        return;
    }
    for (int i = 0; i + kStep <= n; i += kStep) {
        Load(v, src.pixels + i);
        Store(dst + i, v);
    }
    Load(v, src.pixels + n - kStep);
    Store(dst + n - kStep, v);
}

// Source over an opaque destination from weighed pixels (AlphaRuns::
// Weighed): each channel (lane + d x (256 - w)) >> 8, alpha 255. The
// destination widens to 16-bit lanes in the order the instruction set
// interleaves within 128-bit halves (pixels 0, 1, 4, 5 and 2, 3, 6, 7), the
// weighed pixels are paired up to match, and the high bytes of the sums
// come back in pixel order.
QORLU_INLINE void WeighedStep(const uint64_t* weighed, const Bytes& d, uint32_t* out) {
    static_assert(kStep == 8, "the lane pattern below is for eight pixels");
    Lanes16 w0;
    Lanes16 w1;
    std::memcpy(&w0, weighed, sizeof w0);
    std::memcpy(&w1, weighed + 4, sizeof w1);
    Bytes zero{};
    Lanes16 destLow = (Lanes16)__builtin_shufflevector(d, zero, 0, 32, 1, 32, 2, 32, 3, 32, 4, 32, 5, 32, 6, 32, 7, 32,
                                                       16, 32, 17, 32, 18, 32, 19, 32, 20, 32, 21, 32, 22, 32, 23, 32);
    Lanes16 destHigh = (Lanes16)__builtin_shufflevector(d, zero, 8, 32, 9, 32, 10, 32, 11, 32, 12, 32, 13, 32, 14, 32,
                                                        15, 32, 24, 32, 25, 32, 26, 32, 27, 32, 28, 32, 29, 32, 30, 32,
                                                        31, 32);
    Lanes16 weighedLow = __builtin_shufflevector(w0, w1, 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    Lanes16 weighedHigh = __builtin_shufflevector(w0, w1, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
#define QORLU_INVERSE(w) __builtin_shufflevector(w, w, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15)
    Bytes low = (Bytes)(weighedLow + destLow * QORLU_INVERSE(weighedLow));
    Bytes high = (Bytes)(weighedHigh + destHigh * QORLU_INVERSE(weighedHigh));
#undef QORLU_INVERSE
    Bytes landed = __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15, 33, 35, 37, 39, 41, 43, 45, 47, 17, 19,
                                           21, 23, 25, 27, 29, 31, 49, 51, 53, 55, 57, 59, 61, 63);
    Pixels result = (Pixels)landed | 0xFF000000u;
    Store(out, result);
}

// n weighed pixels over an opaque destination, with the ragged end and
// short spans done as LandSteps does them.
QORLU_INLINE void LandWeighed(uint32_t* dst, const uint64_t* weighed, int n) {
    if (n < kStep) {
        uint64_t padWeighed[kStep];
        uint32_t padDest[kStep];
        for (int k = 0; k < kStep; ++k) {
            padWeighed[k] = k < n ? weighed[k] : uint64_t(256) << 48;  // weight 0: the destination stays
            padDest[k] = k < n ? dst[k] : 0xFF000000u;
        }
        Bytes d;
        std::memcpy(&d, padDest, sizeof d);
        WeighedStep(padWeighed, d, padDest);
        for (int k = 0; k < n; ++k) dst[k] = padDest[k];
        return;
    }
    Bytes d;
    Bytes lastDest{};
    int whole = n & -kStep;
    if (whole != n) std::memcpy(&lastDest, dst + n - kStep, sizeof lastDest);
    for (int i = 0; i < whole; i += kStep) {
        std::memcpy(&d, dst + i, sizeof d);
        WeighedStep(weighed + i, d, dst + i);
    }
    if (whole != n) WeighedStep(weighed + n - kStep, lastDest, dst + n - kStep);
}

// The source row's pixels [x, x + n) land on dst run by run: the mixed
// runs by rule, the opaque ones by opaqueRule.
// weighed: the runs' weighed pixels, for a rule that can use them, or null.
template <typename Rule, typename OpaqueRule>
QORLU_INLINE void LandRuns(uint32_t* dst, const uint32_t* srcRow, int x, int n, std::span<const AlphaRun> runs,
                           const Rule& rule, const OpaqueRule& opaqueRule, const uint64_t* weighed = nullptr) {
    int end = x + n;
    for (const AlphaRun& run : runs) {
        if (run.begin >= end) break;
        int from = run.begin > x ? run.begin : x;
        int to = run.end < end ? run.end : end;
        if (from >= to) continue;
        uint32_t* out = dst + (from - x);
        if (run.opaque)
            LandSpan(out, RowSource{srcRow + from}, to - from, opaqueRule);
        else if (weighed && OpaqueSpan(out, to - from))
            LandWeighed(out, weighed + run.weighed + (from - run.begin), to - from);
        else
            LandSpan(out, RowSource{srcRow + from}, to - from, rule);
    }
}

// Every row of a block, run by run.
template <typename Rule, typename OpaqueRule>
QORLU_INLINE void LandBlock(const Block& block, const Rule& rule, const OpaqueRule& opaqueRule,
                            const uint64_t* weighed = nullptr) {
    const AlphaRun anything[] = {{block.x, block.x + block.width, false, 0}};
    uint32_t* dst = block.dst;
    const uint32_t* src = block.src;
    for (int row = 0; row < block.rows; ++row, dst += block.dstStride, src += block.srcStride) {
        std::span<const AlphaRun> runs = block.runs ? block.runs->Row(block.firstRow + row) : anything;
        LandRuns(dst, src, block.x, block.width, runs, rule, opaqueRule, weighed);
    }
}

QORLU_ROW_KERNEL void OverBlock(const Block& block, const Tint* tint) {
    if (!tint)
        LandBlock(block, OverRule<false>{}, CopyRule{}, block.runs ? block.runs->Weighed() : nullptr);
    else if ((tint->greenAlpha >> 16) == 255)
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, TintCopyRule{LanesOf(*tint)});
    else
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, OverRule<true>{LanesOf(*tint)});
}

QORLU_ROW_KERNEL void CopyOpaqueBlock(const Block& block) { LandBlock(block, CopyOpaqueRule{}, CopyRule{}); }

template <bool tinted, bool weighted>
QORLU_INLINE void AddBlockBy(const Block& block, const Tint* tint) {
    AddRule<tinted, weighted> rule{tinted ? LanesOf(*tint) : TintLanes{}};
    LandBlock(block, rule, rule);
}

QORLU_ROW_KERNEL void AddBlock(const Block& block, const Tint* tint, bool weighted) {
    if (tint) {
        if (weighted)
            AddBlockBy<true, true>(block, tint);
        else
            AddBlockBy<true, false>(block, tint);
    } else {
        if (weighted)
            AddBlockBy<false, true>(block, tint);
        else
            AddBlockBy<false, false>(block, tint);
    }
}

QORLU_ROW_KERNEL void ColorizeRow(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) {
    LandSpan(dst, RowSource{src}, n, TintCopyRule{LanesOf(tint)});
}

QORLU_ROW_KERNEL void FillRow(uint32_t* dst, int n, uint32_t argb) {
    LandSpan(dst, ColorSource{argb}, n, OverRule<false>{});
}

}  // namespace

void Over(const Block& block, const Tint* tint) { OverBlock(block, tint); }
void CopyOpaque(const Block& block) { CopyOpaqueBlock(block); }
void Add(const Block& block, const Tint* tint, bool weighted) { AddBlock(block, tint, weighted); }
void Colorize(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) { ColorizeRow(dst, src, n, tint); }
void Fill(uint32_t* dst, int n, uint32_t argb) { FillRow(dst, n, argb); }

}  // namespace Qorlu::RowKernels
