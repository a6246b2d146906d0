// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/missed_ball_hint.h"

#include <algorithm>

#include "game/field/board_services.h"
#include "game/field/board_tick.h"

namespace Qorlu {

namespace {

constexpr float kStandSeconds = 4.0f;
constexpr float kFadeStep = 0.02f;

}  // namespace

void MissedBallHint::Update() {
    timer += kBoardTick;
    const float before = alpha;
    // Fully opaque for four seconds after Show, then 0.02 less each update, stopping at 0.
    alpha = timer < kStandSeconds ? 1.0f : std::max(0.0f, alpha - kFadeStep);
    // The sound plays only as the hint goes from unseen to seen, so a Show while it still stands
    // stays silent.
    if (before == 0 && alpha > 0) services.PlaySoundByName("sounds/interface/012_paper_show");
}

}  // namespace Qorlu
