#include "framework/graphics/alpha_runs.h"

#include <algorithm>

namespace Qorlu {
namespace {

// The kernels' step, in pixels.
constexpr int32_t kStep = 8;

enum class Kind : uint8_t { Clear, Opaque, Mixed };

uint32_t Weight(uint32_t pixel) {
    uint32_t alpha = pixel >> 24;
    return alpha == 255 ? 256 : alpha;
}

uint32_t Addend(uint32_t pixel, bool weighted) {
    uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    if (!weighted) return pixel & 0x00FFFFFFu;
    return (((pixel >> 16) & 0xFF) * alpha >> 8) << 16 | (((pixel >> 8) & 0xFF) * alpha >> 8) << 8 |
           (pixel & 0xFF) * alpha >> 8;
}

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

AlphaRuns::AlphaRuns(const uint32_t* pixels, int w, int h, Use runUse)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0), use(runUse) {
    rowStarts.reserve(size_t(height) + 1);
    rowStarts.push_back(0);
    for (int y = 0; y < height; ++y) {
        AddRow(pixels + size_t(y) * size_t(width));
        rowStarts.push_back(uint32_t(runs.size()));
    }
}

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

void AlphaRuns::AddRun(const uint32_t* row, int32_t begin, int32_t end, bool opaque) {
    end = std::min(end, int32_t(width));
    runs.push_back({begin, end, opaque, uint32_t(data.size())});
    if (opaque) return;
    if (use == Use::Over) {
        for (int32_t i = begin; i < end; ++i) {
            uint32_t p = row[i];
            uint32_t w = Weight(p);
            data.push_back((p & 0xFF) * w | ((p >> 16) & 0xFF) * w << 16);
        }
        data.resize(data.size() + size_t(-(end - begin) & (kStep - 1)));
        for (int32_t i = begin; i < end; ++i) {
            uint32_t p = row[i];
            uint32_t w = Weight(p);
            data.push_back(((p >> 8) & 0xFF) * w | (256 - w) << 16);
        }
    } else {
        for (int32_t i = begin; i < end; ++i) data.push_back(Addend(row[i], use == Use::AddWeighted));
    }
    data.resize(data.size() + size_t(-(end - begin) & (kStep - 1)));
}

}  // namespace Qorlu
