// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a laid-out text out over time: everything up to the limit stands
// in full, and a short tail after it fades in, so the text seems to flow
// from the pen rather than pop up letter by letter.

#include "framework/graphics/geometry.h"
#include "game/app/typewriter_layout.h"

namespace Qorlu {

class Graphics;

inline constexpr float kTypewriterCharactersPerSecond = 30.0f;
// Characters after the limit that are drawn fading.
inline constexpr int kTypewriterTail = 10;

// Seconds it takes to write the text.
float TypewriterDuration(const std::wstring& text);

// The index of the last character drawn in full after `writtenTime` of
// `duration` seconds; past the end once the time is up. A text without
// duration counts as written.
int TypewriterLimit(int characterCount, float writtenTime, float duration);

// 0..255: the opacity of the character at `index` when the limit is
// `limit`; the `tail` characters after the limit fade out step by step.
int TypewriterAlpha(int index, int limit, int tail = kTypewriterTail);

// Draws the layout one character at a time, line i with its baseline at
// y + i * lineSpacing, each character with its typewriter opacity scaled by
// the colour's alpha.
void DrawTypewriter(Graphics& g, Font& font, const TypewriterLayout& layout, float x, float y, float lineSpacing,
                    int limit, const Color& colour, int tail = kTypewriterTail);

}  // namespace Qorlu
