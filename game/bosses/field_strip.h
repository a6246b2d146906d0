// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An animated strip laid along the bottom of the field on some boss
// levels (the fish's water, the stump's fog).

#include <initializer_list>

#include "game/bosses/boss_host.h"

namespace Qorlu {

class Graphics;

// Frame `frame` of the list (wrapping) at each x, at the bottom of the field.
void DrawFieldStrip(Graphics& g, BossHost& host, const FrameList& frames, float frame, std::initializer_list<float> xs,
                    bool additive);

}  // namespace Qorlu
