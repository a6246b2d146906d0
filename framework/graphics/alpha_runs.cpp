// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/alpha_runs.h"

#include <algorithm>

namespace Qorlu {
namespace {

// The kernels' step, in pixels.
constexpr int32_t kStep = 8;

// How one step of up to eight pixels is judged. Only the Over rule can give Opaque; the additive
// rules give only Clear or Mixed.
enum class Kind : uint8_t { Clear, Opaque, Mixed };

// Alpha 255 becomes 256, so that an opaque channel survives the later >> 8 whole. For example, 200
// x 256 >> 8 = 200. Other alphas, such as 128, are kept as they are.
uint32_t Weight(uint32_t pixel) {
    uint32_t alpha = pixel >> 24;
    return alpha == 255 ? 256 : alpha;
}

// A pixel of alpha 0 adds nothing under either additive rule. AddWhole keeps the colour bytes and
// drops alpha. AddWeighted scales each channel by alpha >> 8; for example, channel 200 at alpha
// 128 gives 100.
uint32_t Addend(uint32_t pixel, bool weighted) {
    uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    if (!weighted) return pixel & 0x00FFFFFFu;
    return (((pixel >> 16) & 0xFF) * alpha >> 8) << 16 | (((pixel >> 8) & 0xFF) * alpha >> 8) << 8 |
           (pixel & 0xFF) * alpha >> 8;
}

// For Over, only the alpha bytes matter. AND over the step shows whether all are 255, and OR shows
// whether any is non-zero. A step with any visible pixel that is not fully opaque is Mixed.
Kind KindOf(const uint32_t* pixels, int32_t n, AlphaRuns::Use use) {
    if (use != AlphaRuns::Use::Over) {
        bool weighted = use == AlphaRuns::Use::AddWeighted;
        bool adds = std::any_of(pixels, pixels + n, [&](uint32_t p) { return Addend(p, weighted) != 0; });
        return adds ? Kind::Mixed : Kind::Clear;
    }
    uint32_t all = 0xFF000000u;
    uint32_t any = 0;
    for (int32_t i = 0; i < n; ++i) {
        all &= pixels[i];
        any |= pixels[i];
    }
    if ((any >> 24) == 0) return Kind::Clear;
    return (all >> 24) == 255 ? Kind::Opaque : Kind::Mixed;
}

}  // namespace

// Negative sizes become zero. rowStarts gets height + 1 entries, so Row(y) spans rowStarts[y] up
// to rowStarts[y + 1].
AlphaRuns::AlphaRuns(const uint32_t* pixels, int w, int h, Use runUse)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0), use(runUse) {
    rowStarts.reserve(size_t(height) + 1);
    rowStarts.push_back(0);
    for (int y = 0; y < height; ++y) {
        AddRow(pixels + size_t(y) * size_t(width));
        rowStarts.push_back(uint32_t(runs.size()));
    }
}

// Consecutive steps of the same kind merge into one run. The loop goes one step past the width, so
// the last pending run is always closed. For width 20: steps start at 0, 8 and 16 (n = 4), and x =
// 24 closes the run.
void AlphaRuns::AddRow(const uint32_t* row) {
    Kind pending = Kind::Clear;
    int32_t pendingBegin = 0;
    for (int32_t x = 0; x < width + kStep; x += kStep) {
        int32_t n = std::min(kStep, width - x);
        Kind kind = n > 0 ? KindOf(row + x, n, use) : Kind::Clear;  // past the end: closes the last run
        if (kind == pending) continue;
        if (pending != Kind::Clear) AddRun(row, pendingBegin, x, pending == Kind::Opaque);
        pending = kind;
        pendingBegin = x;
    }
}

// The run records where its data will start before any words are pushed. Opaque runs push no data,
// and the end is cut back to the width for a ragged last step.
void AlphaRuns::AddRun(const uint32_t* row, int32_t begin, int32_t end, bool opaque) {
    end = std::min(end, int32_t(width));
    runs.push_back({begin, end, opaque, uint32_t(data.size())});
    if (opaque) return;
    if (use == Use::Over) {
        for (int32_t i = begin; i < end; ++i) {
            uint32_t p = row[i];
            uint32_t w = Weight(p);
            // Each product is at most 255 x 256 = 65280, so blue and red fit the low and high 16
            // bits of one word.
            data.push_back((p & 0xFF) * w | ((p >> 16) & 0xFF) * w << 16);
        }
        // -n & 7 pads n up to whole steps. For n = 13 this adds 3 zero words, so the green half
        // starts on a step boundary.
        data.resize(data.size() + size_t(-(end - begin) & (kStep - 1)));
        for (int32_t i = begin; i < end; ++i) {
            uint32_t p = row[i];
            uint32_t w = Weight(p);
            data.push_back(((p >> 8) & 0xFF) * w | (256 - w) << 16);
        }
    } else {
        for (int32_t i = begin; i < end; ++i) data.push_back(Addend(row[i], use == Use::AddWeighted));
    }
    // The padding keeps the next run's data starting on a whole step as well.
    data.resize(data.size() + size_t(-(end - begin) & (kStep - 1)));
}

}  // namespace Qorlu

namespace Qorlu {

// A width below one step leaves both width and height at zero, so no rows are read and there are
// no steps.
AlphaSteps::AlphaSteps(const uint32_t* pixels, int w, int h, AlphaRuns::Use stepUse)
    : width(w >= kStep ? w : 0), height(w >= kStep && h > 0 ? h : 0), use(stepUse) {
    copiedStarts.reserve(size_t(height) + 1);
    blendedStarts.reserve(size_t(height) + 1);
    copiedStarts.push_back(0);
    blendedStarts.push_back(0);
    for (int32_t y = 0; y < height; ++y) {
        AddRow(pixels + size_t(y) * size_t(width), y);
        copiedStarts.push_back(uint32_t(copied.size()));
        blendedStarts.push_back(uint32_t(blended.size()));
    }
}

// whole is the width rounded down to a multiple of 8. For width 21, steps sit at 0 and 8, then a
// ragged step at 13 with firstNew = 3. Pixels 13 to 15 belong to the step before.
void AlphaSteps::AddRow(const uint32_t* row, int32_t y) {
    int32_t whole = width & -kStep;
    for (int32_t x = 0; x < whole; x += kStep) AddStep(row, y, x, 0);
    if (whole != width) AddStep(row, y, width - kStep, whole - (width - kStep));
}

// Pixels before firstNew add nothing or weigh zero. Under Over they then land as destination x 256
// >> 8, so they are unchanged. A step is kept only if a pixel from firstNew on shows.
void AlphaSteps::AddStep(const uint32_t* row, int32_t y, int32_t x, int32_t firstNew) {
    const uint32_t* p = row + x;
    if (use != AlphaRuns::Use::Over) {
        uint32_t addends[kStep];
        bool adds = false;
        for (int32_t k = 0; k < kStep; ++k) {
            addends[k] = k < firstNew ? 0 : Addend(p[k], use == AlphaRuns::Use::AddWeighted);
            adds = adds || addends[k] != 0;
        }
        if (!adds) return;
        blended.push_back({y, x});
        data.insert(data.end(), addends, addends + kStep);
        return;
    }
    bool shows = false;
    bool opaque = true;
    for (int32_t k = 0; k < kStep; ++k) {
        shows = shows || (k >= firstNew && (p[k] >> 24) != 0);
        opaque = opaque && (p[k] >> 24) == 255;
    }
    if (!shows) return;
    if (opaque) {
        copied.push_back({y, x});
        copiedPixels.insert(copiedPixels.end(), p, p + kStep);
        return;
    }
    blended.push_back({y, x});
    auto weight = [&](int32_t k) { return k < firstNew ? 0 : Weight(p[k]); };
    for (int32_t k = 0; k < kStep; ++k)
        data.push_back((p[k] & 0xFF) * weight(k) | ((p[k] >> 16) & 0xFF) * weight(k) << 16);
    for (int32_t k = 0; k < kStep; ++k) data.push_back(((p[k] >> 8) & 0xFF) * weight(k) | (256 - weight(k)) << 16);
}

// Stride 0 never passes PlacesFit, so placesStride 0 cannot be mistaken for a cached stride.
// Blended places follow the copied ones.
const uint32_t* AlphaSteps::Places(size_t stride) const {
    if (!PlacesFit(stride)) return nullptr;
    if (stride == placesStride) return places.data();
    places.clear();
    places.reserve(copied.size() + blended.size());
    for (const auto* steps : {&copied, &blended})
        for (const Step& step : *steps) places.push_back(uint32_t(size_t(step.row) * stride + size_t(step.x)));
    placesStride = stride;
    return places.data();
}

AlphaSteps::Range AlphaSteps::RangeOf(const std::vector<Step>& steps, const std::vector<uint32_t>& starts,
                                      size_t firstPlace, const uint32_t* words, int wordsPerStep, int firstRow,
                                      int rows, size_t stride) const {
    // Comparing against height - rows rather than firstRow + rows avoids overflow. Empty or
    // out-of-range requests give an empty Range.
    if (firstRow < 0 || rows <= 0 || firstRow > height - rows) return {};
    if (!PlacesFit(stride)) return {};
    const uint32_t* all = Places(stride);
    size_t first = starts[size_t(firstRow)];
    // The offset first indexes both the steps and, scaled by wordsPerStep, the words.
    return {{steps.data() + first, steps.data() + starts[size_t(firstRow + rows)]},
            all + firstPlace + first,
            words + first * size_t(wordsPerStep)};
}

AlphaSteps::Range AlphaSteps::Copied(int firstRow, int rows, size_t stride) const {
    return RangeOf(copied, copiedStarts, 0, copiedPixels.data(), kStep, firstRow, rows, stride);
}

AlphaSteps::Range AlphaSteps::Blended(int firstRow, int rows, size_t stride) const {
    // Blended places start after every copied step's place, hence the offset of copied.size().
    return RangeOf(blended, blendedStarts, copied.size(), data.data(), WordsPerStep(use), firstRow, rows, stride);
}

}  // namespace Qorlu
