// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text placement shared by the menu screens and dialogs. y is the baseline.

#include <string>
#include <vector>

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
// The text broken at spaces into as few lines as keep within `width`, each
// as wide as fits; a word wider than `width` stands on a line of its own.
// One line without a font.
std::vector<std::wstring> FitLines(Font* font, const std::wstring& text, int width);

}  // namespace Qorlu
