// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spells/hint_panel.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/math_util.h"
#include "game/app/paper_note.h"

namespace Qorlu {

// Comparing visibility before and after the step makes this return true only on the update that
// carries the value across 0. From kOut it takes 100 steps of 3 to reach 0, and the 101st step
// shows the panel at 3.
bool HintPanel::Slide(bool in) {
    const bool wasShown = IsShown();
    value = Clamp(value + (in ? kStep : -kStep), kOut, kIn);
    return !wasShown && IsShown();
}

void HintPanel::Draw(Graphics* g, Image* frame, Font* font, const std::wstring& text) const {
    if (!IsShown() || !frame) return;
    // The slide value doubles as the alpha. It is at most 255 and above 0 here because the panel
    // is shown.
    const int alpha = int(value);
    const int w = frame->GetWidth();
    const int h = frame->GetHeight();
    const int x = 400 - w / 2;
    const int y = 20;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImage(frame, x, y);
    DrawNote(*g, font, text, Rect(x, y, w, h), alpha);
    g->PopState();
}

}  // namespace Qorlu
