#include "framework/graphics/row_kernels.h"

#include <immintrin.h>

#include <cstring>
#include <type_traits>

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

// ------------------------------------------------ prepared pixels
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
        Lanes16 inverse =
            __builtin_shufflevector((Lanes16)g, (Lanes16)g, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15);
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
struct PreparedAdd {
    const uint32_t* addends;
    static constexpr bool kNeedsOpaqueDest = false;

    QORLU_INLINE void Step(int i, const Pixels& d, Pixels& out) const {
        Pixels addend;
        Load(addend, addends + i);
        AddSaturated(d, addend, out);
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

// How a step of destination pixels is found opaque, by instruction set:
// the baseline folds the lanes together; AVX2 tests the alpha bits in one
// instruction and keeps the step in a register, so that it is read from
// memory once.
struct PortableTest {
    static QORLU_INLINE bool Opaque(const Pixels& v) { return AllOpaque(v); }
    static QORLU_INLINE void Pin(Pixels&) {}
};

// The destination was looked at before: every step lands from the prepared
// pixels.
struct KnownOpaque {
    static QORLU_INLINE bool Opaque(const Pixels&) { return true; }
    static QORLU_INLINE void Pin(Pixels&) {}
};

struct Avx2Test {
    __attribute__((target("avx2"))) static inline bool Opaque(const Pixels& v) {
        __m256i lanes;
        std::memcpy(&lanes, &v, sizeof lanes);
        return _mm256_testc_si256(lanes, _mm256_set1_epi32(int(0xFF000000u)));
    }
    __attribute__((target("avx2"))) static inline void Pin(Pixels& v) { asm("" : "+x"(v)); }
};

// n prepared pixels of a run onto dst, src being the run's own pixels, the
// ragged end done as LandSteps does it. A rule that needs an opaque
// destination has each step looked at by Test as it goes, and a step that
// is not opaque throughout lands by rule instead. wholeSteps: n is a
// multiple of the step.
template <bool wholeSteps, typename Test, typename Prepared, typename Rule>
QORLU_INLINE void LandPrepared(uint32_t* dst, const Prepared& prepared, const uint32_t* src, int n,
                               const Rule& rule) {
    constexpr bool kCheck = Prepared::kNeedsOpaqueDest;
    auto byRule = [&](int from, int to) {
        for (int k = from; k < to; ++k) dst[k] = rule.One(src[k], dst[k]);
    };
    if (!wholeSteps && n < kStep) {
        for (int k = 0; k < n; ++k)
            dst[k] = kCheck && (dst[k] >> 24) != 255 ? rule.One(src[k], dst[k]) : prepared.One(k, dst[k]);
        return;
    }
    Pixels d;
    Pixels out;
    Pixels lastDest{};
    int whole = wholeSteps ? n : n & -kStep;
    if (!wholeSteps && whole != n) {
        Load(lastDest, dst + n - kStep);
        Test::Pin(lastDest);
    }
    for (int i = 0; i < whole; i += kStep) {
        Load(d, dst + i);
        Test::Pin(d);
        if (kCheck && !Test::Opaque(d)) {
            byRule(i, i + kStep);
            continue;
        }
        prepared.Step(i, d, out);
        Store(dst + i, out);
    }
    if (wholeSteps || whole == n) return;
    // The last step overlaps the one before; read before that was landed,
    // it gives the overlap the same result again.
    if (kCheck && !Test::Opaque(lastDest)) {
        byRule(whole, n);
        return;
    }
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

struct AddData {
    const uint32_t* data;
    QORLU_INLINE PreparedAdd At(const AlphaRun& run, int from) const {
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
                LandPrepared<false, KnownOpaque>(out, data.At(run, from), srcRow + from, to - from, rule);
                continue;
            }
        }
        LandSpan(out, RowSource{srcRow + from}, to - from, rule, opaqueDest);
    }
}

// Whole rows of a picture from prepared pixels, opaque runs copied: with
// nothing cut off there is nothing to work out per run, and a sprite's rows
// are short enough for that to count.
template <bool wholeSteps, typename Test, typename Data, typename Rule>
QORLU_INLINE void LandWholeRowsBy(const Block& block, const Data& data, const Rule& rule) {
    uint32_t* dst = block.dst;
    const uint32_t* src = block.src;
    Pixels v;
    for (int row = 0; row < block.rows; ++row, dst += block.dstStride, src += block.srcStride) {
        for (const AlphaRun& run : block.runs->Row(block.firstRow + row)) {
            int n = run.end - run.begin;
            uint32_t* to = dst + run.begin;
            const uint32_t* from = src + run.begin;
            if (!run.opaque) {
                LandPrepared<wholeSteps, Test>(to, data.At(run, run.begin), from, n, rule);
            } else if constexpr (wholeSteps) {
                for (int i = 0; i < n; i += kStep) {
                    Load(v, from + i);
                    Store(to + i, v);
                }
            } else {
                LandSpan(to, RowSource{from}, n, CopyRule{}, true);
            }
        }
    }
}

// A picture whose width is a multiple of the step has runs of whole steps.
template <typename Test, typename Data, typename Rule>
QORLU_INLINE void LandWholeRows(const Block& block, const Data& data, const Rule& rule) {
    if (block.width % kStep == 0)
        LandWholeRowsBy<true, Test>(block, data, rule);
    else
        LandWholeRowsBy<false, Test>(block, data, rule);
}

QORLU_INLINE bool WholeRows(const Block& block, const AlphaRuns& runs) {
    return block.x == 0 && block.width == runs.Width();
}

// Every row of a block, run by run. data: the block's runs' prepared pixels
// for this rule, or NoData.
template <typename Rule, typename OpaqueRule, typename Data = NoData>
QORLU_INLINE void LandBlock(const Block& block, const Rule& rule, const OpaqueRule& opaqueRule,
                            const Data& data = {}) {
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

// The block's runs, when they were laid out for use.
QORLU_INLINE const AlphaRuns* RunsFor(const Block& block, AlphaRuns::Use use) {
    return block.runs && block.runs->GetUse() == use ? block.runs : nullptr;
}

// The AVX2 test is an instruction of that set alone, which the text shared
// by the clones of each kernel cannot hold; this function is built for AVX2
// and flattened, so that the test lands inside it.
__attribute__((target("avx2"), noinline, flatten)) void OverWholeRowsAvx2(const Block& block, const OverData& data) {
    LandWholeRows<Avx2Test>(block, data, OverRule<false>{});
}

bool HasAvx2() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

QORLU_ROW_KERNEL void OverBlock(const Block& block, const Tint* tint) {
    if (!tint) {
        const AlphaRuns* runs = RunsFor(block, AlphaRuns::Use::Over);
        if (runs && WholeRows(block, *runs)) {
            if (HasAvx2())
                OverWholeRowsAvx2(block, OverData{runs->Data()});
            else
                LandWholeRows<PortableTest>(block, OverData{runs->Data()}, OverRule<false>{});
        } else if (runs) {
            LandBlock(block, OverRule<false>{}, CopyRule{}, OverData{runs->Data()});
        } else {
            LandBlock(block, OverRule<false>{}, CopyRule{});
        }
    } else if ((tint->greenAlpha >> 16) == 255) {
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, TintCopyRule{LanesOf(*tint)});
    } else {
        LandBlock(block, OverRule<true>{LanesOf(*tint)}, OverRule<true>{LanesOf(*tint)});
    }
}

QORLU_ROW_KERNEL void CopyOpaqueBlock(const Block& block) { LandBlock(block, CopyOpaqueRule{}, CopyRule{}); }

template <bool tinted, bool weighted>
QORLU_INLINE void AddBlockBy(const Block& block, const Tint* tint) {
    AddRule<tinted, weighted> rule{tinted ? LanesOf(*tint) : TintLanes{}};
    const AlphaRuns* runs =
        tinted ? nullptr : RunsFor(block, weighted ? AlphaRuns::Use::AddWeighted : AlphaRuns::Use::AddWhole);
    if (runs && WholeRows(block, *runs))
        LandWholeRows<PortableTest>(block, AddData{runs->Data()}, rule);
    else if (runs)
        LandBlock(block, rule, rule, AddData{runs->Data()});
    else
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
