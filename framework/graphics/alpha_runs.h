#pragma once
// Where each row of a picture is clear, opaque or in between, so that a
// straight blit skips the clear pixels, copies the opaque ones and blends
// only the rest. Sprites are mostly long stretches of one kind, so the
// table is small and walking it costs far less than looking at every pixel.

#include <cstdint>
#include <span>
#include <vector>

namespace Qorlu {

// Pixels [begin, end) of a row. Clear pixels have no run at all; a run that
// is not opaque may hold pixels of any alpha (short stretches are folded
// into their neighbours, since blending them costs less than a switch).
struct AlphaRun {
    int32_t begin = 0;
    int32_t end = 0;
    bool opaque = false;
    uint32_t weighed = 0;  // where pixel begin of a run not opaque is in Weighed()

    bool operator==(const AlphaRun&) const = default;
};

class AlphaRuns {
public:
    // pixels: width x height, rows from the top.
    AlphaRuns(const uint32_t* pixels, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const AlphaRun> Row(int y) const {
        return {runs.data() + rowStarts[size_t(y)], runs.data() + rowStarts[size_t(y) + 1]};
    }
    // Each pixel of the runs that are not opaque, ready to go over an
    // opaque destination: in four 16-bit lanes, its blue, green and red
    // times its weight w, then 256 - w (w: alpha, or 256 where opaque), so
    // that a channel lands as (lane + destination x (256 - w)) >> 8.
    const uint64_t* Weighed() const { return weighed.data(); }

private:
    void AddRow(const uint32_t* row);

    int width = 0;
    int height = 0;
    std::vector<AlphaRun> runs;
    std::vector<uint32_t> rowStarts;  // height + 1 offsets into runs
    std::vector<uint64_t> weighed;
};

}  // namespace Qorlu
