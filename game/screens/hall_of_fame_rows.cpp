// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/hall_of_fame_rows.h"

#include "framework/graphics/font.h"
#include "game/screens/row_sparkle.h"

namespace Qorlu::HallOfFameRows {

std::wstring RankAndName(int row, const HallOfFameEntry& entry) {
    // Ranks count from 1: row 2 gives "3. " followed by the name.
    return std::to_wstring(row + 1) + L". " + entry.name;
}

int FindRow(const std::vector<HallOfFameEntry>& table, const HallOfFameEntry& entry) {
    // Only the first kCount (10) entries are searched, so an equal entry further down the table
    // gives -1.
    for (size_t i = 0; i < table.size() && i < size_t(kCount); ++i)
        if (table[i] == entry) return int(i);
    return -1;
}

void AddSparkle(RowSparkle& sparkle, Font& font, int row, const HallOfFameEntry& entry) {
    const float y = Baseline(row);
    sparkle.AddCharacters(font, RankAndName(row, entry), kNameX, y);
    const std::wstring scores = std::to_wstring(entry.scores);
    // The scores start half their width left of kScoresCentreX, so a string 60 pixels wide starts
    // at x 320.
    sparkle.AddCharacters(font, scores, kScoresCentreX - float(font.StringWidth(scores)) / 2.0f, y);
    const int medals[3] = {entry.gold, entry.silver, entry.bronze};
    // Medal counts stand left-aligned at their column's x, each character getting its own record.
    for (int i = 0; i < 3; ++i) sparkle.AddCharacters(font, std::to_wstring(medals[i]), kMedalX[i], y);
}

}  // namespace Qorlu::HallOfFameRows
