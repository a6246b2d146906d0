// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length of one board update: the game updates at a fixed 100 Hz, and
// every timer of the level counts in these steps.

namespace Qorlu {

inline constexpr float kBoardTick = 0.01f;

}  // namespace Qorlu
