// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text placement shared by the menu screens and dialogs. y is the baseline.

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "game/app/dialog_paper.h"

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

// Where a text needs more room than its frame (a translation's long word)
// the rule is the same on every screen: it wraps at spaces, and when a
// word is still wider than the frame, the text is written in the same font
// at kSmallerTextScale. The font to write `text` in: `font`, or its smaller
// copy, made once into `smaller` and kept there by the caller.
inline constexpr double kSmallerTextScale = 0.8;
Font* FontThatFits(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width);

}  // namespace Qorlu
