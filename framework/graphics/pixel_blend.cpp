#include "framework/graphics/pixel_blend.h"

#include <algorithm>
#include <array>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace PixelBlend {
namespace {

constexpr AlphaTables MakeAlphaTables() {
    AlphaTables t{};
    for (int da = 0; da < 256; ++da) {
        for (int sa = 0; sa < 256; ++sa) {
            int outA = da + (255 - da) * sa / 255;
            t.outAlpha[da][sa] = uint8_t(outA);
            t.weight[da][sa] = uint8_t(outA > 0 ? sa * 255 / outA : 0);
        }
    }
    return t;
}

constexpr std::array<uint8_t, 512> MakeSaturatingAdd() {
    std::array<uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i) t[size_t(i)] = uint8_t(std::min(i, 255));
    return t;
}

}  // namespace

constinit const AlphaTables alphaTables = MakeAlphaTables();
constinit const std::array<uint8_t, 512> saturatingAdd = MakeSaturatingAdd();

void RowBlender::Blend(uint32_t* dst, const uint32_t* src, int n) const {
    if (additive) {
        if (colorizer.active) {
            for (int i = 0; i < n; ++i) {
                uint32_t s = colorizer.Apply(src[i]);
                if (s >> 24) dst[i] = srcHasAlpha ? AddWeighted(s, dst[i]) : AddFull(s, dst[i]);
            }
        } else if (srcHasAlpha) {
            for (int i = 0; i < n; ++i) {
                uint32_t s = src[i];
                if (s >> 24) dst[i] = AddWeighted(s, dst[i]);
            }
        } else {
            // A transparent pixel of an image without partial alpha adds nothing.
            for (int i = 0; i < n; ++i) {
                uint32_t s = src[i];
                if (s >> 24) dst[i] = AddFull(s, dst[i]);
            }
        }
        return;
    }
    if (colorizer.active) {
        for (int i = 0; i < n; ++i) {
            uint32_t s = colorizer.Apply(src[i]);
            uint32_t a = s >> 24;
            if (a == 255)
                dst[i] = s;
            else if (a)
                dst[i] = OverPartial(s, dst[i]);
        }
        return;
    }
    if (!srcHasTrans) {
        std::memcpy(dst, src, size_t(n) * sizeof(uint32_t));
        return;
    }
    if (!srcHasAlpha) {
        for (int i = 0; i < n; ++i)
            if ((src[i] >> 24) == 255) dst[i] = src[i];
        return;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i];
        uint32_t a = s >> 24;
        if (a == 255)
            dst[i] = s;
        else if (a)
            dst[i] = OverPartial(s, dst[i]);
    }
}

void FillRow(uint32_t* dst, int n, uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) {
        std::fill(dst, dst + n, argb);
    } else if (a) {
        for (int i = 0; i < n; ++i) dst[i] = OverPartial(argb, dst[i]);
    }
}

}  // namespace PixelBlend

const uint8_t* const saturatingAddTable = PixelBlend::saturatingAdd.data();

}  // namespace Qorlu
