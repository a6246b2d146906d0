// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers about its players between runs.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

// Both tables hold this many entries once loaded.
inline constexpr size_t kHallOfFameSize = 10;
inline constexpr size_t kBestResultsSize = 10;

// Names are UTF-16 units, one per wchar_t, as typed into the edit field.
struct Profile {
    int difficulty = 1;            // 0 easy, 1 normal, 2 hard
    std::wstring name = L"dummy";  // replaced from "profiles.names"
    int timeToBoss = 0;
    int level = 1;  // first level not yet passed on the main route
    // By level key (the level number in decimal): the marks of the last win,
    // medals and flags alike. A key present means the level was won.
    std::map<std::string, std::set<std::string>> medals;
    // By level key: the score of the last win.
    std::map<std::string, int> scores;

    bool operator==(const Profile&) const = default;
};

struct HallOfFameEntry {
    int scores = 0;  // sum of the profile's level scores
    std::wstring name = L"empty";
    int gold = 0;  // levels with each grade of level medal
    int silver = 0;
    int bronze = 0;

    bool operator==(const HallOfFameEntry&) const = default;
};

// One row of a survival table; scores rank, time is shown beside them.
struct BestResult {
    int scores = 0;
    int time = 0;
    std::wstring name = L"empty";

    bool operator==(const BestResult&) const = default;
};

// The survival tables of the three board sizes, each best first.
struct BestResultTables {
    std::vector<BestResult> big;
    std::vector<BestResult> medium;
    std::vector<BestResult> small;

    // The table of "big", "medium" or "small"; null for any other kind.
    std::vector<BestResult>* Find(std::string_view kind);
    const std::vector<BestResult>* Find(std::string_view kind) const;

    bool operator==(const BestResultTables&) const = default;
};

}  // namespace Qorlu
