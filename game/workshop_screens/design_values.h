// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of a level design as a level file names them: each by its
// key ("bonus_count", "fog_ball_time_min"), and the balls a basket needs
// and the bonus slots' spells by "NeedBalls.red" and "BonusSlots.3". A
// value is its text in the file; none where the file leaves it out.
//
// A value is stored only when the range of level_limits takes it, the same
// test the level checker makes, so an edited level never holds what the
// checker would refuse.

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/level_limits.h"
#include "game/levels/level_sheet.h"

namespace Qorlu {

// The key of the count of one colour, and of the spell of one bonus slot
// (counted from 0).
std::string NeedBallsKey(std::string_view colour);
std::string BonusSlotKey(int slot);

// The range a value takes; null when the key names no value.
const LevelValueRange* DesignValueRange(std::string_view key);
// Whether the file may leave the value out (the second music, a timing
// that the previous level then leaves behind).
bool MayBeUnnamed(std::string_view key);

// The value in the difficulty's file (the board size: the design's).
std::optional<std::string> ReadDesignValue(const LevelDesign& design, int difficulty, std::string_view key);
// What the game plays when the file leaves the value out, where that is
// known; none otherwise (a boss's own defaults, music that keeps playing).
std::optional<std::string> UnnamedValue(std::string_view key);
// The value shown and stepped from: the file's, else the unnamed one.
std::optional<std::string> EffectiveDesignValue(const LevelDesign& design, int difficulty, std::string_view key);

// Stores the value when its range takes it; false leaves the design as it
// was. A value of a min/max pair moves its partner along where they would
// cross, and names it, so the pair stays ordered whatever an earlier level
// left behind. A smaller board, or one leaving more rows of bricks out,
// drops the locks, frozen rows and slot spells it has no place for.
bool WriteDesignValue(LevelDesign& design, int difficulty, std::string_view key,
                      const std::optional<std::string>& value);

// Whether the game reads the value at all: a monster's own values and the
// lagoon it stands in count only in a monster level, the bear's hive only
// for the bear.
bool DesignValueApplies(const LevelDesign& design, int difficulty, std::string_view key);

// Stores the value one step up (direction > 0) or down from the one shown;
// false when it stays as it was (at the range's end) or cannot be stepped.
// A colour with no basket steps straight out of the level.
bool StepDesignValue(LevelDesign& design, int difficulty, std::string_view key, int direction);

// The value one step up (direction > 0) or down from `current`: a number
// stops at its range's ends (passing through the value that switches the
// feature off below them), a choice goes round, through "not named" where
// the file may leave it out. A text has no steps: it comes back unchanged.
std::optional<std::string> SteppedValue(const LevelValueRange& range, const std::optional<std::string>& current,
                                        int direction, bool mayBeUnnamed);

}  // namespace Qorlu
