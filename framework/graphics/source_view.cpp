#include "framework/graphics/source_view.h"

#include "framework/graphics/memory_image.h"

namespace Qorlu {

bool SourceView::Open(Image* src, const MemoryImage* destination) {
    auto* image = dynamic_cast<MemoryImage*>(src);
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
