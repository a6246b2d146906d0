// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the level settings panel groups a level's values: a few pages, each
// a list of rows, so that a player finds the bees among the hazards and the
// spells among the slots. Every value a level file holds outside the bricks
// (whose locks and ice the editor places on the field) has a row.

#include <string>
#include <vector>

#include "game/levels/level_sheet.h"

namespace Qorlu {

enum class SettingsPage { Baskets, Balls, Hazards, Slots, Look, More };
inline constexpr int kSettingsPageCount = 6;

struct SettingsRow {
    enum class Kind {
        Heading,  // a caption over the rows below it
        Value,    // one value
        Range,    // a minimum and a maximum on one line
    };
    Kind kind = Kind::Value;
    std::string key;      // for a range, its minimum
    std::string highKey;  // for a range, its maximum
    // The game text of the caption; 0 where the row is captioned otherwise:
    // by its ball's picture (a basket's count), by the slot's number, or by
    // its key as the file names it (the rarely wanted values of "More").
    int caption = 0;
};

// The game texts of the pages' names.
int SettingsPageCaption(SettingsPage page);

// The rows of a page for this design: a basket colour's count even while
// it is not in the level, a row for a colour with no basket that a file
// holds (so that it can be taken out), as many slots as the board has.
std::vector<SettingsRow> SettingsRows(SettingsPage page, const LevelDesign& design, int difficulty);

// Texts the panel writes itself.
inline constexpr int kSlotCaptionText = 1765;  // "Slot %i"
inline constexpr int kOffText = 1768;
inline constexpr int kAllowedText = 1769;  // "Allowed: %ls"
// The captions of the board's look.
inline constexpr int kLagoonText = 1800;
inline constexpr int kRowsLeftOutText = 1801;

}  // namespace Qorlu
