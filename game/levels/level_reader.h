// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Applies the elements of a parsed level file to a level's state. The board
// normally goes through LevelModel, which loads the files; these take trees
// that are already in memory.

#include "game/levels/level_settings.h"
#include "game/levels/level_timings.h"
#include "game/levels/spawn_rates.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

// Entries read from one list element at most; the game's files hold a few.
inline constexpr size_t kMaxNeedBallColours = 64;
inline constexpr size_t kMaxSlotSpells = 64;
inline constexpr size_t kMaxLockedBricks = 256;
inline constexpr size_t kMaxFrozenLines = 64;

// Everything a board keeps about its level: the settings and the spawner's
// running values that the file starts.
struct LevelState {
    LevelSettings settings;
    SpawnCounters counters;
    float ballTimer = 0.0f;
    // Counts down to the next bee wave; restarted whenever a file names the
    // wave period.
    float flyBeeCountdown = -1.0f;
    int stepNumber = 0;
    bool operator==(const LevelState&) const = default;
};

enum class SecondMusic { Keep, Play, Stop };

// What the board's music channels should do after a read: play
// settings.music on the main channel, and play settings.music2 on the
// second channel or stop it.
struct MusicCues {
    bool playMain = false;
    SecondMusic second = SecondMusic::Keep;
};

// "small" and "medium" pick those layouts; anything else leaves the board big.
void ReadBoardSize(const XmlNode& baseRoot, LevelSettings& settings);
void ReadSurvive(const XmlNode& baseRoot, LevelSettings& settings);
// The look the board's file names ("lagoon", "brick_rows_left_out"). Only
// values the range table takes count: another (a word, rows the board
// could not lay out) leaves the look as it was.
void ReadBoardLook(const XmlNode& baseRoot, BoardLook& look);

// The level-wide attributes and lists of a campaign level's file (its
// difficulty variant).
MusicCues ApplyLevelSettings(const XmlNode& variantRoot, LevelState& state, LevelTimings& timings);

// Survival step state.stepNumber of the base file. The first step also takes
// the backdrop, the second music channel, the bonus slots and the locks from
// the root. A step that does not exist changes nothing further.
MusicCues ApplyStep(const XmlNode& baseRoot, bool first, LevelState& state, LevelTimings& timings);

// "id x y name", words separated by runs of spaces; any other word count is
// no tip.
std::optional<StartTip> ParseStartTip(std::string_view text);

}  // namespace Qorlu
