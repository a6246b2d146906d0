#pragma once
// Text placement shared by the menu screens and dialogs. y is the baseline.

#include <string>

#include "app/dialog_paper.h"
#include "framework/graphics/geometry.h"

namespace Qorlu {

class Font;
class Graphics;

// Centred on centreX; nothing without a font.
void DrawTextCentred(Graphics& g, Font* font, const std::wstring& text, float centreX, float y,
                     const Color& colour = Color::White);
// Left edge at x.
void DrawTextAt(Graphics& g, Font* font, const std::wstring& text, float x, float y,
                const Color& colour = Color::White);
// Right edge at x.
void DrawTextRight(Graphics& g, Font* font, const std::wstring& text, float x, float y,
                   const Color& colour = Color::White);
int TextWidth(Font* font, const std::wstring& text);

}  // namespace Qorlu
