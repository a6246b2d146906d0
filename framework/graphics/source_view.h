// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read access to the pixels of an image being drawn from, whatever form they
// are kept in (plain, palettised, or the destination itself).

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/alpha_runs.h"
#include "framework/graphics/image.h"
#include "framework/graphics/row_kernels.h"

namespace Qorlu {

class MemoryImage;
struct BlitCache;
struct TintedCopy;

struct SourceView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool hasTrans = true;
    bool hasAlpha = true;
    std::vector<uint32_t> scratch;  // expanded palette or a copy of the destination

    const uint32_t* Row(int y) const { return pixels + size_t(y) * size_t(width); }

    // False when src holds no readable pixels. Marks src as drawn from.
    bool Open(Image* src, const MemoryImage* destination);

    // The source's alpha runs laid out for use, made on its second
    // straight blit since its pixels last changed and kept with it until
    // they change again; null before that. (Held by the source rather than
    // shared, so that a draw pays no reference counting.)
    const AlphaRuns* Runs(AlphaRuns::Use use);
    // Likewise the source's steps, for drawing it whole; null as well for a
    // picture narrower than a step.
    const AlphaSteps* Steps(AlphaRuns::Use use);
    // The source's pixels multiplied by tint, with runs for use, made when
    // kTintedDrawsBeforeCopy straight blits in a row are in that colour and
    // by that rule and the last draws at least half the picture (colourising
    // a whole font sheet for one glyph would not pay); kept with the source
    // like the runs, null otherwise. Particles of one size in one colour
    // often come in twos and threes, never to be drawn so again; a copy for
    // them would cost more than it saves.
    static constexpr int kTintedDrawsBeforeCopy = 4;
    const TintedCopy* TintedBy(const RowKernels::Tint& tint, AlphaRuns::Use use, int64_t drawnPixels);

private:
    BlitCache& Cache();
    template <class Prepared>
    const Prepared* PreparedOnSecondDraw(std::shared_ptr<const Prepared>& slot, AlphaRuns::Use use);

    MemoryImage* image = nullptr;
};

}  // namespace Qorlu
