// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_timings.h"

namespace Qorlu {

LevelTimings& GlobalLevelTimings() {
    static LevelTimings timings;
    return timings;
}

}  // namespace Qorlu
