// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/source_view.h"

#include <algorithm>

#include "framework/graphics/blit_cache.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

bool SourceView::Open(Image* src, const MemoryImage* destination) {
    image = src ? src->AsMemoryImage() : nullptr;
    if (!image || image->width <= 0 || image->height <= 0) return false;
    image->drawn = true;
    width = image->width;
    height = image->height;
    hasTrans = image->hasTrans;
    hasAlpha = image->hasAlpha;
    size_t count = size_t(width) * size_t(height);
    if (image->IsPalettized()) {
        // Drawing leaves a palettised image palettised; it is expanded for
        // this draw only.
        scratch.resize(count);
        for (size_t i = 0; i < count; ++i) scratch[i] = image->colorTable[image->colorIndices[i]];
        pixels = scratch.data();
    } else {
        pixels = image->GetBits();
        if (pixels && image == destination) {
            // Drawing an image into itself reads from a snapshot.
            scratch.assign(pixels, pixels + count);
            pixels = scratch.data();
        }
    }
    return pixels != nullptr;
}

}  // namespace Qorlu

namespace Qorlu {

BlitCache& SourceView::Cache() {
    if (!image->blitCache) image->blitCache = std::make_shared<BlitCache>();
    return *image->blitCache;
}

// Sizes are checked as well as presence, so that pixels replaced without
// BitsChanged can never send a blit outside the rows it was given.

// A picture drawn once is not worth preparing: the prepared form is built
// on its second draw and kept while its size stays.
template <class Prepared>
const Prepared* SourceView::PreparedOnSecondDraw(std::shared_ptr<const Prepared>& slot, AlphaRuns::Use use) {
    if (slot && slot->Width() == width && slot->Height() == height) return slot.get();
    if (Cache().draws++ == 0) return nullptr;
    slot = std::make_shared<const Prepared>(pixels, width, height, use);
    return slot.get();
}

const AlphaRuns* SourceView::Runs(AlphaRuns::Use use) {
    if (!image || !pixels) return nullptr;
    return PreparedOnSecondDraw(Cache().runs[size_t(use)], use);
}

const AlphaSteps* SourceView::Steps(AlphaRuns::Use use) {
    if (!image || !pixels || width < AlphaSteps::kStep) return nullptr;
    return PreparedOnSecondDraw(Cache().steps[size_t(use)], use);
}

const TintedCopy* SourceView::TintedBy(const RowKernels::Tint& tint, AlphaRuns::Use use, int64_t drawnPixels) {
    if (!image || !pixels) return nullptr;
    BlitCache& cache = Cache();
    uint32_t color = (tint.greenAlpha >> 16) << 24 | (tint.blueRed >> 16) << 16 | (tint.greenAlpha & 0xFF) << 8 |
                     (tint.blueRed & 0xFF);
    const bool again = cache.sameTintDraws > 0 && cache.lastTint == color && cache.lastUse == use;
    cache.sameTintDraws = again ? std::min(cache.sameTintDraws + 1, kTintedDrawsBeforeCopy) : 1;
    cache.lastTint = color;
    cache.lastUse = use;
    // The kept copy counts as the last colour used too: otherwise a sprite
    // drawn in its kept colour and another by turns would find the other
    // colour "used again" and colourise itself anew every second draw.
    const auto& copy = cache.tintedCopy;
    if (copy && copy->color == color && copy->use == use && copy->width == width && copy->height == height)
        return copy.get();
    if (cache.sameTintDraws < kTintedDrawsBeforeCopy || drawnPixels * 2 < int64_t(width) * int64_t(height))
        return nullptr;
    std::vector<uint32_t> tinted(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        RowKernels::Colorize(tinted.data() + size_t(y) * size_t(width), Row(y), width, tint);
    cache.tintedCopy = std::make_shared<const TintedCopy>(color, std::move(tinted), width, height, use);
    ++cache.tintedCopiesMade;
    return cache.tintedCopy.get();
}

}  // namespace Qorlu
