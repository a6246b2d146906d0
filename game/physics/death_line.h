// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen y at which a ball counts as fallen. One value for the program,
// set by every board as it is built: a lagoon's balls fall at its water line.

namespace Qorlu {

inline constexpr double kDeathLineY = 800.0;
inline constexpr double kShallowDeathLineY = 440.0;

double DeathLine();
void SetDeathLineForLevel(bool lagoon);

}  // namespace Qorlu
