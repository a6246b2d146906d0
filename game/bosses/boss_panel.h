// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boss level's bottle of the bombs still to drop, with its two texts.

#include "game/bosses/boss_host.h"

namespace Qorlu {

class Graphics;

void DrawBallsLeft(Graphics& g, BossHost& host);

}  // namespace Qorlu
