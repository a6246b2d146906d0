// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/spawn_host_adapter.h"

#include "game/board/game_board.h"

namespace Qorlu {

// Each call reads the board at the moment it is made; nothing is kept between calls.
TutorialStage SpawnHostAdapter::LessonStage() const { return board.Lesson().Stage(); }

bool SpawnHostAdapter::SpellsInFlight() const { return board.Spells().HasFlyingSpells(); }

// With no boss on the board the spawner is never held; otherwise the boss decides.
bool SpawnHostAdapter::BossHoldsSpawner() const { return board.Boss() && board.Boss()->HoldsSpawner(); }

}  // namespace Qorlu
