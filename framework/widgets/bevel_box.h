// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raised grey box shared by the scrollbar's thumb and its arrow buttons.

namespace Qorlu {

class Graphics;

// Face grey 212, white inner top and left lines, black outer bottom and
// right lines, grey 132 inner bottom and right lines.
void DrawBevelBox(Graphics* g, int x, int y, int w, int h);

}  // namespace Qorlu
