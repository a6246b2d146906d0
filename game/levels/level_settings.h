// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of one level as its board holds them. Every field starts at
// the value a level gets when its file does not name it; reading a file only
// overwrites what the file names.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/physics/board_size.h"

namespace Qorlu {

// A tip bubble shown once when play starts.
struct StartTip {
    int textId = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string name;
    bool operator==(const StartTip&) const = default;
};

// The spell a level puts into one bonus slot. Slots beyond the board's
// count are the board's to ignore.
struct SlotSpell {
    int slot = 0;
    std::string spell;
    bool operator==(const SlotSpell&) const = default;
};

// A grid brick by column and row code; -1 where the file leaves one out.
struct BrickCell {
    int column = -1;
    int rowCode = -1;
    bool operator==(const BrickCell&) const = default;
};

struct BossSettings {
    int isBossLevel = 0;
    int number = 1;
    float speedMult = 1.0f;
    // The spawner counts ballsLeft down; ballsTotal stays for the display.
    int ballsLeft = 10;
    int ballsTotal = 10;
    // Passed to the boss's setters when present; absent ones keep the
    // boss's own defaults.
    std::optional<float> hitPoints;
    std::optional<int> posY;
    std::optional<float> moveSpeedMult;
    std::optional<int> leftCorner;
    std::optional<int> rightCorner;
    std::optional<float> timeBetweenSpells;

    bool HasBoss() const { return isBossLevel != 0; }
    // The boss whose field is closed by a plank at the bottom.
    bool StandsOnPlank() const { return HasBoss() && number == 4; }
    // The boss that swaps every other bomb for a health ball.
    bool SwapsBombsForHealth() const { return HasBoss() && number == 7; }
    bool operator==(const BossSettings&) const = default;
};

// What sets a board's field apart beyond its size; only the board's own
// file names it.
struct BoardLook {
    // Water in front of the fish, a plank closing the bottom of the field,
    // and balls that count as fallen at the water line.
    bool lagoon = false;
    // Rows of bricks the grid leaves out at its bottom (room for a boss).
    int bottomBrickRowsLeftOut = 0;
    bool operator==(const BoardLook&) const = default;
};

struct LevelSettings {
    bool survive = false;
    BoardSize boardSize = BoardSize::Big;
    BoardLook look;

    std::string background = "background_01";
    std::string music;
    // Absent means the second channel is silent in this level.
    std::optional<std::string> music2;
    std::string startDialog;
    std::string dialogBeforeStartParticles;
    std::optional<StartTip> startTip;
    std::string spellNameAfterKey = "collect_all";

    float timeBetweenBalls = 3.0f;
    float timeBetweenBallsThenCollectCoins = 3.0f;
    float speedMultiplier = 1.0f;
    float speedMultiplierThenCollectCoins = 1.0f;

    int bonusCount = 10;
    int snowBallsCount = 0;
    int snowBallCountOneTime = 1;
    int fogBallsCount = 0;
    bool needFogBall = false;
    int keyCount = 0;
    int bombBallCountOneTime = 1;
    int magnetBallEveryNBalls = -1;
    int points = 150;

    float flyBeeSpawnTime = -1.0f;
    int flyBeeCountOneTime = 1;
    float flyBeeCountOneTimeProb = 50.0f;

    // Ordered by name: the spawner walks the colours in this order.
    std::map<std::string, int> needBalls;
    std::vector<SlotSpell> bonusSlots;
    std::vector<BrickCell> lockedBricks;
    std::vector<int> frozenLines;

    BossSettings boss;
    bool operator==(const LevelSettings&) const = default;
};

}  // namespace Qorlu
