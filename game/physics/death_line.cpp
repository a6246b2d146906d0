// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/physics/death_line.h"

namespace Qorlu {
namespace {

// One value for the whole program; each board build overwrites it, so a lagoon's line lasts until
// the next board.
double deathLine = kDeathLineY;

}  // namespace

double DeathLine() { return deathLine; }

void SetDeathLineForLevel(bool lagoon) { deathLine = lagoon ? kShallowDeathLineY : kDeathLineY; }

}  // namespace Qorlu
