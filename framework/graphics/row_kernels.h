// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vector loops under the row blender: each lands rows of source pixels
// by one rule, eight pixels a step where it can and pixel by pixel where it
// cannot, with results equal to the scalar formulas of pixel_blend.h bit
// for bit. Built for AVX2 and for the baseline instruction set; the loader
// uses the widest the processor has unless told otherwise. A whole block
// goes in one call, since a sprite's rows are short and a call per row
// would cost as much as its pixels.

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/graphics/alpha_runs.h"

namespace Qorlu::RowKernels {

// A colour the source is multiplied by before it lands (channel x colour /
// 255, alpha too), packed two channels to a word as the loops use it. Where
// a function takes a pointer to one, null means none.
struct Tint {
    uint32_t blueRed = 0;     // blue | red << 16
    uint32_t greenAlpha = 0;  // green | alpha << 16
};

// Rows of source pixels [x, x + width) landing on rows of destination
// pixels, one below the other.
struct Block {
    uint32_t* dst = nullptr;        // where pixel x of the first source row lands
    size_t dstStride = 0;           // pixels from one destination row to the next
    const uint32_t* src = nullptr;  // pixel 0 of the first source row
    size_t srcStride = 0;
    int x = 0;
    int width = 0;
    int rows = 0;
    // The source rows' runs from row firstRow on: pixels outside them are
    // left out, opaque runs copied where the rule gives the same, and the
    // runs' prepared pixels used when they were laid out for the rule the
    // block lands by. Null: any pixel anywhere.
    const AlphaRuns* runs = nullptr;
    int firstRow = 0;
    // The source picture's steps, for a block of whole rows (x 0, the
    // picture's width) of a picture of at least a step's width; used, like
    // the runs, when laid out for the rule the block lands by. Null: none.
    const AlphaSteps* steps = nullptr;
};

// Source over destination.
void Over(const Block& block, const Tint* tint);

// Texels along a straight line through a picture, one per destination
// pixel: pixel i shows the texel under (u + i du, v + i dv), in 16.16 fixed
// point, the picture's texel (x, y) at pixels[y * stride + x]. Every texel
// the line passes must lie in the picture, and the picture must be under
// 32768 texels a side and its rows under 2^31 words in all.
struct TexelLine {
    const uint32_t* pixels = nullptr;
    size_t stride = 0;
    int64_t u = 0;
    int64_t v = 0;
    int64_t du = 0;
    int64_t dv = 0;
};
// n destination pixels from dst on, showing the texels along line.
struct LineRow {
    uint32_t* dst = nullptr;
    int n = 0;
    TexelLine line;
};
// The nearest texels along each row's line, source over its destination
// pixels: the same as sampling them into a row and landing that by Over,
// without the row between. All rows of a turned sprite go in one call: its
// rows are short, and the setup of a call would cost as much as their
// pixels.
void OverLines(std::span<const LineRow> rows, const Tint* tint);
// Only fully opaque source pixels land.
void CopyOpaque(const Block& block);
// Additive: each colour channel saturated, destination alpha kept; weighted
// adds source x alpha / 256, otherwise every visible source pixel whole.
void Add(const Block& block, const Tint* tint, bool weighted);
// n pixels multiplied by tint, whatever their alpha.
void Colorize(uint32_t* dst, const uint32_t* src, int n, const Tint& tint);
// One partly transparent colour over n pixels.
void Fill(uint32_t* dst, int n, uint32_t argb);

// The instruction sets the kernels are built for. Both give the same
// pixels; the choice only lets the tests hold each to the formulas on a
// processor that would never run the other.
enum class InstructionSet : uint8_t { Baseline, Avx2 };
bool Supports(InstructionSet set);
InstructionSet InstructionSetInUse();
// Lands every later call with the kernels built for set; false, changing
// nothing, when the processor lacks it. Not for use while other threads
// draw.
bool UseInstructionSet(InstructionSet set);

}  // namespace Qorlu::RowKernels
