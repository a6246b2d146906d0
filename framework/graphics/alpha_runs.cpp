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
        if (pendingKind != Kind::Clear) runs.push_back({pendingBegin, begin, pendingKind == Kind::Opaque});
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
