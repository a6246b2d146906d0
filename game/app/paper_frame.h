// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paper frame picture drawn to any height: its top and bottom rims whole,
// the plain paper between them stretched or squeezed. A hint that must fit
// a narrow strip of the screen keeps the look of the frame it was drawn for.

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Graphics;
class Image;

// Draws `frame` into `at`; the current colour and colourising apply as for
// any picture.
void DrawPaperFrame(Graphics& g, Image* frame, const Rect& at);

}  // namespace Qorlu
