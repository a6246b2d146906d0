// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened on the player's own levels, kept apart from the campaign's
// progress (a campaign level's medals and scores are the profile's): for
// each level, whether the automatic player proved it can be won and which
// campaign level it plays like, and the best win on each difficulty. Kept
// in "level_results.xml" of the levels folder, written crash-safely.
//
// Results hold for the level as it was when they were made: each record
// carries the level's digest, and a level changed since (edited, or replaced
// by an import) starts again with no proof and no best wins.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/levels/level_sheet.h"

namespace Qorlu {

// The "_" keeps it from ever being taken for a level of that name.
inline constexpr const char* kLevelResultsName = "level_results.xml";
// A damaged file with more is read no further.
inline constexpr size_t kMaxLevelResults = 2000;

struct LevelBest {
    int score = 0;
    float seconds = 0;
    bool operator==(const LevelBest&) const = default;
};

struct LevelProof {
    bool proved = false;  // an expert run won
    int playsLike = 0;    // the campaign level its results are closest to; 0 none
    bool operator==(const LevelProof&) const = default;
};

struct LevelRecord {
    std::string digest;  // of the level the results are for
    std::optional<LevelProof> proof;
    std::array<std::optional<LevelBest>, kDifficultyCount> best;
    bool operator==(const LevelRecord&) const = default;
};

// Sixteen hex digits that change whenever anything of the level does.
std::string LevelDigest(const LevelDesign& design);

class LevelResults {
public:
    explicit LevelResults(std::string path);

    // Keeps what a missing or damaged file leaves: nothing, or the entries
    // that read.
    void Load();
    bool Save() const;

    // The results of this very level; null when there are none yet.
    const LevelRecord* Find(const std::string& name, const LevelDesign& design) const;
    bool IsProved(const std::string& name, const LevelDesign& design) const;
    void SetProof(const std::string& name, const LevelDesign& design, const LevelProof& proof);
    // True when the win is the level's best on that difficulty: the higher
    // score, and on the same score the shorter time.
    bool RecordWin(const std::string& name, const LevelDesign& design, int difficulty, const LevelBest& win);
    void Forget(const std::string& name);

private:
    // The level's record, started afresh when it was made for another
    // version of the level.
    LevelRecord& Current(const std::string& name, const LevelDesign& design);

    std::string path;
    std::map<std::string, LevelRecord> records;
};

}  // namespace Qorlu
