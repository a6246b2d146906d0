// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boss of a boss level, made from the level's settings.

#include <memory>

#include "game/bosses/base_boss.h"

namespace Qorlu {

struct BossSettings;

// The class for settings.number (the walking boss for any number without
// one of its own), with every setting the level gives applied; null when
// the level has no boss. The boss keeps its host.
std::unique_ptr<CBaseBoss> CreateBoss(const BossSettings& settings, std::unique_ptr<BossHost> host);

}  // namespace Qorlu
