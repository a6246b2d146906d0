// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' profiles, the hall of fame and the survival tables, kept in
// three files in the application data folder. Every change writes all three
// files at once (crash-safely: each file is either the old or the new one),
// so there is no save step and nothing unsaved. Main thread only.

#include <set>
#include <string>
#include <vector>

#include "game/profiles/profile.h"

namespace Qorlu {

class ProfileManager {
public:
    // `folder` is where the files live, usually the application data folder;
    // empty means the working directory. It is created when a file is
    // written, and before the survival tables are read.
    explicit ProfileManager(std::string folder);

    // Survival tables, then profiles, their names and the hall of fame.
    // Missing or damaged files leave what could not be read at its default:
    // no profiles, an empty hall of fame, tables of empty entries.
    void Load();
    // Writes the three files; false when any of them could not be written.
    // The names file is written only after the profiles file was, because
    // names belong to profiles by position. Changes call this themselves.
    bool SaveAll();

    const std::string& Folder() const { return folder; }

    // --- all profiles ---
    int ProfileCount() const { return int(profiles.size()); }
    const Profile* ProfileAt(int index) const;  // null when out of range
    bool NameExists(const std::wstring& name) const;
    // The first profile named exactly as the active user name, or null.
    const Profile* ActiveProfile() const;
    const std::wstring& ActiveUserName() const { return activeUserName; }
    // "big", "medium" or "small", best first; empty for any other kind.
    const std::vector<BestResult>& BestResults(const std::string& kind) const;
    const std::vector<HallOfFameEntry>& HallOfFame() const { return hallOfFame; }
    // The entry most recently added in this run, for the hall of fame
    // screen; not saved. Its name is empty when none was added, or once it
    // was cleared: the screen then has nothing new to celebrate.
    const HallOfFameEntry& LastHallOfFameEntry() const { return lastHallOfFameEntry; }
    bool HasLastHallOfFameEntry() const { return !lastHallOfFameEntry.name.empty(); }
    // The hall of fame lights up the newest row once; the screens that lead
    // elsewhere (and the hall of fame itself, after the glitter) clear the
    // name so that a later visit does not celebrate it again.
    void ClearHallOfFameLastName() { lastHallOfFameEntry.name.clear(); }

    // --- the active profile; 0, false or empty without one ---
    // "data/levels/level_%i.xml" of the current level; level 1 without an
    // active profile.
    std::string CurrentLevelFile() const;
    bool IsLevelDone(int level) const;
    bool HasMedal(int level, const std::string& medal) const;
    std::set<std::string> Medals(int level) const;
    int LevelScore(int level) const;
    int TotalScore() const;
    // The number of levels whose marks include `medal`.
    int CountMedal(const std::string& medal) const;

    // --- changes; each saves when it applies ---
    // Appends a profile with the defaults and makes it active.
    void AddProfile(const std::wstring& name);
    // Removes the first profile of that name; if it was active, the first
    // remaining profile becomes active. Nothing happens for an unknown name.
    void DeleteProfile(const std::wstring& name);
    void SetActiveUser(const std::wstring& name);
    // Difficulty 0, 1, 2 in a ring.
    void NextDifficulty();
    void PrevDifficulty();
    // Advances the current level when `level` is the current one.
    void LevelCompleted(int level);
    // Replaces the level's score, also by a lower one. Only levels with a
    // medal entry keep their score in the file.
    void SetLevelScore(int level, int score);
    // Empties the key's marks; the key stays, so the level stays done.
    void ClearMedals(const std::string& key);
    void AddMedal(const std::string& key, const std::string& medal);
    void SetTimeToBoss(int time);
    void AddTimeToBoss(int time);
    // The active profile's totals join the hall of fame (stable by scores,
    // highest first, at most kHallOfFameSize entries).
    void AddHallOfFameEntry();
    // The active user's survival result enters the table of `kind` when it
    // beats an entry; the table is saved in any case.
    void AddBestResult(const std::string& kind, int scores, int time);

private:
    Profile* MutableActiveProfile();
    std::string PathOf(const char* fileName) const;
    std::vector<std::string> PlayerFiles() const;
    void CreateFolder() const;
    void LoadBestResults();

    std::string folder;
    std::vector<Profile> profiles;
    std::wstring activeUserName;
    std::vector<HallOfFameEntry> hallOfFame;
    HallOfFameEntry lastHallOfFameEntry{.name = L""};
    BestResultTables bestResults;
};

}  // namespace Qorlu
