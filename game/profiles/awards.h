// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a won level earns: the level medal by the lives left, and one grade
// at most of each award family by what the player did in that play. The
// rules work on plain counters, so a board fills them and a test can too.

#include <string>
#include <vector>

#include "game/profiles/medal_marks.h"

namespace Qorlu {

class ProfileManager;

// The counts a level board keeps during one play; all start at 0 with the
// level, except lives.
struct PlayCounters {
    int lives = 3;  // at the moment of the win: the medal grade
    int iceBroken = 0;
    int beesDestroyed = 0;
    int coinsCollected = 0;
    int locksClosed = 0;  // locks still closed at the win ...
    int locksTotal = 0;   // ... of all the level's locks
    int spellsUsed = 0;   // spells cast from the spell panel in play
};

// Grade 3 or more is gold, 2 silver, 1 bronze, less nothing.
MedalGrade LevelMedalGrade(int lives);
MedalGrade AwardGrade(AwardFamily family, const PlayCounters& counters);
// The award marks of one play, in the order of kAwardFamilies.
std::vector<std::string> EarnedAwards(const PlayCounters& counters);

// The first record of any win, boss levels included: the marks of an
// earlier win of the level are dropped and the completion flag set.
void RecordLevelWon(ProfileManager& profiles, int level);
// The rest of a normal level's win: progress, the level medal of `lives`
// and the score. Returns the medal mark added, empty for none.
std::string RecordLevelResult(ProfileManager& profiles, int level, int score, int lives);
// One award of the play joins the level's marks.
void RecordAward(ProfileManager& profiles, int level, const std::string& mark);

}  // namespace Qorlu
