// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels that straight blits do not reach, held to the formulas with
// each instruction set: translucent fills and additive colourised draws of
// rows of every length against a step, over opaque and translucent pixels.
#include <gtest/gtest.h>

#include <vector>

#include "blend_reference.h"
#include "framework/graphics/graphics.h"
#include "image_fixtures.h"
#include "instruction_sets.h"

namespace Qorlu {
namespace {

class KernelRows : public Testing::EachInstructionSet {};
QORLU_FOR_EACH_INSTRUCTION_SET(KernelRows);

// Random pixels, a quarter of them translucent unless opaque is asked for.
std::vector<uint32_t> RandomPixels(size_t count, bool opaque, uint32_t& seed) {
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = (opaque || (seed >> 30) != 0 ? 0xFF000000u : seed << 24) | (seed >> 8);
    }
    return pixels;
}

TEST_P(KernelRows, TranslucentFillsMatchTheFillRule) {
    uint32_t seed = 5;
    for (int width : {1, 7, 8, 9, 13, 16, 67})
        for (bool opaque : {true, false})
            for (const Color& color : {Color(200, 40, 90, 128), Color(0, 255, 255, 1), Color(17, 34, 51, 254)}) {
                std::vector<uint32_t> before = RandomPixels(size_t(width) * 2, opaque, seed);
                MemoryImage dest;
                dest.SetBits(before.data(), width, 2);
                Graphics g(&dest);
                g.SetColor(color);
                g.FillRect(0, 0, width, 2);
                for (size_t i = 0; i < before.size(); ++i)
                    ASSERT_EQ(dest.bits[i], Testing::ReferenceFill(before[i], color))
                        << "width " << width << " pixel " << i << std::hex << " colour " << color.ToPacked();
            }
}

TEST_P(KernelRows, ColourisedDrawsMatchTheFormulas) {
    uint32_t seed = 11;
    for (int width : {1, 7, 8, 13, 67})
        for (int mode : {DRAWMODE_NORMAL, DRAWMODE_ADDITIVE})
            for (const Color& color : {Color(255, 128, 0), Color(90, 200, 255, 128)}) {
                std::vector<uint32_t> src = RandomPixels(size_t(width), false, seed);
                std::vector<uint32_t> before = RandomPixels(size_t(width), false, seed);
                MemoryImage picture;
                picture.SetBits(src.data(), width, 1);
                MemoryImage dest;
                dest.SetBits(before.data(), width, 1);
                Graphics g(&dest);
                g.SetDrawMode(mode);
                g.SetColor(color);
                g.SetColorizeImages(true);
                g.DrawImage(&picture, 0, 0);
                for (size_t i = 0; i < before.size(); ++i)
                    ASSERT_EQ(dest.bits[i], Testing::ReferenceDraw(src[i], before[i], color, mode, picture.hasAlpha))
                        << "width " << width << " mode " << mode << " pixel " << i;
            }
}

}  // namespace
}  // namespace Qorlu
