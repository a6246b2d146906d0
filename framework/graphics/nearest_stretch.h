// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stretching by the nearest texel. Destination pixel i of a span of m
// pixels shows texel (i + 0.5) x n / m of the n source texels, worked out
// in integers, so that a pixel shows the same texel whatever the clip and
// wherever the span starts.
//
// Small sprites stretched again and again to the same size (particles, a
// few hundred a frame) are stretched once per size into a copy kept with
// the source until its pixels change; drawing the copy is a straight blit,
// which skips its clear pixels and lands the same numbers as the
// per-pixel path.

#include <cstdint>
#include <memory>

#include "framework/graphics/geometry.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/recent_pictures.h"

namespace Qorlu {

struct SourceView;

namespace NearestStretch {

// Texel under the centre of pixel i when n texels cover m pixels (0 <= i < m).
inline int Texel(int i, int n, int m) { return int((2 * int64_t(i) + 1) * n / (2 * int64_t(m))); }

// srcRect of the source stretched over destRect; only pixels inside clip
// change. mirrored turns the picture left to right.
void Draw(MemoryImage& dest, Image* source, const Rect& srcRect, const Rect& destRect, const Rect& clip, bool mirrored,
          const Color& color, int drawMode);
// The same, sampled afresh without keeping a stretched copy: for a source
// drawn at too many sizes for copies to pay.
void DrawSampled(MemoryImage& dest, Image* source, const Rect& srcRect, const Rect& destRect, const Rect& clip,
                 bool mirrored, const Color& color, int drawMode);

}  // namespace NearestStretch

// The stretched copies a source picture keeps, least recently used first
// out, within a budget of pixels.
class ScaledCopies {
public:
    static constexpr int kMaxCopyPixels = 64 * 64;  // larger stretches are drawn directly
    static constexpr int64_t kBudgetPixels = 64 * 1024;
    static constexpr size_t kMaxCopies = 64;

    // The copy of srcRect stretched to width x height for a source with or
    // without partial alpha, or null when there is none yet.
    MemoryImage* Find(const Rect& srcRect, int width, int height, bool hasAlpha);
    // Makes that copy from the source's pixels. Its image mode makes a blit
    // of it land like the stretch.
    MemoryImage* Make(const SourceView& view, const Rect& srcRect, int width, int height);
    size_t Count() const { return copies.Count(); }

private:
    struct Key {
        Rect srcRect;
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    RecentPictures<Key, KeyHash, std::unique_ptr<MemoryImage>> copies{kBudgetPixels, kMaxCopies};
};

}  // namespace Qorlu
