// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures the card draws from, made in code.

#include <memory>

#include "framework/graphics/memory_image.h"

namespace Qorlu::testcard {

// 64 x 64: a soft-edged orange disc with a white arrow pointing right and a
// blue mark in the top-left corner, so that turns and mirrors show.
std::unique_ptr<MemoryImage> MakeSprite();

// 24 x 24 frame for nine-part boxes: dark corners, striped edges, a light centre.
std::unique_ptr<MemoryImage> MakeBoxFrame();

// 48 x 48 white disc with a soft edge, for blending and tinting.
std::unique_ptr<MemoryImage> MakeDisc();

// 64 x 64 checkerboard with a colour gradient, for textured triangles.
std::unique_ptr<MemoryImage> MakeTexture();

}  // namespace Qorlu::testcard
