// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Qorlu {

// Where a level comes from. A player's own level is never one of the
// campaign's, whatever its file is called: it has no number, so none of the
// campaign's lessons, stories or special fields apply to it.
enum class LevelOrigin { Game, Player };

}  // namespace Qorlu
