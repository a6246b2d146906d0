// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened on the player's own levels, kept apart from the campaign's
// progress (a campaign level's medals and scores are the profile's): for
// each level, whether the automatic player proved it can be won and which
// campaign level it plays like, and the best win on each difficulty. Kept
// in "level_results.xml" of the levels folder, written crash-safely.
//
// A proof holds for the level as it was proved: it carries the level's
// digest, so a level changed since reads as unproven again.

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

struct LevelRecord {
    // The digest of the level the proof was made for; empty: never proved.
    std::string provedDigest;
    bool proved = false;  // an expert run won
    int playsLike = 0;    // the campaign level its results are closest to; 0 none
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

    const LevelRecord* Find(const std::string& name) const;
    // Proved for this very level (not an earlier version of it).
    bool IsProved(const std::string& name, const LevelDesign& design) const;
    void SetProof(const std::string& name, const LevelDesign& design, bool proved, int playsLike);
    // True when the win is the level's best on that difficulty: the higher
    // score, and on the same score the shorter time.
    bool RecordWin(const std::string& name, int difficulty, const LevelBest& win);
    void Forget(const std::string& name);

private:
    std::string path;
    std::map<std::string, LevelRecord> records;
};

}  // namespace Qorlu
