// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/pixel_blend.h"

#include <algorithm>
#include <array>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace PixelBlend {
namespace {

// outA = da + (255 - da) x sa / 255 and weight = sa x 255 / outA, both truncated; e.g. da 128, sa
// 128 give outA 191 and weight 170.
constexpr AlphaTables MakeAlphaTables() {
    AlphaTables t{};
    for (int da = 0; da < 256; ++da) {
        for (int sa = 0; sa < 256; ++sa) {
            int outA = da + (255 - da) * sa / 255;
            t.outAlpha[da][sa] = uint8_t(outA);
            // outA is 0 only when both alphas are 0, and the weight is then 0 rather than a
            // division by zero.
            t.weight[da][sa] = uint8_t(outA > 0 ? sa * 255 / outA : 0);
        }
    }
    return t;
}

// 512 entries cover any sum of two channels, at most 510.
constexpr std::array<uint8_t, 512> MakeSaturatingAdd() {
    std::array<uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i) t[size_t(i)] = uint8_t(std::min(i, 255));
    return t;
}

}  // namespace

constinit const AlphaTables alphaTables = MakeAlphaTables();
constinit const std::array<uint8_t, 512> saturatingAdd = MakeSaturatingAdd();

// Any colour other than white tints; draw mode 1 is additive.
RowBlender::RowBlender(const Color& color, int drawMode, bool hasTrans, bool hasAlpha)
    : tinted(color != Color::White), additive(drawMode == 1), srcHasTrans(hasTrans), srcHasAlpha(hasAlpha) {
    uint32_t alpha = uint32_t(color.alpha) & 0xFF;
    tint.blueRed = (uint32_t(color.blue) & 0xFF) | (uint32_t(color.red) & 0xFF) << 16;
    tint.greenAlpha = (uint32_t(color.green) & 0xFF) | alpha << 16;
    // A translucent colour gives every pixel partial alpha.
    if (alpha != 255) srcHasTrans = srcHasAlpha = true;
}

RowBlender RowBlender::ForTintedPixels() const {
    // Colourised, a normal blit blends every pixel; additive keeps its weighing.
    return RowBlender(Color::White, additive ? 1 : 0, true, additive ? srcHasAlpha : true);
}

// A single row is landed as a one-row block; nothing is done for n <= 0.
void RowBlender::Blend(uint32_t* dst, const uint32_t* src, int n) const {
    if (n <= 0) return;
    RowKernels::Block row;
    row.dst = dst;
    row.src = src;
    row.width = n;
    row.rows = 1;
    Blend(row);
}

// Cases are tried in order: additive, tinted, then an opaque source copied whole, a source without
// partial alpha, and last the full over rule.
void RowBlender::Blend(const RowKernels::Block& block) const {
    if (additive) {
        RowKernels::Add(block, TintOrNull(), srcHasAlpha);
    } else if (tinted) {
        RowKernels::Over(block, &tint);
    } else if (!srcHasTrans) {
        // Straight copy row by row, honouring both strides and the block's source offset x.
        for (int row = 0; row < block.rows; ++row)
            std::memcpy(block.dst + size_t(row) * block.dstStride, block.src + size_t(row) * block.srcStride + block.x,
                        size_t(block.width) * sizeof(uint32_t));
    } else if (!srcHasAlpha) {
        RowKernels::CopyOpaque(block);  // only fully opaque pixels are copied
    } else {
        RowKernels::Over(block, nullptr);
    }
}

void FillRow(uint32_t* dst, int n, uint32_t argb) {
    uint32_t a = argb >> 24;
    // An opaque colour simply overwrites, a fully clear one changes nothing, and only partial
    // alpha goes through the blending kernel.
    if (a == 255) {
        std::fill(dst, dst + n, argb);
        return;
    }
    if (a == 0 || n <= 0) return;
    RowKernels::Fill(dst, n, argb);
}

}  // namespace PixelBlend

// A raw pointer to the same 512-entry table, for code that indexes it directly.
const uint8_t* const saturatingAddTable = PixelBlend::saturatingAdd.data();

}  // namespace Qorlu
