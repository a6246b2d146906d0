#include "framework/graphics/nearest_stretch.h"

#include <algorithm>

#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/source_view.h"

namespace Qorlu {
namespace {

// Source column of each destination column of area, left to right.
void MapColumns(const Rect& srcRect, const Rect& destRect, const Rect& area, bool mirrored, std::vector<int>& out) {
    out.resize(size_t(area.width));
    for (int j = 0; j < area.width; ++j) {
        int i = area.x + j - destRect.x;
        if (mirrored) i = destRect.width - 1 - i;
        out[size_t(j)] = srcRect.x + NearestStretch::Texel(i, srcRect.width, destRect.width);
    }
}

bool WantsCopy(const MemoryImage* source, const MemoryImage& dest, const Rect& destRect, bool mirrored) {
    return source && source != &dest && !mirrored &&
           int64_t(destRect.width) * destRect.height <= ScaledCopies::kMaxCopyPixels;
}

}  // namespace

namespace NearestStretch {

void Draw(MemoryImage& dest, Image* source, const SourceView& view, const Rect& srcRect, const Rect& destRect,
          const Rect& area, bool mirrored, const Color& color, int drawMode) {
    Rect within = area.Intersection(destRect).Intersection(Rect(0, 0, dest.width, dest.height));
    if (within.IsEmpty()) return;

    auto* memorySource = dynamic_cast<MemoryImage*>(source);
    if (WantsCopy(memorySource, dest, destRect, mirrored)) {
        if (!memorySource->scaledCopies) memorySource->scaledCopies = std::make_shared<ScaledCopies>();
        if (MemoryImage* copy = memorySource->scaledCopies->Get(view, srcRect, destRect.width, destRect.height)) {
            dest.Blt(copy, within.x, within.y,
                     Rect(within.x - destRect.x, within.y - destRect.y, within.width, within.height), color, drawMode);
            return;
        }
    }

    uint32_t* destBits = dest.GetBits();
    if (!destBits) return;
    // Sampled pixels may be clear wherever the source is, so the blender
    // never copies rows whole.
    PixelBlend::RowBlender blender(color, drawMode, true, view.hasAlpha);
    static thread_local std::vector<int> columns;
    static thread_local std::vector<uint32_t> samples;
    MapColumns(srcRect, destRect, within, mirrored, columns);
    samples.resize(size_t(within.width));
    int sampledRow = -1;
    for (int y = within.y; y < within.y + within.height; ++y) {
        int sourceRow = srcRect.y + Texel(y - destRect.y, srcRect.height, destRect.height);
        // Rows of an enlargement repeat their source row: sampled once.
        if (sourceRow != sampledRow) {
            const uint32_t* row = view.Row(sourceRow);
            for (int j = 0; j < within.width; ++j) samples[size_t(j)] = row[columns[size_t(j)]];
            sampledRow = sourceRow;
        }
        blender.Blend(destBits + size_t(y) * size_t(dest.width) + size_t(within.x), samples.data(), within.width);
    }
    dest.BitsChanged();
}

}  // namespace NearestStretch

MemoryImage* ScaledCopies::Get(const SourceView& view, const Rect& srcRect, int width, int height) {
    ++uses;
    for (Copy& copy : copies) {
        if (copy.srcRect == srcRect && copy.width == width && copy.height == height &&
            copy.image->hasAlpha == view.hasAlpha) {
            copy.lastUse = uses;
            return copy.image.get();
        }
    }
    const int64_t area = int64_t(width) * height;
    while (!copies.empty() && (copies.size() >= kMaxCopies || pixels + area > kBudgetPixels)) {
        auto oldest = std::min_element(copies.begin(), copies.end(),
                                       [](const Copy& a, const Copy& b) { return a.lastUse < b.lastUse; });
        pixels -= int64_t(oldest->width) * oldest->height;
        copies.erase(oldest);
    }

    std::vector<int> columns;
    const Rect whole(0, 0, width, height);
    MapColumns(srcRect, whole, whole, false, columns);
    std::vector<uint32_t> stretched(static_cast<size_t>(area));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = view.Row(srcRect.y + NearestStretch::Texel(y, srcRect.height, height));
        for (int x = 0; x < width; ++x) stretched[size_t(y) * size_t(width) + size_t(x)] = row[columns[size_t(x)]];
    }
    auto image = std::make_unique<MemoryImage>();
    image->SetImageMode(true, view.hasAlpha);
    image->SetBits(stretched.data(), width, height, false);
    copies.push_back({srcRect, width, height, uses, std::move(image)});
    pixels += area;
    return copies.back().image.get();
}

}  // namespace Qorlu
