// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/level_banners.h"

#include "game/field/board_services.h"

namespace Qorlu {

// Both banners read the same banner data: they share its bannerY and differ only in their kind and
// their own entry.
LevelBanners::LevelBanners(BoardServices& services, ParticleManager& particles)
    : start(BannerKind::Start, services.GetBanners().start, services.GetBanners().bannerY, services, particles),
      win(BannerKind::Win, services.GetBanners().win, services.GetBanners().bannerY, services, particles) {}

}  // namespace Qorlu
