// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-aligned copies from a source image: straight and mirrored.
#include <algorithm>
#include <vector>

#include "framework/graphics/blit_cache.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/source_view.h"

namespace Qorlu {
namespace {

// Cuts a source rectangle placed at (x, y) to the source and destination
// bounds, keeping pixel correspondence. mirrored: destination column i shows
// source column srcRect.x + srcRect.width - 1 - i.
bool ClipCopy(int& x, int& y, Rect& srcRect, int srcWidth, int srcHeight, int destWidth, int destHeight,
              bool mirrored) {
    Rect inSource = srcRect.Intersection(Rect(0, 0, srcWidth, srcHeight));
    if (inSource.IsEmpty()) return false;
    int cutLeft = inSource.x - srcRect.x;
    int cutRight = (srcRect.x + srcRect.width) - (inSource.x + inSource.width);
    x += mirrored ? cutRight : cutLeft;
    y += inSource.y - srcRect.y;
    srcRect = inSource;

    Rect dest = Rect(x, y, srcRect.width, srcRect.height).Intersection(Rect(0, 0, destWidth, destHeight));
    if (dest.IsEmpty()) return false;
    int destCutLeft = dest.x - x;
    int destCutRight = (x + srcRect.width) - (dest.x + dest.width);
    srcRect.x += mirrored ? destCutRight : destCutLeft;
    srcRect.y += dest.y - y;
    srcRect.width = dest.width;
    srcRect.height = dest.height;
    x = dest.x;
    y = dest.y;
    return true;
}

}  // namespace

void MemoryImage::Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
    SourceView view;
    if (!view.Open(src, this)) return;
    Rect from = srcRect;
    if (!ClipCopy(x, y, from, view.width, view.height, width, height, false)) return;
    uint32_t* destBits = GetBits();
    if (!destBits) return;

    PixelBlend::RowBlender blender(color, drawMode, view.hasTrans, view.hasAlpha);
    RowKernels::Block block;
    block.dst = destBits + size_t(y) * size_t(width) + size_t(x);
    block.dstStride = size_t(width);
    block.src = view.Row(from.y);
    block.srcStride = size_t(view.width);
    block.x = from.x;
    block.width = from.width;
    block.rows = from.height;
    block.firstRow = from.y;
    const TintedCopy* tinted = nullptr;
    if (blender.tinted) {
        // The colourised pixels land by the same layout of runs.
        tinted = view.TintedBy(blender.tint, blender.RunsUse(), int64_t(from.width) * int64_t(from.height));
        if (tinted) blender = blender.ForTintedPixels();
    }
    // Drawn whole, a picture goes by its steps where the kernels have them
    // for the rule: source over (the image has partial alpha) and additive,
    // neither colourised by the kernel itself.
    bool whole = from.x == 0 && from.width == view.width;
    if (tinted) {
        block.src = tinted->pixels.data() + size_t(from.y) * size_t(view.width);
        if (whole && view.width >= AlphaSteps::kStep)
            block.steps = &tinted->Steps();
        else
            block.runs = &tinted->Runs();
    } else if (whole && !blender.tinted && (blender.additive || blender.srcHasAlpha) &&
               view.width >= AlphaSteps::kStep) {
        block.steps = view.Steps(blender.RunsUse());
    } else if (blender.UsesRuns()) {
        block.runs = view.Runs(blender.RunsUse());
    }
    blender.Blend(block);
    BitsChanged();
}

void MemoryImage::BltMirror(Image* src, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
    SourceView view;
    if (!view.Open(src, this)) return;
    Rect from = srcRect;
    if (!ClipCopy(x, y, from, view.width, view.height, width, height, true)) return;
    uint32_t* destBits = GetBits();
    if (!destBits) return;

    PixelBlend::RowBlender blender(color, drawMode, view.hasTrans, view.hasAlpha);
    std::vector<uint32_t> reversed(size_t(from.width));
    for (int row = 0; row < from.height; ++row) {
        const uint32_t* s = view.Row(from.y + row) + from.x;
        std::reverse_copy(s, s + from.width, reversed.begin());
        blender.Blend(destBits + size_t(y + row) * size_t(width) + size_t(x), reversed.data(), from.width);
    }
    BitsChanged();
}

}  // namespace Qorlu
