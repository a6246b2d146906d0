// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text placement shared by the menu screens and dialogs. y is the baseline.

#include <string>

#include "framework/graphics/geometry.h"
#include "game/app/dialog_paper.h"
#include "game/app/text_fit.h"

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
}  // namespace Qorlu
