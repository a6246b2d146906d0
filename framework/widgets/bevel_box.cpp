// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/bevel_box.h"

#include "framework/graphics/graphics.h"

namespace Qorlu {

// Draws the face first, then the edge lines over it. For w = 10, the white top line covers
// x+1..x+7, the grey line sits at column x+8 and the black line at x+9.
void DrawBevelBox(Graphics* g, int x, int y, int w, int h) {
    g->SetColor(Color(212, 212, 212));
    g->FillRect(x, y, w, h);
    g->SetColor(Color(255, 255, 255));
    g->FillRect(x + 1, y + 1, w - 3, 1);
    g->FillRect(x + 1, y + 1, 1, h - 3);
    g->SetColor(Color(0, 0, 0));
    g->FillRect(x, y + h - 1, w, 1);
    g->FillRect(x + w - 1, y, 1, h);
    g->SetColor(Color(132, 132, 132));
    g->FillRect(x + 1, y + h - 2, w - 2, 1);
    g->FillRect(x + w - 2, y + 1, 1, h - 2);
}

}  // namespace Qorlu
