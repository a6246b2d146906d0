// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/row_kernels.h"

#include <immintrin.h>

#include <atomic>
#include <cstring>
#include <type_traits>

#include "framework/graphics/pixel_blend.h"

namespace Qorlu::RowKernels {
namespace {

// Written with the compiler's vector types so that one text serves every
// instruction set; the wide vectors only cross inlined helpers, by
// reference, since narrower builds would pass them differently. The few
// operations the vector types cannot say in one instruction come from the
// instruction set's own struct below.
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

QORLU_INLINE bool AllClear(const Pixels& v) {
    Words64 a = (Words64)(v & 0xFF000000u);
    uint64_t any = 0;
    for (int k = 0; k < kStep / 2; ++k) any |= a[k];
    return any == 0;
}

// Two channels to a 16-bit lane: blue and red, green and alpha. Every
// intermediate below stays within 16 bits, so the lanes never spill.
#define QORLU_BLUE_RED(p) ((Lanes16)((p)&0x00FF00FFu))
#define QORLU_GREEN_ALPHA(p) ((Lanes16)(((p) >> 8) & 0x00FF00FFu))
// x / 255 for 0 <= x <= 255 * 255, as PixelBlend::Div255.
#define QORLU_DIV255(x) (((x) + 1 + ((x) >> 8)) >> 8)

// Each pair's high lane in both of its lanes: alpha, or a prepared 256 - w,
// ready to multiply a pixel's channel pairs.
QORLU_INLINE void HighLaneOfEachPair(const Lanes16& v, Lanes16& out) {
    out = __builtin_shufflevector(v, v, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15);
}

struct TintLanes {
    Pixels blueRed;
    Pixels greenAlpha;
    Tint scalar;
};

QORLU_INLINE TintLanes LanesOf(const Tint& tint) { return {Pixels{} + tint.blueRed, Pixels{} + tint.greenAlpha, tint}; }

// The tinted source's channel pairs, as QORLU_BLUE_RED and QORLU_GREEN_ALPHA
// would take them from the tinted pixels.
QORLU_INLINE void TintedLanes(const Pixels& s, const TintLanes& tint, Lanes16& blueRed, Lanes16& greenAlpha) {
    blueRed = QORLU_BLUE_RED(s) * (Lanes16)tint.blueRed;
    greenAlpha = QORLU_GREEN_ALPHA(s) * (Lanes16)tint.greenAlpha;
    blueRed = QORLU_DIV255(blueRed);
    greenAlpha = QORLU_DIV255(greenAlpha);
}

QORLU_INLINE void Tinted(Pixels& s, const TintLanes& tint) {
    Lanes16 blueRed;
    Lanes16 greenAlpha;
    TintedLanes(s, tint, blueRed, greenAlpha);
    s = (Pixels)blueRed | ((Pixels)greenAlpha << 8);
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
// The source comes as its channel pairs, so that a tinted one goes on
// without being packed into pixels and taken apart again.
QORLU_INLINE void OverOpaqueLanes(const Lanes16& sourceBlueRed, const Lanes16& sourceGreenAlpha, const Pixels& d,
                                  Pixels& out) {
    Pixels a = (Pixels)sourceGreenAlpha >> 16;
    a += (a + 1) >> 8;
    Lanes16 weight = (Lanes16)(a | (a << 16));
    Lanes16 destBlueRed = QORLU_BLUE_RED(d);
    Lanes16 blueRed = ((destBlueRed << 8) + (sourceBlueRed - destBlueRed) * weight) >> 8;
    Lanes16 greenAlpha = (Lanes16)(d & 0xFF00FF00u) + (sourceGreenAlpha - QORLU_GREEN_ALPHA(d)) * weight;
    out = (Pixels)blueRed | ((Pixels)greenAlpha & 0x0000FF00u) | 0xFF000000u;
}

QORLU_INLINE void OverOpaque(const Pixels& s, const Pixels& d, Pixels& out) {
    OverOpaqueLanes(QORLU_BLUE_RED(s), QORLU_GREEN_ALPHA(s), d, out);
}

// --- Instruction sets --------------------------------------------------------
// Opaque: every pixel of a step has alpha 255. Pin: keeps a step loaded
// from the destination in a register, so that the test and the blend read
// memory once. AddSaturated: byte by byte, saturated at 255.

struct Baseline {
    static QORLU_INLINE bool Opaque(const Pixels& v) { return AllOpaque(v); }
    static QORLU_INLINE bool Clear(const Pixels& v) { return AllClear(v); }
    static QORLU_INLINE void Gather(const uint32_t* pixels, const Pixels& index, Pixels& out) {
        for (int k = 0; k < kStep; ++k) out[k] = pixels[index[k]];
    }
    static QORLU_INLINE void Pin(Pixels&) {}
    static QORLU_INLINE void AddSaturated(const Pixels& d, const Pixels& addend, Pixels& out) {
        __m128i a[2];
        __m128i b[2];
        std::memcpy(a, &d, sizeof a);
        std::memcpy(b, &addend, sizeof b);
        a[0] = _mm_adds_epu8(a[0], b[0]);
        a[1] = _mm_adds_epu8(a[1], b[1]);
        std::memcpy(&out, a, sizeof a);
    }
};

struct Avx2 {
    __attribute__((target("avx2"))) static inline bool Opaque(const Pixels& v) {
        __m256i lanes;
        std::memcpy(&lanes, &v, sizeof lanes);
        return _mm256_testc_si256(lanes, _mm256_set1_epi32(int(0xFF000000u)));
    }
    __attribute__((target("avx2"))) static inline bool Clear(const Pixels& v) {
        __m256i lanes;
        std::memcpy(&lanes, &v, sizeof lanes);
        return _mm256_testz_si256(lanes, _mm256_set1_epi32(int(0xFF000000u)));
    }
    __attribute__((target("avx2"))) static inline void Pin(Pixels& v) { asm("" : "+x"(v)); }
    __attribute__((target("avx2"))) static inline void Gather(const uint32_t* pixels, const Pixels& index,
                                                              Pixels& out) {
        __m256i lanes;
        std::memcpy(&lanes, &index, sizeof lanes);
        const __m256i texels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), lanes, 4);
        std::memcpy(&out, &texels, sizeof out);
    }
    __attribute__((target("avx2"))) static inline void AddSaturated(const Pixels& d, const Pixels& addend,
                                                                    Pixels& out) {
        __m256i a;
        __m256i b;
        std::memcpy(&a, &d, sizeof a);
        std::memcpy(&b, &addend, sizeof b);
        a = _mm256_adds_epu8(a, b);
        std::memcpy(&out, &a, sizeof a);
    }
};

// --- Rules -------------------------------------------------------------------
// Each rule gives a step of results at once and one at a time; some can do
// a step only over an opaque destination.

template <bool tinted>
struct OverRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = true;
    static constexpr bool kClearLeavesDest = true;
    QORLU_INLINE void Step(const Pixels& source, const Pixels& d, Pixels& out) const {
        if constexpr (tinted) {
            Lanes16 blueRed;
            Lanes16 greenAlpha;
            TintedLanes(source, tint, blueRed, greenAlpha);
            OverOpaqueLanes(blueRed, greenAlpha, d, out);
        } else {
            OverOpaque(source, d, out);
        }
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const {
        return PixelBlend::Over(tinted ? TintedPixel(s, tint.scalar) : s, d);
    }
};

struct TintCopyRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = false;
    static constexpr bool kClearLeavesDest = false;
    QORLU_INLINE void Step(const Pixels& s, const Pixels&, Pixels& out) const {
        out = s;
        Tinted(out, tint);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t) const { return TintedPixel(s, tint.scalar); }
};

struct CopyOpaqueRule {
    static constexpr bool kNeedsOpaqueDest = false;
    static constexpr bool kClearLeavesDest = false;
    QORLU_INLINE void Step(const Pixels& s, const Pixels& d, Pixels& out) const {
        Pixels opaque = (Pixels)((s >> 24) == 255u);
        out = (s & opaque) | (d & ~opaque);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const { return (s >> 24) == 255 ? s : d; }
};

template <typename Isa, bool tinted, bool weighted>
struct AddRule {
    TintLanes tint;
    static constexpr bool kNeedsOpaqueDest = false;
    static constexpr bool kClearLeavesDest = false;
    QORLU_INLINE void Step(const Pixels& source, const Pixels& d, Pixels& out) const {
        Pixels addend;
        if constexpr (weighted) {
            // The channel pairs stay in their lanes, tinted or not: alpha,
            // copied to both lanes of its pair, weighs blue and red at once,
            // and green in the low lane of its own pair, whose product lands
            // shifted by 8 already (alpha's own is masked away).
            Lanes16 blueRed;
            Lanes16 greenAlpha;
            if constexpr (tinted) {
                TintedLanes(source, tint, blueRed, greenAlpha);
            } else {
                blueRed = QORLU_BLUE_RED(source);
                greenAlpha = QORLU_GREEN_ALPHA(source);
            }
            Lanes16 weight;
            HighLaneOfEachPair(greenAlpha, weight);
            addend = (Pixels)((blueRed * weight) >> 8) | ((Pixels)(greenAlpha * weight) & 0x0000FF00u);
        } else {
            Pixels s = source;
            if constexpr (tinted) Tinted(s, tint);
            addend = s & (Pixels)((s >> 24) != 0u) & 0x00FFFFFFu;
        }
        Isa::AddSaturated(d, addend, out);
    }
    QORLU_INLINE uint32_t One(uint32_t s, uint32_t d) const {
        if constexpr (tinted) s = TintedPixel(s, tint.scalar);
        if ((s >> 24) == 0) return d;
        return weighted ? PixelBlend::AddWeighted(s, d) : PixelBlend::AddFull(s, d);
    }
};

// --- Driver ------------------------------------------------------------------

struct RowSource {
    const uint32_t* pixels;
    static QORLU_INLINE bool Clear(const Pixels& step) { return AllClear(step); }
    QORLU_INLINE void Step(int i, Pixels& v) const { Load(v, pixels + i); }
    QORLU_INLINE uint32_t One(int i) const { return pixels[i]; }
};

// The texels along a TexelLine. Coordinates wrap in 32 bits: those of the
// texels the line passes fit, so their sums come out exact.
template <typename Isa>
struct LineSource {
    const uint32_t* pixels;
    uint32_t stride;
    uint32_t u, v, du, dv;

    explicit LineSource(const TexelLine& line)
        : pixels(line.pixels),
          stride(uint32_t(line.stride)),
          u(uint32_t(line.u)),
          v(uint32_t(line.v)),
          du(uint32_t(line.du)),
          dv(uint32_t(line.dv)) {}
    QORLU_INLINE void Step(int i, Pixels& out) const {
        const Pixels lanes = {0, 1, 2, 3, 4, 5, 6, 7};
        const Pixels us = (Pixels{} + (u + uint32_t(i) * du)) + lanes * du;
        const Pixels vs = (Pixels{} + (v + uint32_t(i) * dv)) + lanes * dv;
        Isa::Gather(pixels, (vs >> 16) * stride + (us >> 16), out);
    }
    QORLU_INLINE uint32_t One(int i) const {
        return pixels[((v + uint32_t(i) * dv) >> 16) * stride + ((u + uint32_t(i) * du) >> 16)];
    }
    static QORLU_INLINE bool Clear(const Pixels& step) { return Isa::Clear(step); }
};

struct ColorSource {
    uint32_t argb;
    QORLU_INLINE bool Clear(const Pixels&) const { return (argb >> 24) == 0; }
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
        // A clear step would land the destination as it is.
        if (Rule::kClearLeavesDest && src.Clear(s)) continue;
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

// Whether every destination pixel of a block is opaque, looked at once for
// the whole block: a sprite's rows break into runs too short to be worth a
// look each.
QORLU_INLINE bool OpaqueDestination(const Block& block) {
    Pixels all = Pixels{} + 0xFFFFFFFFu;
    uint32_t allNarrow = 0xFFFFFFFFu;
    Pixels v;
    const uint32_t* row = block.dst;
    for (int r = 0; r < block.rows; ++r, row += block.dstStride) {
        if (block.width < kStep) {
            for (int i = 0; i < block.width; ++i) allNarrow &= row[i];
            continue;
        }
        for (int i = 0; i + kStep <= block.width; i += kStep) {
            Load(v, row + i);
            all &= v;
        }
        Load(v, row + block.width - kStep);
        all &= v;
    }
    return (allNarrow >> 24) == 255 && AllOpaque(all);
}

// opaqueDest: the destination pixels are known to be opaque.
template <typename Source, typename Rule>
QORLU_INLINE void LandSpan(uint32_t* dst, const Source& src, int n, const Rule& rule, bool opaqueDest) {
    if (Rule::kNeedsOpaqueDest && !opaqueDest)
        LandSteps<true>(dst, src, n, rule);
    else
        LandSteps<false>(dst, src, n, rule);
}

template <typename Source, typename Rule>
QORLU_INLINE void LandSpan(uint32_t* dst, const Source& src, int n, const Rule& rule) {
    // A destination that is opaque throughout (the screen, as a rule)
    // spares the look at every step.
    LandSpan(dst, src, n, rule, Rule::kNeedsOpaqueDest && OpaqueSpan(dst, n));
}

struct CopyRule {
    static constexpr bool kNeedsOpaqueDest = false;
};

QORLU_INLINE void LandSpan(uint32_t* dst, const RowSource& src, int n, const CopyRule&, bool) {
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

// --- Prepared pixels ---------------------------------------------------------
// Pixels a picture's runs keep ready for one rule (AlphaRuns::Use), so that
// a step costs a few operations and no look at the source's alpha.

// Source over an opaque destination: blue and red in the 16-bit lanes of one
// word, green in the low lane of the other and 256 - w in its high lane,
// copied to both lanes; each channel (prepared + d x (256 - w)) >> 8 fits
// 16 bits. The destination's green and alpha pair up by a shift, its alpha
// lane is thrown away, and the result is opaque.
struct PreparedOver {
    const uint32_t* blueRed;
    const uint32_t* green;
    static constexpr bool kNeedsOpaqueDest = true;

    QORLU_INLINE void Step(int i, const Pixels& d, Pixels& out) const {
        Pixels br;
        Pixels g;
        Load(br, blueRed + i);
        Load(g, green + i);
        Lanes16 inverse;
        HighLaneOfEachPair((Lanes16)g, inverse);
        Lanes16 blueRedSum = ((Lanes16)(d & 0x00FF00FFu) * inverse + (Lanes16)br) >> 8;
        Lanes16 greenSum = ((Lanes16)d >> 8) * inverse + (Lanes16)g;
        out = (Pixels)blueRedSum | ((Pixels)greenSum & 0x0000FF00u) | 0xFF000000u;
    }
    QORLU_INLINE uint32_t One(int i, uint32_t d) const {
        uint32_t inverse = green[i] >> 16;
        uint32_t b = ((blueRed[i] & 0xFFFF) + (d & 0xFF) * inverse) >> 8;
        uint32_t r = ((blueRed[i] >> 16) + ((d >> 16) & 0xFF) * inverse) >> 8;
        uint32_t g = ((green[i] & 0xFFFF) + ((d >> 8) & 0xFF) * inverse) >> 8;
        return 0xFF000000u | r << 16 | g << 8 | b;
    }
};

// Additive: what each channel grows by, alpha byte 0, added with saturation.
template <typename Isa>
struct PreparedAdd {
    const uint32_t* addends;
    static constexpr bool kNeedsOpaqueDest = false;

    QORLU_INLINE void Step(int i, const Pixels& d, Pixels& out) const {
        Pixels addend;
        Load(addend, addends + i);
        Isa::AddSaturated(d, addend, out);
    }
    QORLU_INLINE uint32_t One(int i, uint32_t d) const {
        uint32_t out = d & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            uint32_t sum = ((d >> shift) & 0xFF) + ((addends[i] >> shift) & 0xFF);
            out |= (sum > 255 ? 255 : sum) << shift;
        }
        return out;
    }
};

// n prepared pixels of a run onto dst, which the rule can land them on
// (opaque, where it needs that), the ragged end done as LandSteps does it.
template <typename Prepared>
QORLU_INLINE void LandPrepared(uint32_t* dst, const Prepared& prepared, int n) {
    if (n < kStep) {
        for (int k = 0; k < n; ++k) dst[k] = prepared.One(k, dst[k]);
        return;
    }
    Pixels d;
    Pixels out;
    Pixels lastDest{};
    int whole = n & -kStep;
    if (whole != n) Load(lastDest, dst + n - kStep);
    for (int i = 0; i < whole; i += kStep) {
        Load(d, dst + i);
        prepared.Step(i, d, out);
        Store(dst + i, out);
    }
    if (whole == n) return;
    // The last step overlaps the one before; read before that was landed,
    // it gives the overlap the same result again.
    prepared.Step(n - kStep, lastDest, out);
    Store(dst + n - kStep, out);
}

// Where a run's prepared pixels are, from pixel `from` of it on.
struct OverData {
    const uint32_t* data;
    QORLU_INLINE PreparedOver At(const AlphaRun& run, int from) const {
        const uint32_t* blueRed = data + run.data + (from - run.begin);
        return {blueRed, blueRed + ((run.end - run.begin + kStep - 1) & -kStep)};
    }
};

template <typename Isa>
struct AddData {
    const uint32_t* data;
    QORLU_INLINE PreparedAdd<Isa> At(const AlphaRun& run, int from) const {
        return {data + run.data + (from - run.begin)};
    }
};

struct NoData {};

// The source row's pixels [x, x + n) land on dst run by run: the opaque runs
// by opaqueRule, the others from prepared pixels where there are some and
// the destination allows, else by rule.
template <typename Rule, typename OpaqueRule, typename Data>
QORLU_INLINE void LandRuns(uint32_t* dst, const uint32_t* srcRow, int x, int n, std::span<const AlphaRun> runs,
                           const Rule& rule, const OpaqueRule& opaqueRule, const Data& data, bool opaqueDest) {
    int end = x + n;
    for (const AlphaRun& run : runs) {
        if (run.begin >= end) break;
        int from = run.begin > x ? run.begin : x;
        int to = run.end < end ? run.end : end;
        if (from >= to) continue;
        uint32_t* out = dst + (from - x);
        if (run.opaque) {
            LandSpan(out, RowSource{srcRow + from}, to - from, opaqueRule, opaqueDest);
            continue;
        }
        if constexpr (!std::is_same_v<Data, NoData>) {
            using Prepared = decltype(data.At(run, from));
            if (opaqueDest || !Prepared::kNeedsOpaqueDest) {
                LandPrepared(out, data.At(run, from), to - from);
                continue;
            }
        }
        LandSpan(out, RowSource{srcRow + from}, to - from, rule, opaqueDest);
    }
}

// Every row of a block, run by run. data: the block's runs' prepared pixels
// for this rule, or NoData.
template <typename Rule, typename OpaqueRule, typename Data = NoData>
QORLU_INLINE void LandBlock(const Block& block, const Rule& rule, const OpaqueRule& opaqueRule, const Data& data = {}) {
    const AlphaRun anything[] = {{block.x, block.x + block.width, false, 0}};
    constexpr bool kNeedsOpaqueDest = Rule::kNeedsOpaqueDest || OpaqueRule::kNeedsOpaqueDest;
    bool opaqueDest = kNeedsOpaqueDest && OpaqueDestination(block);
    uint32_t* dst = block.dst;
    const uint32_t* src = block.src;
    for (int row = 0; row < block.rows; ++row, dst += block.dstStride, src += block.srcStride) {
        std::span<const AlphaRun> runs = block.runs ? block.runs->Row(block.firstRow + row) : anything;
        LandRuns(dst, src, block.x, block.width, runs, rule, opaqueRule, data, opaqueDest);
    }
}

// --- Whole pictures ----------------------------------------------------------
// A picture drawn whole goes by its steps (AlphaSteps): the copied ones,
// then the landed ones, each list in one loop.

// Where each step of a range lands, worked out as an integer address: the
// picture's row 0 may lie above the destination, where no pointer may
// point. Held apart from the block, which the kernels' stores could
// otherwise alias, having it read again every step.
struct StepTargets {
    uintptr_t origin;
    const uint32_t* places;

    StepTargets(const Block& block, const AlphaSteps::Range& range)
        : origin(reinterpret_cast<uintptr_t>(block.dst) - size_t(block.firstRow) * block.dstStride * sizeof(uint32_t)),
          places(range.places) {}
    QORLU_INLINE uint32_t* operator[](size_t i) const {
        return reinterpret_cast<uint32_t*>(origin + size_t(places[i]) * sizeof(uint32_t));
    }
};

QORLU_INLINE void CopySteps(const Block& block, const AlphaSteps& steps) {
    AlphaSteps::Range copied = steps.Copied(block.firstRow, block.rows, block.dstStride);
    StepTargets targets(block, copied);
    const uint32_t* pixels = copied.data;
    Pixels v;
    for (size_t i = 0; i < copied.steps.size(); ++i, pixels += kStep) {
        Load(v, pixels);
        Store(targets[i], v);
    }
}

// Source over an opaque destination from a step's prepared words
// (AlphaSteps::WordsPerStep).
QORLU_INLINE void OverStep(const uint32_t* prepared, const Pixels& d, Pixels& out) {
    Pixels blueRed;
    Pixels green;
    Load(blueRed, prepared);
    Load(green, prepared + kStep);
    Lanes16 inverse;
    HighLaneOfEachPair((Lanes16)green, inverse);
    Lanes16 blueRedSum = (Lanes16)(d & 0x00FF00FFu) * inverse + (Lanes16)blueRed;
    Lanes16 greenSum = ((Lanes16)d >> 8) * inverse + (Lanes16)green;
    out = (Pixels)(blueRedSum >> 8) | ((Pixels)greenSum & 0x0000FF00u) | 0xFF000000u;
}

// A step over a destination that is not opaque throughout lands by the
// rule from the source pixels, all but those a ragged end shares with the
// step before (landed already).
template <typename Isa>
QORLU_INLINE void OverSteps(const Block& block, const AlphaSteps& steps) {
    CopySteps(block, steps);
    AlphaSteps::Range blended = steps.Blended(block.firstRow, block.rows, block.dstStride);
    StepTargets targets(block, blended);
    const uint32_t* prepared = blended.data;
    Pixels d;
    Pixels out;
    for (size_t i = 0; i < blended.steps.size(); ++i, prepared += AlphaSteps::WordsPerStep(AlphaRuns::Use::Over)) {
        uint32_t* dst = targets[i];
        Load(d, dst);
        Isa::Pin(d);
        if (Isa::Opaque(d)) [[likely]] {
            OverStep(prepared, d, out);
            Store(dst, out);
        } else {
            const AlphaSteps::Step& step = blended.steps[i];
            const uint32_t* src = block.src + size_t(step.row - block.firstRow) * block.srcStride + size_t(step.x);
            for (int k = -step.x & (kStep - 1); k < kStep; ++k) dst[k] = PixelBlend::Over(src[k], dst[k]);
        }
    }
}

// Additive steps hold nothing for pixels a ragged end shares, so they land
// whatever the destination.
template <typename Isa>
QORLU_INLINE void AddSteps(const Block& block, const AlphaSteps& steps) {
    AlphaSteps::Range blended = steps.Blended(block.firstRow, block.rows, block.dstStride);
    StepTargets targets(block, blended);
    const uint32_t* addends = blended.data;
    Pixels d;
    Pixels addend;
    for (size_t i = 0; i < blended.steps.size(); ++i, addends += kStep) {
        uint32_t* dst = targets[i];
        Load(d, dst);
        Load(addend, addends);
        Isa::AddSaturated(d, addend, d);
        Store(dst, d);
    }
}

// --- Kernels -----------------------------------------------------------------

// The block's runs and steps, when they were laid out for use.
QORLU_INLINE const AlphaRuns* RunsFor(const Block& block, AlphaRuns::Use use) {
    return block.runs && block.runs->GetUse() == use ? block.runs : nullptr;
}

QORLU_INLINE const AlphaSteps* StepsFor(const Block& block, AlphaRuns::Use use) {
    const AlphaSteps* steps = block.steps;
    if (!steps || steps->GetUse() != use || block.x != 0 || block.width != steps->Width() || block.width < kStep ||
        !steps->PlacesFit(block.dstStride))
        return nullptr;
    return block.firstRow >= 0 && block.firstRow + block.rows <= steps->Height() ? steps : nullptr;
}

template <typename Isa>
QORLU_INLINE void OverBlock(const Block& block, const Tint* tint) {
    if (!tint) {
        if (const AlphaSteps* steps = StepsFor(block, AlphaRuns::Use::Over))
            OverSteps<Isa>(block, *steps);
        else if (const AlphaRuns* runs = RunsFor(block, AlphaRuns::Use::Over))
            LandBlock(block, OverRule<false>{}, CopyRule{}, OverData{runs->Data()});
        else
            LandBlock(block, OverRule<false>{}, CopyRule{});
    } else if ((tint->greenAlpha >> 16) == 255) {
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, TintCopyRule{LanesOf(*tint)});
    } else {
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, OverRule<true>{LanesOf(*tint)});
    }
}

template <typename Isa, typename Rule>
QORLU_INLINE void OverLinesBy(std::span<const LineRow> rows, const Rule& rule) {
    for (const LineRow& row : rows)
        if (row.n > 0) LandSpan(row.dst, LineSource<Isa>(row.line), row.n, rule);
}

template <typename Isa>
QORLU_INLINE void OverLinesBy(std::span<const LineRow> rows, const Tint* tint) {
    if (tint)
        OverLinesBy<Isa>(rows, OverRule<true>{LanesOf(*tint)});
    else
        OverLinesBy<Isa>(rows, OverRule<false>{});
}

template <typename Isa, bool tinted, bool weighted>
QORLU_INLINE void AddBlockBy(const Block& block, const Tint* tint) {
    AddRule<Isa, tinted, weighted> rule{tinted ? LanesOf(*tint) : TintLanes{}};
    AlphaRuns::Use use = weighted ? AlphaRuns::Use::AddWeighted : AlphaRuns::Use::AddWhole;
    const AlphaSteps* steps = tinted ? nullptr : StepsFor(block, use);
    const AlphaRuns* runs = tinted ? nullptr : RunsFor(block, use);
    if (steps)
        AddSteps<Isa>(block, *steps);
    else if (runs)
        LandBlock(block, rule, rule, AddData<Isa>{runs->Data()});
    else
        LandBlock(block, rule, rule);
}

template <typename Isa>
QORLU_INLINE void AddBlock(const Block& block, const Tint* tint, bool weighted) {
    if (tint) {
        if (weighted)
            AddBlockBy<Isa, true, true>(block, tint);
        else
            AddBlockBy<Isa, true, false>(block, tint);
    } else {
        if (weighted)
            AddBlockBy<Isa, false, true>(block, tint);
        else
            AddBlockBy<Isa, false, false>(block, tint);
    }
}

QORLU_INLINE void CopyOpaqueBlock(const Block& block) { LandBlock(block, CopyOpaqueRule{}, CopyRule{}); }

QORLU_INLINE void ColorizeRow(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) {
    LandSpan(dst, RowSource{src}, n, TintCopyRule{LanesOf(tint)});
}

QORLU_INLINE void FillRow(uint32_t* dst, int n, uint32_t argb) {
    LandSpan(dst, ColorSource{argb}, n, OverRule<false>{});
}

// One entry point per kernel and instruction set. The AVX2 ones are built
// for that set and flattened, so that every inlined helper is built for it
// too.
struct KernelSet {
    void (*over)(const Block&, const Tint*);
    void (*overLines)(std::span<const LineRow>, const Tint*);
    void (*copyOpaque)(const Block&);
    void (*add)(const Block&, const Tint*, bool);
    void (*colorize)(uint32_t*, const uint32_t*, int, const Tint&);
    void (*fill)(uint32_t*, int, uint32_t);
};

#define QORLU_AVX2_ENTRY __attribute__((target("avx2"), flatten))

QORLU_AVX2_ENTRY void OverAvx2(const Block& block, const Tint* tint) { OverBlock<Avx2>(block, tint); }
QORLU_AVX2_ENTRY void OverLinesAvx2(std::span<const LineRow> rows, const Tint* tint) { OverLinesBy<Avx2>(rows, tint); }
QORLU_AVX2_ENTRY void CopyOpaqueAvx2(const Block& block) { CopyOpaqueBlock(block); }
QORLU_AVX2_ENTRY void AddAvx2(const Block& block, const Tint* tint, bool weighted) {
    AddBlock<Avx2>(block, tint, weighted);
}
QORLU_AVX2_ENTRY void ColorizeAvx2(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) {
    ColorizeRow(dst, src, n, tint);
}
QORLU_AVX2_ENTRY void FillAvx2(uint32_t* dst, int n, uint32_t argb) { FillRow(dst, n, argb); }

void OverBaseline(const Block& block, const Tint* tint) { OverBlock<Baseline>(block, tint); }
void OverLinesBaseline(std::span<const LineRow> rows, const Tint* tint) { OverLinesBy<Baseline>(rows, tint); }
void CopyOpaqueBaseline(const Block& block) { CopyOpaqueBlock(block); }
void AddBaseline(const Block& block, const Tint* tint, bool weighted) { AddBlock<Baseline>(block, tint, weighted); }
void ColorizeBaseline(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) { ColorizeRow(dst, src, n, tint); }
void FillBaseline(uint32_t* dst, int n, uint32_t argb) { FillRow(dst, n, argb); }

constexpr KernelSet kAvx2Kernels{OverAvx2, OverLinesAvx2, CopyOpaqueAvx2, AddAvx2, ColorizeAvx2, FillAvx2};
constexpr KernelSet kBaselineKernels{OverBaseline, OverLinesBaseline, CopyOpaqueBaseline,
                                     AddBaseline,  ColorizeBaseline,  FillBaseline};

bool HasAvx2() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

std::atomic<const KernelSet*>& Chosen() {
    static std::atomic<const KernelSet*> chosen{HasAvx2() ? &kAvx2Kernels : &kBaselineKernels};
    return chosen;
}

// Relaxed: the sets differ in speed only, so a thread that sees the change
// late lands the same pixels.
const KernelSet& Kernels() { return *Chosen().load(std::memory_order_relaxed); }

}  // namespace

void Over(const Block& block, const Tint* tint) { Kernels().over(block, tint); }
void OverLines(std::span<const LineRow> rows, const Tint* tint) {
    if (!rows.empty()) Kernels().overLines(rows, tint);
}
void CopyOpaque(const Block& block) { Kernels().copyOpaque(block); }
void Add(const Block& block, const Tint* tint, bool weighted) { Kernels().add(block, tint, weighted); }
void Colorize(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) { Kernels().colorize(dst, src, n, tint); }
void Fill(uint32_t* dst, int n, uint32_t argb) { Kernels().fill(dst, n, argb); }

bool Supports(InstructionSet set) { return set == InstructionSet::Baseline || HasAvx2(); }

InstructionSet InstructionSetInUse() {
    return &Kernels() == &kAvx2Kernels ? InstructionSet::Avx2 : InstructionSet::Baseline;
}

bool UseInstructionSet(InstructionSet set) {
    if (!Supports(set)) return false;
    Chosen().store(set == InstructionSet::Avx2 ? &kAvx2Kernels : &kBaselineKernels, std::memory_order_relaxed);
    return true;
}

}  // namespace Qorlu::RowKernels
