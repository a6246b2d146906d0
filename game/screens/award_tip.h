// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tooltip of an award medal wherever medals are shown (the awards table,
// a level's replay dialog): the award's name and grade and what it is given
// for, on the game's tooltip paper.

#include <string>

#include "game/app/tooltip.h"

namespace Qorlu {

inline constexpr int kAwardKindTexts = 1460;   // levels, rich man, spell master, bee hunter, ice lord, unlocker
inline constexpr int kAwardGradeTexts = 1466;  // gold, silver, bronze
inline constexpr int kLifeKeeperText = 1471;

// Words for a mark such as "award_rich_man_silver"; empty for a mark that
// is no award.
TooltipWords AwardWords(const std::string& mark);
// The tooltip's picture and fonts from the application.
TooltipLook ApplicationTooltipLook();

}  // namespace Qorlu
