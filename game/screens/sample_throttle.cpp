// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/sample_throttle.h"

namespace Qorlu {

bool SampleThrottle::Advance(bool dialogShown) {
    if (dialogShown) ++elapsed;
    // The counter runs with nothing pending, so a first move after a shown quiet second plays at
    // once.
    if (!pending || elapsed <= kIntervalUpdates) return false;
    elapsed = 0;
    pending = false;
    return true;
}

}  // namespace Qorlu
