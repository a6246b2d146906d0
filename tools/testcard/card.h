// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer's test card: one 800 x 600 picture that shows every drawing
// primitive, draw mode, transform and both kinds of font, for checks by eye
// and for comparing renderer changes.

#include "framework/graphics/memory_image.h"

namespace Qorlu {
class Font;
}

namespace Qorlu::testcard {

// imageFont: the layered image font (may be null: its panel then says so).
void DrawCard(MemoryImage& card, Font* imageFont);

}  // namespace Qorlu::testcard
