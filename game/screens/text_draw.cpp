// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/text_draw.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/ink_scope.h"

namespace Qorlu {

void DrawTextAt(Graphics& g, Font* font, const std::wstring& text, float x, float y, const Color& colour) {
    if (!font) return;
    const InkScope ink(font, colour);
    g.PushState();
    g.SetFont(font);
    g.SetColor(colour);
    g.DrawString(text, x, y);
    g.PopState();
}

void DrawTextCentred(Graphics& g, Font* font, const std::wstring& text, float centreX, float y, const Color& colour) {
    DrawTextAt(g, font, text, centreX - float(TextWidth(font, text)) / 2.0f, y, colour);
}

void DrawTextRight(Graphics& g, Font* font, const std::wstring& text, float x, float y, const Color& colour) {
    DrawTextAt(g, font, text, x - float(TextWidth(font, text)), y, colour);
}

}  // namespace Qorlu
