// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image font made on the spot from a system font, so that the card needs
// no data files: glyph and outline atlases written as PNG beside a
// descriptor that names them.

#include <string>

namespace Qorlu::testcard {

// Writes "card_font.txt", "face.png" and "outline.png" into folder and
// returns the descriptor's path; empty when the system font or a file fails.
// Layers: Face, Outline (black, under the face) and Shadow (offset, under
// both, only with the tag "shadow"); kerning for a few classic pairs.
std::string WriteCardFont(const std::string& folder, const std::string& faceName, int pointSize);

}  // namespace Qorlu::testcard
