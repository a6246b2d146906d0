// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three survival board sizes as the main menu offers them: 1 small,
// 2 medium, 3 big. A size opens once the campaign level guarding it is won.

#include <string>

namespace Qorlu {

class ProfileManager;

namespace SurvivalChoice {

inline constexpr int kSmall = 1;
inline constexpr int kMedium = 2;
inline constexpr int kBig = 3;

// The ring 1, 2, 3.
int Next(int size);
int Previous(int size);
// The level file the game board plays; empty for a size outside 1..3.
std::string LevelPath(int size);
// The best-results table of the size ("small", "medium", "big").
std::string TableKind(int size);
// The campaign level that opens the size: 10, 20, 30.
int UnlockLevel(int size);
bool IsUnlocked(const ProfileManager& profiles, int size);

}  // namespace SurvivalChoice
}  // namespace Qorlu
