#include "framework/graphics/alpha_runs.h"

namespace Qorlu {
namespace {

enum class Kind : uint8_t { Clear, Opaque, Mixed };

// Stretches shorter than this are blended with whatever lies around them:
// the blending kernels take eight pixels a step, and a run costs a switch.
constexpr int32_t kShortestKept = 8;

Kind KindOf(uint32_t pixel) {
    uint32_t alpha = pixel >> 24;
    return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Opaque : Kind::Mixed;
}

uint64_t WeighedPixel(uint32_t pixel) {
    uint64_t alpha = pixel >> 24;
    uint64_t weight = alpha == 255 ? 256 : alpha;
    return (pixel & 0xFF) * weight | ((pixel >> 8) & 0xFF) * weight << 16 | ((pixel >> 16) & 0xFF) * weight << 32 |
           (256 - weight) << 48;
}

}  // namespace

AlphaRuns::AlphaRuns(const uint32_t* pixels, int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    rowStarts.reserve(size_t(height) + 1);
    rowStarts.push_back(0);
    for (int y = 0; y < height; ++y) {
        AddRow(pixels + size_t(y) * size_t(width));
        rowStarts.push_back(uint32_t(runs.size()));
    }
}

void AlphaRuns::AddRow(const uint32_t* row) {
    Kind pendingKind = Kind::Clear;
    int32_t pendingBegin = 0;
    auto settle = [&](Kind kind, int32_t begin, int32_t end) {
        if (end - begin < kShortestKept) kind = Kind::Mixed;
        if (kind == pendingKind) return;
        if (pendingKind == Kind::Opaque) runs.push_back({pendingBegin, begin, true, 0});
        if (pendingKind == Kind::Mixed) {
            runs.push_back({pendingBegin, begin, false, uint32_t(weighed.size())});
            for (int32_t i = pendingBegin; i < begin; ++i) weighed.push_back(WeighedPixel(row[i]));
        }
        pendingKind = kind;
        pendingBegin = begin;
    };
    int32_t x = 0;
    while (x < width) {
        Kind kind = KindOf(row[x]);
        int32_t begin = x;
        while (++x < width && KindOf(row[x]) == kind) {
        }
        settle(kind, begin, x);
    }
    settle(Kind::Clear, width, width + kShortestKept);  // closes the last run
}

}  // namespace Qorlu
