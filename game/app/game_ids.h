// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed ids shared by the whole game: the dialogs registered with the
// application, and the sounds loaded at start and played by number.

#include <string>

namespace Qorlu {

enum DialogId : int {
    kDialogWin = 0,
    kDialogLose = 1,
    kDialogLoseBoss = 2,
    kDialogOptions = 3,
    kDialogUserManager = 4,
    kDialogCreateUser = 5,
    kDialogDeleteUser = 6,
    kDialogWinBoss = 7,
    kDialogBook = 8,
    kDialogCredits = 9,
    kDialogSurviveStats = 10,
    kDialogAchievements = 11,
    kDialogReplayLevels = 12,
    kDialogReplayBoss = 13,
    kDialogConfirm = 14,  // a yes-or-no question before leaving something unfinished
};
inline constexpr int kDialogIdCount = 15;

enum SoundId : int {
    kSoundCollectRight = 0,
    kSoundCollectWrong = 1,
    kSoundSwitch = 2,
    kSoundKnock = 3,
    kSoundDefeat = 4,
    kSoundWin = 5,
    kSoundHitMetal = 6,
    kSoundBallBang = 7,
    kSoundBomb = 8,
    kSoundCoinCollect = 9,
    kSoundBasketUp = 10,
    kSoundBasketDown = 11,
    kSoundBasketChange = 12,
    kSoundBoilingWater = 13,
    kSoundTimeReverse = 14,
    kSoundIceBreaking = 15,
    kSoundIce = 16,
    kSoundUnlock = 17,
    kSoundIceBomb = 18,
    kSoundIceHitFirst = 19,  // ten ids of one file, rotated so hits overlap
    kSoundIceHitLast = 28,
    kSoundIceDamageFirst = 29,  // nine ids over three files
    kSoundIceDamageLast = 37,
    kSoundIceDamageSpare = 38,  // loaded with the others, never drawn by PlayIceDamage
    kSoundFogBomb = 39,
    kSoundHammerDown = 40,
    kSoundWoodButtonOver = 41,
    kSoundWoodButtonClick = 42,
    kSoundPaperButtonOver = 43,
    kSoundPaperButtonClick = 44,
    kSoundScoresInc = 45,
    kSoundSalute = 46,
};
inline constexpr int kNumberedSoundCount = 47;

// The file of a numbered sound (resource path without extension); empty
// outside 0..46.
std::string NumberedSoundPath(int id);

// The id after `current` in the ice-hit rotation (28 wraps to 19).
int NextIceHitSound(int current);
// The ice-damage id for a random draw r in 0..8.
int IceDamageSound(int r);

// Sounds played by path.
inline constexpr const char* kSlowMotionSoundPath = "sounds/spells/slow_motion";
inline constexpr const char* kPenSoundPath = "sounds/interface/039_pen";
inline constexpr const char* kFlyBeesSoundPath = "sounds/fly_bees/01_fly_bees_looped";

// Cursor numbers of the game's cursor images.
enum GameCursor : int {
    kCursorPointer = 0,
    kCursorPickup = 1,
    kCursorQuestion = 2,
    kCursorKey = 3,
    kCursorHammer = 4,
    kCursorHammerDown = 5,
    kCursorHammerSpell = 6,  // animated
    kCursorHitClose = 7,
    kCursorHitOpen = 8,
};

}  // namespace Qorlu
