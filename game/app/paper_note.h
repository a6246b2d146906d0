// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a tip box or a hint panel: wrapped into the frame less a
// margin on each side, every line centred, and the block centred in the
// frame's height, so that short and long texts alike stand clear of the
// frame's rim. Written in the paper's ink.

#include <string>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Font;
class Graphics;

inline constexpr int kNoteMargin = 25;

// Where the wrapped text stands in `frame` (its height is the wrapped
// height); nothing to stand when there is no font.
Rect NoteTextRect(Graphics& g, Font* font, const std::wstring& text, const Rect& frame);
void DrawNote(Graphics& g, Font* font, const std::wstring& text, const Rect& frame, int alpha);

}  // namespace Qorlu
