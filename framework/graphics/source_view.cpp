#include "framework/graphics/source_view.h"

#include "framework/graphics/alpha_runs.h"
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

std::shared_ptr<const AlphaRuns> SourceView::Runs() {
    if (!image || !pixels) return nullptr;
    const auto& cached = image->alphaRuns;
    // Sizes are checked as well, so that pixels replaced without
    // BitsChanged can never send a blit outside the rows it was given.
    if (cached && cached->Width() == width && cached->Height() == height) return cached;
    if (image->blitsWithoutRuns++ == 0) return nullptr;
    image->alphaRuns = std::make_shared<const AlphaRuns>(pixels, width, height);
    return image->alphaRuns;
}

}  // namespace Qorlu
