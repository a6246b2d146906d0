// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/awards.h"

#include "game/profiles/profile_files.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

namespace {

// Lowest count of each grade; below the bronze threshold nothing.
struct Thresholds {
    int gold, silver, bronze;
};

MedalGrade GradeOf(int count, Thresholds t) {
    if (count >= t.gold) return MedalGrade::Gold;
    if (count >= t.silver) return MedalGrade::Silver;
    if (count >= t.bronze) return MedalGrade::Bronze;
    return MedalGrade::None;
}

// Graded by how many locks stayed closed; a level without locks has no
// award to give, and one where no lock was opened earns none.
MedalGrade UnlockerGrade(int closed, int total) {
    if (total <= 0) return MedalGrade::None;
    if (closed <= 0) return MedalGrade::Gold;
    // closed / total <= 0.5, in integers so that exactly half is silver.
    if (2 * closed <= total) return MedalGrade::Silver;
    if (closed < total) return MedalGrade::Bronze;
    return MedalGrade::None;
}

}  // namespace

MedalGrade LevelMedalGrade(int lives) { return GradeOf(lives, {3, 2, 1}); }

MedalGrade AwardGrade(AwardFamily family, const PlayCounters& c) {
    switch (family) {
        case AwardFamily::IceLord: return GradeOf(c.iceBroken, {15, 10, 5});
        case AwardFamily::BeesHunter: return GradeOf(c.beesDestroyed, {10, 7, 4});
        case AwardFamily::RichMan: return GradeOf(c.coinsCollected, {5, 3, 1});
        case AwardFamily::Unlocker: return UnlockerGrade(c.locksClosed, c.locksTotal);
        case AwardFamily::SpellMaster: return GradeOf(c.spellsUsed, {7, 5, 3});
    }
    return MedalGrade::None;
}

std::vector<std::string> EarnedAwards(const PlayCounters& counters) {
    std::vector<std::string> marks;
    for (AwardFamily family : kAwardFamilies) {
        std::string mark = AwardMark(family, AwardGrade(family, counters));
        if (!mark.empty()) marks.push_back(std::move(mark));
    }
    return marks;
}

void RecordLevelWon(ProfileManager& profiles, int level) {
    const std::string key = LevelKey(level);
    profiles.ClearMedals(key);
    profiles.AddMedal(key, Mark::LevelComplete);
}

std::string RecordLevelResult(ProfileManager& profiles, int level, int score, int lives) {
    profiles.LevelCompleted(level);
    std::string medal = LevelMedalMark(LevelMedalGrade(lives));
    if (!medal.empty()) RecordAward(profiles, level, medal);
    profiles.SetLevelScore(level, score);
    return medal;
}

void RecordAward(ProfileManager& profiles, int level, const std::string& mark) {
    profiles.AddMedal(LevelKey(level), mark);
}

}  // namespace Qorlu
