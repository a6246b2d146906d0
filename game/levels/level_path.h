// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names derived from a level file's path.

#include <string>
#include <string_view>

namespace Qorlu {

// "data/levels/level_12.xml" gives "12", "data/levels/survival_big.xml"
// gives "big": the path cut at its first ".xml", then after its last "_".
std::string LevelNumberText(std::string_view path);

// The text read as a decimal number; 0 when it is not one.
int LevelNumber(std::string_view levelNumberText);

// The file that holds the level-wide settings for a difficulty: 0 reads
// "<name>_easy.xml", 2 reads "<name>_hard.xml", anything else the path
// itself. The last four characters of the path are taken as its extension.
std::string DifficultyVariantPath(std::string_view path, int difficulty);

// The element of survival step n: "step_01", "step_02", ... "step_100".
std::string StepElementName(int stepNumber);

}  // namespace Qorlu
