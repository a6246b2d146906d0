// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parchment of the in-level dialogs (the level's and the hall of
// fame's): the ink written on it and where a page's parts stand in its
// frame. Shared so that both kinds of dialog lay out their pages alike.

#include "framework/graphics/geometry.h"

namespace Qorlu {

// The fonts' light faces read poorly on the beige paper, so text there is
// written in a dark ink (over 4.5:1 against the paper).
inline constexpr Color kInkOnPaper = Color(40, 22, 8);
constexpr Color InkOnPaper(int alpha) { return Color(kInkOnPaper.red, kInkOnPaper.green, kInkOnPaper.blue, alpha); }

// A page of the small frame leaves its left part to the speaker's portrait
// painted there; the big frame has the whole enchantress beside it.
inline constexpr float kPageTextLeft = 150.0f;  // from the frame's left edge
inline constexpr float kPageTextWidth = 448.0f;
inline constexpr float kBigPageTextMargin = 40.0f;
inline constexpr float kPageLineSpacing = 20.0f;
inline constexpr float kPageTextOffset = 12.0f;
// "Click to continue" sits on the paper just above the frame's bottom edge,
// below the text however tall the frame.
inline constexpr float kNextAboveBottom = 26.0f;

// The first baseline of `lines` lines centred in a frame of `frameHeight`
// at `top`, the band of the continue line left out.
constexpr float PageFirstBaseline(float top, float frameHeight, float lines) {
    return top + (frameHeight - kNextAboveBottom / 2 - lines * kPageLineSpacing) / 2 + kPageTextOffset;
}
constexpr float NextLineBaseline(float top, float frameHeight) { return top + frameHeight - kNextAboveBottom; }

}  // namespace Qorlu
