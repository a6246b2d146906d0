// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board's small timed sequences, each as one named group.

#include "game/field/life_flashes.h"

namespace Qorlu {

// The panels sliding in as the level opens: each plays its sound once.
struct StartSlides {
    bool field = false, bonus = false, side = false;
};

// The panels sliding out after a result, ever faster; each part's sound
// once, then the screen fade.
struct EndSlides {
    float speed = 0;
    bool side = false, bonus = false, fade = false;
};

}  // namespace Qorlu
