// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level as a whole, in the terms the game reads it: the board size and,
// for each difficulty, what that difficulty's file gives a board that starts
// the level. It is what the writer writes and what a read of the written
// files must give back.

#include <array>
#include <optional>

#include "game/levels/level_origin.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_timings.h"
#include "game/physics/board_size.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

// The hazard timings one file names. The program keeps one set of timings
// from level to level (LevelTimings): a timing a file leaves out keeps what
// the previous level left, so "not named" differs from "named with its
// start value".
struct NamedTimings {
    std::optional<float> snowBallTimeMin;
    std::optional<float> snowBallTimeMax;
    std::optional<float> fogBallTimeMin;
    std::optional<float> fogBallTimeMax;
    std::optional<float> fogTime;
    std::optional<int> fogChangeSpellsCount;
    std::optional<float> autoFreezeTimeMin;
    std::optional<float> autoFreezeTimeMax;
    std::optional<float> bossUleySpawnTime;

    void ApplyTo(LevelTimings& timings) const;
    bool operator==(const NamedTimings&) const = default;
};

// One level-wide file (a difficulty's): the settings it gives a new level,
// and what only the presence of an attribute says.
struct LevelSheet {
    LevelSettings settings;
    // The file names the ball interval: the first ball then comes half a
    // second before a full interval, instead of after one.
    bool namesBallInterval = false;
    // The file names the music, which starts it (even an empty name).
    bool startsMusic = false;
    NamedTimings timings;

    bool operator==(const LevelSheet&) const = default;
};

// What a board holds once it has read the sheet onto a new level.
LevelState StartingState(const LevelSheet& sheet);

// What a board reads from a level-wide file's root.
LevelSheet ReadLevelSheet(const XmlNode& root);

inline constexpr int kDifficultyCount = 3;

// What only the board's own file says: the board's size and look.
struct LevelBoard {
    BoardSize size = BoardSize::Big;
    BoardLook look;
};

struct LevelDesign {
    BoardSize boardSize = BoardSize::Big;
    BoardLook look;
    // Easy, normal and hard; normal is the board's own file. A difficulty
    // whose file is missing reads as an empty sheet, as a board reads it.
    std::array<LevelSheet, kDifficultyCount> sheets;

    LevelBoard Board() const { return {boardSize, look}; }
    bool operator==(const LevelDesign&) const = default;
};

// The level of a base file and the difficulty files beside it (named as
// DifficultyVariantPath names them); none when the base file cannot be read.
// The board is read as a board of that origin reads it: a campaign level
// whose file names no look has its number's, so a copy keeps it.
std::optional<LevelDesign> ReadLevelDesign(const std::string& basePath, LevelOrigin origin);

}  // namespace Qorlu
