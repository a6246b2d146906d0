// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level's two banners, built from the banners' data: the word that
// greets the level once play starts and the one that crowns its win.

#include "game/field/banner.h"

namespace Qorlu {

class BoardServices;
class ParticleManager;

struct LevelBanners {
    LevelBanners(BoardServices& services, ParticleManager& particles);

    Banner start;
    Banner win;
};

}  // namespace Qorlu
