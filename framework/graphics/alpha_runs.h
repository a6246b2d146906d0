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

}  // namespace Qorlu
