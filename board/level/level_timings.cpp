#include "board/level/level_timings.h"

namespace Qorlu {

LevelTimings& GlobalLevelTimings() {
    static LevelTimings timings;
    return timings;
}

}  // namespace Qorlu
