// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel arithmetic shared by the MemoryImage drawing paths. Every result is
// bit-for-bit the documented integer formula; the tricks below only avoid
// divisions where they give the same numbers.

#include <array>
#include <cstdint>
#include <cstring>

#include "framework/graphics/alpha_runs.h"
#include "framework/graphics/geometry.h"
#include "framework/graphics/row_kernels.h"

namespace Qorlu::PixelBlend {

// Destination alpha over a source of alpha sa, and the source's weight
// (0..255) in the colour mix, indexed [da][sa].
struct AlphaTables {
    uint8_t outAlpha[256][256];
    uint8_t weight[256][256];
};
extern const AlphaTables alphaTables;
extern const std::array<uint8_t, 512> saturatingAdd;  // min(i, 255)

// x / 255 for 0 <= x <= 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Source-over of a partly transparent source (0 < sa < 255).
inline uint32_t OverPartial(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    uint32_t da = d >> 24;
    if (da == 255) {
        // out alpha is 255 and the weight is sa: both colour mixes of the
        // packed red/blue pair and of green fit in 16 bits per channel.
        uint32_t inv = 256 - sa;
        uint32_t rb = (((s & 0xFF00FF) * sa + (d & 0xFF00FF) * inv) >> 8) & 0xFF00FF;
        uint32_t g = (((s & 0xFF00) * sa + (d & 0xFF00) * inv) >> 8) & 0xFF00;
        return 0xFF000000u | rb | g;
    }
    if (da == 0) return s;  // nothing of a transparent pixel shows through
    uint32_t outA = alphaTables.outAlpha[da][sa];
    uint32_t w = alphaTables.weight[da][sa];
    uint32_t inv = 256 - w;
    uint32_t rb = (((s & 0xFF00FF) * w + (d & 0xFF00FF) * inv) >> 8) & 0xFF00FF;
    uint32_t g = (((s & 0xFF00) * w + (d & 0xFF00) * inv) >> 8) & 0xFF00;
    return (outA << 24) | rb | g;
}

inline uint32_t Over(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (sa == 0) return d;
    return OverPartial(s, d);
}

// Additive: each colour channel saturated, destination alpha kept.
inline uint32_t AddWeighted(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    uint32_t r = saturatingAdd[((d >> 16) & 0xFF) + ((((s >> 16) & 0xFF) * sa) >> 8)];
    uint32_t g = saturatingAdd[((d >> 8) & 0xFF) + ((((s >> 8) & 0xFF) * sa) >> 8)];
    uint32_t b = saturatingAdd[(d & 0xFF) + (((s & 0xFF) * sa) >> 8)];
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

inline uint32_t AddFull(uint32_t s, uint32_t d) {
    uint32_t r = saturatingAdd[((d >> 16) & 0xFF) + ((s >> 16) & 0xFF)];
    uint32_t g = saturatingAdd[((d >> 8) & 0xFF) + ((s >> 8) & 0xFF)];
    uint32_t b = saturatingAdd[(d & 0xFF) + (s & 0xFF)];
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// How a row of source pixels lands on a row of destination pixels.
struct RowBlender {
    RowKernels::Tint tint;  // the colour the source is multiplied by
    bool tinted = false;    // colourising with anything but opaque white
    bool additive = false;
    bool srcHasTrans = true;
    bool srcHasAlpha = true;

    RowBlender(const Color& color, int drawMode, bool hasTrans, bool hasAlpha);

    void Blend(uint32_t* dst, const uint32_t* src, int n) const;
    void Blend(const RowKernels::Block& block) const;
    // Whether source pixels land by the over rule, clear ones changing
    // nothing; then the nearest texels along a line land as Blend would
    // land them sampled into a row (BlendLines).
    bool LandsOver() const { return !additive && (tinted || (srcHasTrans && srcHasAlpha)); }
    void BlendLines(std::span<const RowKernels::LineRow> rows) const { RowKernels::OverLines(rows, TintOrNull()); }
    // False when every pixel is copied as it is, where runs gain nothing.
    bool UsesRuns() const { return additive || tinted || srcHasTrans; }
    // The layout of runs this blender lands by.
    AlphaRuns::Use RunsUse() const {
        if (!additive) return AlphaRuns::Use::Over;
        return srcHasAlpha ? AlphaRuns::Use::AddWeighted : AlphaRuns::Use::AddWhole;
    }
    // Lands source pixels already multiplied by the colour as this one
    // lands them unmultiplied.
    RowBlender ForTintedPixels() const;

private:
    const RowKernels::Tint* TintOrNull() const { return tinted ? &tint : nullptr; }
};

// Fills n pixels with one colour by the fill rule (opaque overwrites).
void FillRow(uint32_t* dst, int n, uint32_t argb);

}  // namespace Qorlu::PixelBlend
