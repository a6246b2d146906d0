// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a text needs more room than its frame (a translation's long word or
// line), the rule is the same on every screen: the box grows where it can,
// the text wraps at spaces, and a line that still does not fit is written
// in the same font at kSmallerTextScale, never smaller. The fonts are drawn
// at sizes that keep that smaller copy readable (kReadableAscent).

#include <memory>
#include <string>
#include <vector>

namespace Qorlu {

class Font;

inline constexpr double kSmallerTextScale = 0.8;
// The height of a capital above the baseline, in pixels, below which a
// line is no longer read at a glance: the smaller copy of every font that
// takes the rule keeps at least this.
inline constexpr int kReadableAscent = 8;

int TextWidth(Font* font, const std::wstring& text);
// The text broken at spaces into as few lines as keep within `width`, each
// as wide as fits; a word wider than `width` stands on a line of its own.
// One line without a font.
std::vector<std::wstring> FitLines(Font* font, const std::wstring& text, int width);

// The font to write `text` in within `width` (wrapped by FitLines): `font`,
// or its smaller copy, made once into `smaller` and kept there by the caller.
Font* FontThatFits(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width);
// The same for a text kept on one line (a label, a question's line).
Font* FontForLine(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width);
// The smaller copy of `font`, made once into `smaller`.
Font* SmallerFont(Font* font, std::unique_ptr<Font>& smaller);

}  // namespace Qorlu
