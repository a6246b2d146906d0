// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dark ink on paper is written bare. The image fonts carry an outline and a
// soft drop shadow so that light letters read on any backdrop; under dark
// letters on light paper the same layers smear the strokes together, worst
// when the frame is scaled up to a large window. Every writer of ink (plain
// lines, wrapped notes, typed dialog pages, the book) goes through this one
// scope, so that the rule cannot be forgotten in one place.

#include <memory>

#include "game/app/dialog_paper.h"

namespace Qorlu {

class Font;
class ImageFont;

// The paper's ink at any opacity.
constexpr bool IsInk(const Color& colour) {
    return colour.red == kInkOnPaper.red && colour.green == kInkOnPaper.green && colour.blue == kInkOnPaper.blue;
}

// While it lives, `font` leaves out its outline and shadow when `colour` is
// ink; for any other colour, or a font that is no image font, it does nothing.
class InkScope {
public:
    InkScope(Font* font, const Color& colour);
    ~InkScope();
    InkScope(const InkScope&) = delete;
    InkScope& operator=(const InkScope&) = delete;

private:
    ImageFont* bare = nullptr;  // set only when this scope added the tag
};

// A copy of `font` that always writes bare, for controls that draw their
// own text in ink (a list of names, a name field); null without a font.
std::unique_ptr<Font> InkCopy(Font* font);

}  // namespace Qorlu
