// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's music: the menu theme, the level tracks and the two short
// melodies for a won and a lost level.

#include <vector>

#include "tools/assetgen/audio/sequencer.h"

namespace Qorlu {

std::vector<SongPlan> SongPlans();

}  // namespace Qorlu
