#pragma once
// The vector loops under the row blender: each lands a row of source pixels
// by one rule, eight pixels a step where it can and pixel by pixel where it
// cannot, with results equal to the scalar formulas of pixel_blend.h bit
// for bit. Built for AVX2 and for the baseline
// instruction set; the loader picks one at start-up.

#include <cstdint>
#include <span>

#include "framework/graphics/alpha_runs.h"

namespace Qorlu::RowKernels {

// A colour the source is multiplied by before it lands (channel x colour /
// 255, alpha too), packed two channels to a word as the loops use it.
struct Tint {
    uint32_t blueRed = 0;     // blue | red << 16
    uint32_t greenAlpha = 0;  // green | alpha << 16
};

// Each lands the pixels [x, x + n) of a source row on dst (where pixel x
// goes), run by run: clear pixels are left out, and opaque runs are copied
// where the rule gives the same. tint may be null.

// Source over destination.
void Over(uint32_t* dst, const uint32_t* srcRow, int x, int n, std::span<const AlphaRun> runs, const Tint* tint);
// Only fully opaque source pixels land.
void CopyOpaque(uint32_t* dst, const uint32_t* srcRow, int x, int n, std::span<const AlphaRun> runs);
// Additive: each colour channel saturated, destination alpha kept; weighted
// adds source x alpha / 256, otherwise every visible source pixel whole.
void Add(uint32_t* dst, const uint32_t* srcRow, int x, int n, std::span<const AlphaRun> runs, const Tint* tint,
         bool weighted);
// n pixels multiplied by tint, whatever their alpha.
void Colorize(uint32_t* dst, const uint32_t* src, int n, const Tint& tint);
// One partly transparent colour over n pixels.
void Fill(uint32_t* dst, int n, uint32_t argb);

}  // namespace Qorlu::RowKernels
