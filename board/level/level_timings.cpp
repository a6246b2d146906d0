// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/level/level_timings.h"

namespace Qorlu {

LevelTimings& GlobalLevelTimings() {
    static LevelTimings timings;
    return timings;
}

}  // namespace Qorlu
