// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each row of a picture needs work from a straight blit and where it
// does not, so that the blit skips the clear pixels, copies the opaque ones
// and blends only the rest from pixels prepared once per picture. Rows are
// judged eight pixels at a time, as the blending kernels take them: runs
// then start on a kernel step, hold whole steps but for a row's last one,
// and a sprite's row comes to a handful of runs.

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

namespace Qorlu {

// Pixels [begin, end) of a row; pixels in no run leave the destination as
// it is. A run that is not opaque may hold pixels of any alpha.
struct AlphaRun {
    int32_t begin = 0;
    int32_t end = 0;
    bool opaque = false;
    uint32_t data = 0;  // where the run's prepared pixels start in Data()

    bool operator==(const AlphaRun&) const = default;
};

// Storage on cache-line boundaries, so that the kernels' steps over
// prepared pixels never straddle two lines.
template <typename T>
struct LineAlignedAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};

    LineAlignedAllocator() = default;
    template <typename U>
    LineAlignedAllocator(const LineAlignedAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, size_t) { ::operator delete(p, kAlignment); }
    template <typename U>
    bool operator==(const LineAlignedAllocator<U>&) const {
        return true;
    }
};

class AlphaRuns {
public:
    // The rule the runs are laid out for, and what Data() holds.
    enum class Use : uint8_t {
        // Source over destination. Runs: clear pixels left out, whole
        // opaque steps marked opaque. Data of a run of n pixels: n words
        // blue x w | red x w << 16, then n words green x w | (256 - w) << 16,
        // with w the pixel's weight (alpha, 256 where opaque), so that over
        // an opaque destination a channel lands as
        // (prepared + destination x (256 - w)) >> 8. Each part of a run's
        // data (and each run's data) is padded to whole steps, so that steps
        // read whole cache lines.
        Over,
        // Additive, the source weighed by its alpha (channel x alpha / 256),
        // or added whole. Runs: pixels that add nothing left out. Data: per
        // pixel the packed amount each channel grows by (alpha byte 0), for
        // a saturating add.
        AddWeighted,
        AddWhole,
    };
    static constexpr int kUses = 3;

    // pixels: width x height, rows from the top.
    AlphaRuns(const uint32_t* pixels, int width, int height, Use use);

    int Width() const { return width; }
    int Height() const { return height; }
    Use GetUse() const { return use; }
    std::span<const AlphaRun> Row(int y) const {
        return {runs.data() + rowStarts[size_t(y)], runs.data() + rowStarts[size_t(y) + 1]};
    }
    const uint32_t* Data() const { return data.data(); }

private:
    void AddRow(const uint32_t* row);
    void AddRun(const uint32_t* row, int32_t begin, int32_t end, bool opaque);

    int width = 0;
    int height = 0;
    Use use = Use::Over;
    std::vector<AlphaRun> runs;
    std::vector<uint32_t> rowStarts;  // height + 1 offsets into runs
    std::vector<uint32_t, LineAlignedAllocator<uint32_t>> data;
};

// A whole picture cut into eight-pixel steps for drawing it whole (rows
// may be left off at the top or bottom, never at the sides): every step
// that changes the destination, listed row by row in two flat lists, one
// of steps copied as they are and one of steps landed from prepared
// pixels. Drawing goes down each list in one loop with nothing to decide
// per run, where a sprite's short runs of varying length would cost as
// much in loop overhead and mispredicted branches as their pixels; and
// what a draw reads is packed tight, so that a sprite's draw stays within
// the processor's first-level cache.
// A row's ragged end is one more step over its last eight pixels; the
// pixels it shares with the step before are prepared as clear (they stay
// as the step before left them), and it is a copied step only when all
// eight are opaque. Pictures narrower than a step have no steps.
// Not for drawing from on several threads at once (see Places).
class AlphaSteps {
public:
    static constexpr int kStep = 8;

    struct Step {
        int32_t row = 0;
        int32_t x = 0;  // a multiple of kStep but for a ragged end
    };
    // Steps of a run of rows, where they land and what they land from.
    struct Range {
        std::span<const Step> steps;
        // Per step: row x stride + x for the stride asked for, counted
        // from the picture's row 0.
        const uint32_t* places = nullptr;
        const uint32_t* data = nullptr;  // the first step's words
    };

    // Words per landed step, by rule:
    // - Over, for an opaque destination: two words a pixel in two rows of
    //   eight, blue x w | red x w << 16, then green x w | (256 - w) << 16,
    //   w being the pixel's weight (its alpha, 256 where opaque), so that a
    //   channel lands as (prepared + destination x (256 - w)) >> 8.
    // - AddWeighted and AddWhole: the amount each channel grows by, as for
    //   AlphaRuns.
    // A copied step's words are its eight pixels.
    static constexpr int WordsPerStep(AlphaRuns::Use use) { return use == AlphaRuns::Use::Over ? 2 * kStep : kStep; }

    AlphaSteps(const uint32_t* pixels, int width, int height, AlphaRuns::Use use);

    int Width() const { return width; }
    int Height() const { return height; }
    AlphaRuns::Use GetUse() const { return use; }
    // The steps of rows [firstRow, firstRow + rows) landing in a
    // destination of the given stride (pixels from one row to the next);
    // empty when the rows are not the picture's, or when the places do not
    // fit (PlacesFit).
    Range Copied(int firstRow, int rows, size_t stride) const;
    Range Blended(int firstRow, int rows, size_t stride) const;
    bool PlacesFit(size_t stride) const { return stride > 0 && uint64_t(height) * stride <= UINT32_MAX; }

private:
    void AddRow(const uint32_t* row, int32_t y);
    void AddStep(const uint32_t* row, int32_t y, int32_t x, int32_t firstNew);
    // The places of every step, copied ones first, for a stride: worked out
    // for the last stride asked for and kept, as a picture is nearly always
    // drawn into the screen. Null when they do not fit.
    const uint32_t* Places(size_t stride) const;
    Range RangeOf(const std::vector<Step>& steps, const std::vector<uint32_t>& starts, size_t firstPlace,
                  const uint32_t* words, int wordsPerStep, int firstRow, int rows, size_t stride) const;

    int width = 0;
    int height = 0;
    AlphaRuns::Use use = AlphaRuns::Use::Over;
    std::vector<Step> copied;
    std::vector<Step> blended;
    std::vector<uint32_t> copiedStarts;  // height + 1 offsets into copied
    std::vector<uint32_t> blendedStarts;
    std::vector<uint32_t, LineAlignedAllocator<uint32_t>> copiedPixels;
    std::vector<uint32_t, LineAlignedAllocator<uint32_t>> data;
    mutable std::vector<uint32_t> places;
    mutable size_t placesStride = 0;  // 0: none worked out
};

}  // namespace Qorlu
