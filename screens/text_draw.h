#pragma once
// Text placement shared by the menu screens and dialogs. y is the baseline.

#include <string>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Font;
class Graphics;

// Text on parchment: the fonts' light faces read poorly on the beige paper,
// so text there is drawn in a dark ink (over 4.5:1 against the paper).
inline constexpr Color kInkOnPaper = Color(58, 34, 14);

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
