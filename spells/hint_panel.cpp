/*
 * Fades a centred hint frame with word-wrapped text in and out. Slide moves value one kStep toward
 * kIn or kOut and clamps it between them. Draw uses value directly as the image and text alpha, so
 * the same number is both the slide's progress and the panel's opacity.
 */
#include "spells/hint_panel.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/math_util.h"

namespace Qorlu {

bool HintPanel::Slide(bool in) {
    const bool wasShown = IsShown();
    value = Clamp(value + (in ? kStep : -kStep), kOut, kIn);
    // True only on the call that turns the panel from hidden to shown, so a caller can react once
    // per appearance and not on every later step.
    return !wasShown && IsShown();
}

void HintPanel::Draw(Graphics* g, Image* frame, Font* font, const std::wstring& text) const {
    if (!IsShown() || !frame) return;
    const int alpha = int(value);
    const int w = frame->GetWidth();
    const int h = frame->GetHeight();
    // Centres the frame on an 800-pixel-wide screen; a 300-wide frame gives x = 250.
    const int x = 400 - w / 2;
    const int y = 20;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImage(frame, x, y);
    if (font) {
        g->SetFont(font);
        // The text keeps a 25-pixel margin on each side of the frame.
        const int width = w - 50;
        const int textHeight = g->GetWordWrappedHeight(width, text);
        // Centres the wrapped block in the frame and then lowers it by 38; for h = 100 and a
        // 40-high block the baseline is 30 + 38 = 68.
        const int baseline = (h - textHeight) / 2 + 38;
        // The wrapped text's rectangle starts one ascent above its first baseline.
        const int top = baseline - (font->GetAscent() - font->GetAscentPadding());
        g->WriteWordWrapped(Rect(x + 25, top, width, textHeight), text, -1, JUSTIFY_CENTER);
    }
    g->PopState();
}

}  // namespace Qorlu
