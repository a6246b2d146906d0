// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/nearest_stretch.h"

#include <algorithm>

#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/source_view.h"

namespace Qorlu {
namespace {

// Source column of each destination column of area, left to right.
void MapColumns(const Rect& srcRect, const Rect& destRect, const Rect& area, bool mirrored, std::vector<int>& out) {
    // Each destination column is placed by its offset within destRect rather than within area, so
    // a clipped draw picks the same texels as an unclipped one; out[j] belongs to column area.x +
    // j.
    out.resize(size_t(area.width));
    for (int j = 0; j < area.width; ++j) {
        int i = area.x + j - destRect.x;
        // Mirrored, i counts back from the right end of destRect, so its last column shows the
        // first texel of srcRect.
        if (mirrored) i = destRect.width - 1 - i;
        out[size_t(j)] = srcRect.x + NearestStretch::Texel(i, srcRect.width, destRect.width);
    }
}

// A copy is kept only when drawing from another image, unmirrored, and the whole destRect holds at
// most kMaxCopyPixels (4096); the product is taken in 64 bits so a huge rect cannot overflow.
bool WantsCopy(const MemoryImage& source, const MemoryImage& dest, const Rect& destRect, bool mirrored) {
    return &source != &dest && !mirrored && int64_t(destRect.width) * destRect.height <= ScaledCopies::kMaxCopyPixels;
}

// The pixels of destRect a draw may change; empty when there are none or
// the draw is not one to make.
Rect DrawnArea(const MemoryImage& dest, const Image* source, const Rect& srcRect, const Rect& destRect,
               const Rect& clip) {
    // A srcRect reaching past the source's bounds draws nothing at all rather than a cropped part.
    if (srcRect.IsEmpty() || destRect.IsEmpty() ||
        srcRect.Intersection(Rect(0, 0, source->width, source->height)) != srcRect)
        return Rect();
    return clip.Intersection(destRect).Intersection(Rect(0, 0, dest.width, dest.height));
}

// The per-pixel path: the texels of consecutive rows gathered into a band
// and the band blended as one block, so that a small sprite pays the
// blender's set-up once rather than on every row. A row that repeats the
// one above (an enlargement) is blended from that row's texels.
void DrawRows(MemoryImage& dest, Image* source, const Rect& srcRect, const Rect& destRect, const Rect& within,
              bool mirrored, const Color& color, int drawMode) {
    SourceView view;
    if (!view.Open(source, &dest)) return;
    uint32_t* destBits = dest.GetBits();
    if (!destBits) return;
    // Sampled pixels may be clear wherever the source is, so the blender
    // never copies rows whole.
    PixelBlend::RowBlender blender(color, drawMode, true, view.hasAlpha);
    const size_t width = size_t(within.width);
    // Rows wider than 128 pixels are blended one at a time; narrower rows gather up to about 4096
    // pixels per band, e.g. width 40 gives 102 rows, but never more rows than within has and never
    // fewer than one.
    const int maxBandRows = within.width > 128 ? 1 : std::clamp(4096 / within.width, 1, within.height);
    // Scratch buffers live on per thread between calls and are resized for each draw.
    static thread_local std::vector<int> columns;
    static thread_local std::vector<uint32_t> band;
    MapColumns(srcRect, destRect, within, mirrored, columns);
    band.resize(width * size_t(maxBandRows));
    auto destRow = [&](int y) { return destBits + size_t(y) * size_t(dest.width) + size_t(within.x); };
    int bandTop = within.y;
    int bandRows = 0;
    // Lands the gathered rows as one block of consecutive destination rows from bandTop, then
    // empties the band.
    auto blendBand = [&] {
        if (bandRows == 0) return;
        RowKernels::Block block;
        block.dst = destRow(bandTop);
        block.dstStride = size_t(dest.width);
        block.src = band.data();
        block.srcStride = width;
        block.width = within.width;
        block.rows = bandRows;
        blender.Blend(block);
        bandRows = 0;
    };
    // The last source row sampled and where its texels sit in band, so an enlarged row can be
    // blended again without resampling.
    int sampledRow = -1;
    const uint32_t* sampled = nullptr;
    for (int y = within.y; y < within.y + within.height; ++y) {
        const int sourceRow = srcRect.y + NearestStretch::Texel(y - destRect.y, srcRect.height, destRect.height);
        // A repeated row is not added to the band, so the band is landed first: a block must cover
        // consecutive destination rows, and this row would break the run.
        if (sourceRow == sampledRow) {
            blendBand();
            blender.Blend(destRow(y), sampled, within.width);
            continue;
        }
        // A full band is landed, and the next sampled row starts a new band at y.
        if (bandRows == maxBandRows) blendBand();
        if (bandRows == 0) bandTop = y;
        uint32_t* out = band.data() + size_t(bandRows++) * width;
        const uint32_t* row = view.Row(sourceRow);
        for (size_t j = 0; j < width; ++j) out[j] = row[columns[j]];
        sampledRow = sourceRow;
        sampled = out;
    }
    blendBand();
    dest.BitsChanged();
}

}  // namespace

namespace NearestStretch {

void Draw(MemoryImage& dest, Image* source, const Rect& srcRect, const Rect& destRect, const Rect& clip, bool mirrored,
          const Color& color, int drawMode) {
    // Only a source that is a MemoryImage is drawn; any other draws nothing.
    auto* picture = source ? source->AsMemoryImage() : nullptr;
    if (!picture) return;
    const Rect within = DrawnArea(dest, picture, srcRect, destRect, clip);
    if (within.IsEmpty()) return;
    if (!WantsCopy(*picture, dest, destRect, mirrored)) {
        DrawRows(dest, source, srcRect, destRect, within, mirrored, color, drawMode);
        return;
    }
    // The cache is created on the first draw that wants a copy.
    if (!picture->scaledCopies) picture->scaledCopies = std::make_shared<ScaledCopies>();
    ScaledCopies& copies = *picture->scaledCopies;
    MemoryImage* copy = copies.Find(srcRect, destRect.width, destRect.height, picture->hasAlpha);
    if (!copy) {
        SourceView view;
        // If the source cannot be opened, nothing is drawn and no copy is made.
        if (!view.Open(source, &dest)) return;
        copy = copies.Make(view, srcRect, destRect.width, destRect.height);
    }
    picture->drawn = true;
    // The copy covers all of destRect, so the part under within starts at within's offset from
    // destRect; e.g. destRect at x 10 and within at x 14 take the copy from column 4.
    dest.Blt(copy, within.x, within.y, Rect(within.x - destRect.x, within.y - destRect.y, within.width, within.height),
             color, drawMode);
}

void DrawSampled(MemoryImage& dest, Image* source, const Rect& srcRect, const Rect& destRect, const Rect& clip,
                 bool mirrored, const Color& color, int drawMode) {
    // The null check must come first, since DrawnArea reads the source's size.
    if (!source) return;
    const Rect within = DrawnArea(dest, source, srcRect, destRect, clip);
    if (!within.IsEmpty()) DrawRows(dest, source, srcRect, destRect, within, mirrored, color, drawMode);
}

}  // namespace NearestStretch

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    // Width, height and srcRect's size fill 16-bit slots, overlapping when a value needs more
    // bits; position and hasAlpha are mixed in by xor.
    uint64_t h = uint64_t(uint32_t(k.width)) | uint64_t(uint32_t(k.height)) << 16 |
                 uint64_t(uint32_t(k.srcRect.width)) << 32 | uint64_t(uint32_t(k.srcRect.height)) << 48;
    h ^= (uint64_t(uint32_t(k.srcRect.x)) << 7) ^ (uint64_t(uint32_t(k.srcRect.y)) << 23) ^ uint64_t(k.hasAlpha);
    // Multiplying by a fixed odd constant and dropping the low 16 bits spreads the packed fields
    // over the result.
    return size_t(h * 0x9E3779B97F4A7C15ull >> 16);
}

MemoryImage* ScaledCopies::Find(const Rect& srcRect, int width, int height, bool hasAlpha) {
    std::unique_ptr<MemoryImage>* copy = copies.Find(Key{srcRect, width, height, hasAlpha});
    return copy ? copy->get() : nullptr;
}

MemoryImage* ScaledCopies::Make(const SourceView& view, const Rect& srcRect, int width, int height) {
    // Computed in 64 bits; it sizes the pixel buffer and is the cost the copy is charged against
    // the budget.
    const int64_t area = int64_t(width) * height;

    std::vector<int> columns;
    const Rect whole(0, 0, width, height);
    // Mapping the whole copy onto itself, unmirrored, gives the column for every pixel of the
    // copy.
    MapColumns(srcRect, whole, whole, false, columns);
    std::vector<uint32_t> stretched(static_cast<size_t>(area));
    for (int y = 0; y < height; ++y) {
        // Rows and columns use the same Texel rule as DrawRows, so the copy holds the texels the
        // per-pixel path would sample.
        const uint32_t* row = view.Row(srcRect.y + NearestStretch::Texel(y, srcRect.height, height));
        for (int x = 0; x < width; ++x) stretched[size_t(y) * size_t(width) + size_t(x)] = row[columns[size_t(x)]];
    }
    auto image = std::make_unique<MemoryImage>();
    image->SetImageMode(true, view.hasAlpha);
    image->SetBits(stretched.data(), width, height, false);
    // The copy is filed under the source's hasAlpha, at a cost of its pixel count.
    return copies.Keep(Key{srcRect, width, height, view.hasAlpha}, std::move(image), area).get();
}

}  // namespace Qorlu
