// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame around the play field and the side panels, drawn from picture
// parts that each lie in their picture where they lie on the screen.

#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "game/physics/board_size.h"

namespace Qorlu {

class BoardServices;
class Graphics;

enum class FramePartSlide { Left, Right, Bottom, Field };

struct FramePart {
    std::string image;  // resource path
    Rect rect;          // the part's rectangle, in window coordinates
    FramePartSlide slide;
};

// "images/mainmenu/gui/game_field_big/part_05_big" and the like.
std::string FramePartPath(const std::string& part, BoardSize size);

// The parts of a board in drawing order. sliding: the start and end
// sequences, in which the bottom edge shows on survival levels too.
std::vector<FramePart> FrameParts(BoardSize size, bool bossLevel, bool survival, bool sliding);

// Where the sliding panels are: offsets of the side panels (x), the bonus
// panel (y) and the field (y).
struct PanelSlide {
    float side = 0;
    float bonus = 0;
    float field = 0;
};

// Static: each part's rectangle moved by the shake offsets.
void DrawStaticFrame(Graphics* g, BoardServices& services, const std::vector<FramePart>& parts, float shakeX,
                     float shakeY);
// Sliding: each part picture whole, moved with its panel.
void DrawSlidingFrame(Graphics* g, BoardServices& services, const std::vector<FramePart>& parts,
                      const PanelSlide& slide);

}  // namespace Qorlu
