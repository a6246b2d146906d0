// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the hall of fame: where each part of an entry stands, which
// row belongs to the newest entry, and the glitter that runs along it.

#include <string>
#include <vector>

#include "game/profiles/profile.h"

namespace Qorlu {

class Font;
class RowSparkle;

namespace HallOfFameRows {

inline constexpr int kCount = 10;
inline constexpr float kTop = 144.0f;  // baseline of row 0 on the panel
inline constexpr float kSpacing = 40.0f;
inline constexpr float kLineTop = 113.0f;  // of the row's highlight and award line
inline constexpr float kHighlightX = 70.0f;
inline constexpr float kAwardsLineX = 90.0f;
inline constexpr float kNameX = 108.0f;
inline constexpr float kScoresCentreX = 350.0f;
inline constexpr float kMedalX[3] = {545.0f, 618.0f, 692.0f};  // gold, silver, bronze
inline constexpr float kEmptyCentreX = 400.0f;
inline constexpr int kEmptyText = 62;
// The columns' headings, under the title and over the first row: the
// player, the score, then gold, silver and bronze (game texts in order).
inline constexpr float kHeadingBaseline = 106.0f;
inline constexpr int kFirstHeadingText = 1501;

inline float Baseline(int row) { return kTop + kSpacing * float(row); }
inline float LineTop(int row) { return kLineTop + kSpacing * float(row); }

// "1. " and the name for row 0.
std::wstring RankAndName(int row, const HallOfFameEntry& entry);
// The first row holding an entry equal to `entry`; -1 for none.
int FindRow(const std::vector<HallOfFameEntry>& table, const HallOfFameEntry& entry);
// One record per character of the row's rank and name, scores, gold,
// silver and bronze, in that order, y relative to the panel.
void AddSparkle(RowSparkle& sparkle, Font& font, int row, const HallOfFameEntry& entry);

}  // namespace HallOfFameRows
}  // namespace Qorlu
