// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What straight blits keep with a source picture between draws, derived
// from its pixels and dropped with them (MemoryImage::BitsChanged). Each
// part is made only once a draw shows it would be used again, so that a
// picture drawn once (a text stencil) never pays for it.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/alpha_runs.h"

namespace Qorlu {

// The pixels multiplied by one colour, with their own runs and steps, each
// laid out when a draw first asks for it (a sprite drawn whole never needs
// its runs): a sprite drawn again and again in one colour is colourised
// once.
struct TintedCopy {
    TintedCopy(uint32_t colorKey, std::vector<uint32_t> tintedPixels, int width, int height, AlphaRuns::Use use)
        : color(colorKey), use(use), width(width), height(height), pixels(std::move(tintedPixels)) {}

    const AlphaRuns& Runs() const {
        if (!runs) runs = std::make_unique<const AlphaRuns>(pixels.data(), width, height, use);
        return *runs;
    }
    const AlphaSteps& Steps() const {
        if (!steps) steps = std::make_unique<const AlphaSteps>(pixels.data(), width, height, use);
        return *steps;
    }

    uint32_t color;  // 0xAARRGGBB
    AlphaRuns::Use use;
    int width;
    int height;
    std::vector<uint32_t> pixels;

private:
    mutable std::unique_ptr<const AlphaRuns> runs;
    mutable std::unique_ptr<const AlphaSteps> steps;
};

struct BlitCache {
    int draws = 0;  // straight blits since the pixels last changed
    // By AlphaRuns::Use: a picture is mostly drawn by one rule, but one that
    // alternates keeps both.
    std::shared_ptr<const AlphaRuns> runs[AlphaRuns::kUses];
    std::shared_ptr<const AlphaSteps> steps[AlphaRuns::kUses];  // likewise, for whole draws
    // Colourised straight blits in a row by lastTint for lastUse (counted up
    // to SourceView::kTintedDrawsBeforeCopy); blits not colourised leave it.
    int sameTintDraws = 0;
    uint32_t lastTint = 0;
    AlphaRuns::Use lastUse = AlphaRuns::Use::Over;
    std::shared_ptr<const TintedCopy> tintedCopy;
    int tintedCopiesMade = 0;  // how often the pixels were colourised anew
};

}  // namespace Qorlu
