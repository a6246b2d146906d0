#include "framework/graphics/source_view.h"

#include "framework/graphics/blit_cache.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

bool SourceView::Open(Image* src, const MemoryImage* destination) {
    image = dynamic_cast<MemoryImage*>(src);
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

const AlphaRuns* SourceView::Runs(AlphaRuns::Use use) {
    if (!image || !pixels) return nullptr;
    BlitCache& cache = Cache();
    auto& runs = cache.runs[size_t(use)];
    if (runs && runs->Width() == width && runs->Height() == height) return runs.get();
    if (cache.draws++ == 0) return nullptr;
    runs = std::make_shared<const AlphaRuns>(pixels, width, height, use);
    return runs.get();
}

const AlphaSteps* SourceView::Steps(AlphaRuns::Use use) {
    if (!image || !pixels || width < AlphaSteps::kStep) return nullptr;
    BlitCache& cache = Cache();
    auto& steps = cache.steps[size_t(use)];
    if (steps && steps->Width() == width && steps->Height() == height) return steps.get();
    if (cache.draws++ == 0) return nullptr;
    steps = std::make_shared<const AlphaSteps>(pixels, width, height, use);
    return steps.get();
}

const TintedCopy* SourceView::TintedBy(const RowKernels::Tint& tint, AlphaRuns::Use use, int64_t drawnPixels) {
    if (!image || !pixels) return nullptr;
    BlitCache& cache = Cache();
    uint32_t color = (tint.greenAlpha >> 16) << 24 | (tint.blueRed >> 16) << 16 | (tint.greenAlpha & 0xFF) << 8 |
                     (tint.blueRed & 0xFF);
    const auto& copy = cache.tintedCopy;
    if (copy && copy->color == color && copy->runs.GetUse() == use && copy->runs.Width() == width &&
        copy->runs.Height() == height)
        return copy.get();
    bool again = cache.tinted && cache.lastTint == color && cache.lastUse == use;
    cache.tinted = true;
    cache.lastTint = color;
    cache.lastUse = use;
    if (!again || drawnPixels * 2 < int64_t(width) * int64_t(height)) return nullptr;
    std::vector<uint32_t> tinted(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) RowKernels::Colorize(tinted.data() + size_t(y) * size_t(width), Row(y), width, tint);
    cache.tintedCopy = std::make_shared<const TintedCopy>(color, std::move(tinted), width, height, use);
    return cache.tintedCopy.get();
}

}  // namespace Qorlu
