// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/profile_manager.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "framework/util/atomic_file.h"
#include "game/profiles/profile_files.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

// Player files are on disk only: an archive entry of the same name must not
// stand in for a player's progress.
bool ReadDiskFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
    // The buffer is emptied first, so a false return never leaves bytes from an earlier read in
    // the caller's vector.
    bytes.clear();
    std::error_code error;
    // The error_code overloads keep a missing path or a directory from throwing; both just return
    // false here.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    // The cap is checked before any allocation, so an oversized file is refused unread; a file of
    // exactly maxBytes still passes.
    if (error || size > maxBytes) return false;
    std::ifstream file(path, std::ios::binary);
    bytes.resize(size_t(size));
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A short read, such as a file that shrank after its size was taken, is caught by comparing
    // gcount with that size, and the buffer is cleared so callers never see partial data.
    if (file.gcount() != std::streamsize(bytes.size())) {
        bytes.clear();
        return false;
    }
    return true;
}

// Widening to long long makes the sum exact, and the clamp pins overflow to the int limits:
// INT_MAX + 5 gives INT_MAX, and INT_MIN + -1 gives INT_MIN, instead of wrapping.
int SaturatingAdd(int a, int b) {
    long long sum = (long long)a + b;
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

// bestResults starts from empty input, so the tables hold their defaults even before Load runs.
ProfileManager::ProfileManager(std::string profileFolder)
    : folder(std::move(profileFolder)), bestResults(ReadBestResults({})) {
    // The trailing slash lets PathOf simply concatenate: "save" becomes "save/", and a file name
    // is then appended after it. An empty folder stays empty, so paths stay relative to the
    // working directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
}

std::string ProfileManager::PathOf(const char* fileName) const { return folder + fileName; }

void ProfileManager::CreateFolder() const {
    if (folder.empty()) return;
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write
    std::filesystem::create_directories(folder, ignored);
}

void ProfileManager::LoadBestResults() {
    std::vector<uint8_t> bytes;
    std::string path = PathOf(kBestResultsName);
    std::error_code error;
    // The folder is made only when the tables file is absent; a present but unreadable file leaves
    // it as it is.
    if (!std::filesystem::exists(path, error)) CreateFolder();
    ReadDiskFile(path, kMaxPlayerFileBytes, bytes);
    // A failed or refused read leaves bytes empty, which goes through the same ReadBestResults
    // call the constructor uses.
    bestResults = ReadBestResults(bytes);
}

std::vector<std::string> ProfileManager::PlayerFiles() const {
    // These are the three paths SaveAll replaces as one group. Load hands the same list to
    // recovery, so the commit record is checked against exactly these files.
    return {PathOf(kProfilesXmlName), PathOf(kProfileNamesName), PathOf(kBestResultsName)};
}

void ProfileManager::Load() {
    // A save the program died in is finished or undone before reading.
    RecoverFileGroup(PathOf(kSaveCommitName), PlayerFiles());
    // Recovery must run before any read, so the reads see one consistent group of files rather
    // than a half-written save.
    LoadBestResults();
    profiles.clear();
    hallOfFame.clear();
    // Everything is cleared before the profiles file is read, so each early return below leaves no
    // profiles, an empty hall of fame and no active user.
    activeUserName.clear();

    std::vector<uint8_t> bytes;
    // An unreadable or oversized profiles file ends loading here; the names file and the hall of
    // fame are then not read either.
    if (!ReadDiskFile(PathOf(kProfilesXmlName), kMaxXmlFileBytes, bytes)) return;
    std::unique_ptr<XmlNode> root =
        ParseXml(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (root == nullptr) return;
    profiles = ReadProfiles(*root);

    // The names file is read only once the profiles exist, since ReadProfileNames is given that
    // list. When it is missing, activeUserName stays empty and no profile is active.
    if (ReadDiskFile(PathOf(kProfileNamesName), kMaxPlayerFileBytes, bytes))
        ReadProfileNames(bytes, activeUserName, profiles);

    hallOfFame = ReadHallOfFame(*root);
}

bool ProfileManager::SaveAll() {
    CreateFolder();
    // The whole state is rebuilt and written on every call. The change methods ignore the returned
    // flag, so the in-memory change stands even when a write fails.
    std::unique_ptr<XmlNode> root = BuildProfilesXml(profiles, activeUserName, hallOfFame);
    // The names file names the profiles of profiles.xml by position: the
    // files are replaced together, or a crash between them could hand one
    // player's progress to another name.
    return WriteFileGroupAtomically(PathOf(kSaveCommitName),
                                    {{PathOf(kProfilesXmlName), FormatXml(*root)},
                                     {PathOf(kProfileNamesName), FormatProfileNames(activeUserName, profiles)},
                                     {PathOf(kBestResultsName), FormatBestResults(bestResults)}});
}

const Profile* ProfileManager::ProfileAt(int index) const {
    // Negative and too-large indices both give null, so a caller may probe without first checking
    // ProfileCount.
    return index >= 0 && index < ProfileCount() ? &profiles[size_t(index)] : nullptr;
}

bool ProfileManager::NameExists(const std::wstring& name) const {
    // The comparison is exact and case-sensitive on the wide strings.
    return std::any_of(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.name == name; });
}

const Profile* ProfileManager::ActiveProfile() const {
    auto found =
        std::find_if(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.name == activeUserName; });
    // When several profiles share the active name, only the first of them is treated as active.
    return found == profiles.end() ? nullptr : &*found;
}

// This reuses the const lookup, so the mutable and const paths always find the same profile. The
// element itself lives in the non-const profiles vector.
Profile* ProfileManager::MutableActiveProfile() { return const_cast<Profile*>(ActiveProfile()); }

const std::vector<BestResult>& ProfileManager::BestResults(const std::string& kind) const {
    // The function-local static gives a reference that stays valid for an unknown kind.
    static const std::vector<BestResult> none;
    const std::vector<BestResult>* table = bestResults.Find(kind);
    return table ? *table : none;
}

std::string ProfileManager::CurrentLevelFile() const {
    const Profile* profile = ActiveProfile();
    // With no active profile the fallback is level 1; a profile at level 3 gives
    // "data/levels/level_3.xml".
    return "data/levels/level_" + std::to_string(profile ? profile->level : 1) + ".xml";
}

bool ProfileManager::IsLevelDone(int level) const {
    const Profile* profile = ActiveProfile();
    // A level counts as done once it has a medal entry, even an empty one.
    return profile && profile->medals.count(LevelKey(level)) > 0;
}

// Medals returns a copy, so every call copies that level's set.
bool ProfileManager::HasMedal(int level, const std::string& medal) const { return Medals(level).count(medal) > 0; }

std::set<std::string> ProfileManager::Medals(int level) const {
    const Profile* profile = ActiveProfile();
    if (profile == nullptr) return {};
    auto found = profile->medals.find(LevelKey(level));
    return found == profile->medals.end() ? std::set<std::string>() : found->second;
}

int ProfileManager::LevelScore(int level) const {
    const Profile* profile = ActiveProfile();
    if (profile == nullptr) return 0;
    auto found = profile->scores.find(LevelKey(level));
    return found == profile->scores.end() ? 0 : found->second;
}

int ProfileManager::TotalScore() const {
    const Profile* profile = ActiveProfile();
    int total = 0;
    if (profile)
        for (const auto& [key, score] : profile->scores) total = SaturatingAdd(total, score);
    return total;
}

int ProfileManager::CountMedal(const std::string& medal) const {
    const Profile* profile = ActiveProfile();
    if (profile == nullptr) return 0;
    return int(std::count_if(profile->medals.begin(), profile->medals.end(),
                             [&](const auto& level) { return level.second.count(medal) > 0; }));
}

void ProfileManager::AddProfile(const std::wstring& name) {
    Profile profile;
    profile.name = name;
    // Names are not checked for duplicates here; NameExists is there for callers that need that
    // check.
    profiles.push_back(std::move(profile));
    activeUserName = name;
    SaveAll();
}

void ProfileManager::DeleteProfile(const std::wstring& name) {
    auto found = std::find_if(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.name == name; });
    if (found == profiles.end()) return;
    profiles.erase(found);
    // Deleting another profile keeps the active name. Deleting the last profile leaves the deleted
    // name active, so ActiveProfile returns null.
    if (activeUserName == name && !profiles.empty()) activeUserName = profiles.front().name;
    SaveAll();
}

void ProfileManager::SetActiveUser(const std::wstring& name) {
    activeUserName = name;
    SaveAll();
}

void ProfileManager::NextDifficulty() {
    if (Profile* profile = MutableActiveProfile()) {
        // The ring steps 0 to 1, then 1 to 2, then 2 back to 0.
        profile->difficulty = profile->difficulty >= 2 ? 0 : profile->difficulty + 1;
        SaveAll();
    }
}

void ProfileManager::PrevDifficulty() {
    if (Profile* profile = MutableActiveProfile()) {
        // The ring steps 2 to 1, then 1 to 0, then 0 back to 2.
        profile->difficulty = profile->difficulty <= 0 ? 2 : profile->difficulty - 1;
        SaveAll();
    }
}

void ProfileManager::LevelCompleted(int level) {
    if (Profile* profile = MutableActiveProfile()) {
        // Only finishing the current level advances the profile; replaying an earlier level
        // changes nothing. The INT_MAX check keeps level + 1 from overflowing.
        if (level == profile->level && level < INT_MAX) profile->level = level + 1;
        SaveAll();
    }
}

void ProfileManager::SetLevelScore(int level, int score) {
    if (Profile* profile = MutableActiveProfile()) {
        // operator[] creates the entry when missing. The old score is not compared, so a lower
        // score replaces a higher one.
        profile->scores[LevelKey(level)] = score;
        SaveAll();
    }
}

void ProfileManager::ClearMedals(const std::string& key) {
    if (Profile* profile = MutableActiveProfile()) {
        // A missing key is not created, so a level that was not done stays not done. The save
        // still runs.
        if (auto found = profile->medals.find(key); found != profile->medals.end()) found->second.clear();
        SaveAll();
    }
}

void ProfileManager::AddMedal(const std::string& key, const std::string& medal) {
    if (Profile* profile = MutableActiveProfile()) {
        // operator[] creates the key, which makes the level count as done for IsLevelDone. Adding
        // a medal the level already has changes nothing, since the set keeps one copy.
        profile->medals[key].insert(medal);
        SaveAll();
    }
}

void ProfileManager::SetTimeToBoss(int time) {
    if (Profile* profile = MutableActiveProfile()) {
        profile->timeToBoss = time;
        SaveAll();
    }
}

void ProfileManager::AddTimeToBoss(int time) {
    if (Profile* profile = MutableActiveProfile()) {
        // The saturating add keeps a long total time pinned at INT_MAX rather than wrapping
        // negative.
        profile->timeToBoss = SaturatingAdd(profile->timeToBoss, time);
        SaveAll();
    }
}

void ProfileManager::AddHallOfFameEntry() {
    const Profile* profile = ActiveProfile();
    if (profile == nullptr) return;
    HallOfFameEntry entry;
    entry.scores = TotalScore();
    entry.name = profile->name;
    entry.gold = CountMedal("award_level_gold");
    entry.silver = CountMedal("award_level_silver");
    entry.bronze = CountMedal("award_level_bronze");
    // The copy is kept before the move, so it survives even when the new entry is cut from the
    // table below.
    lastHallOfFameEntry = entry;
    hallOfFame.push_back(std::move(entry));
    // Equal scores keep their order, so a newcomer ranks after older ones.
    std::stable_sort(hallOfFame.begin(), hallOfFame.end(),
                     [](const HallOfFameEntry& a, const HallOfFameEntry& b) { return a.scores > b.scores; });
    // Cutting happens after sorting, so the lowest entries go. A newcomer that ranks last in a
    // full table is dropped, yet it stays the last entry.
    if (hallOfFame.size() > kHallOfFameSize) hallOfFame.resize(kHallOfFameSize);
    SaveAll();
}

void ProfileManager::AddBestResult(const std::string& kind, int scores, int time) {
    std::vector<BestResult>* table = bestResults.Find(kind);
    if (table == nullptr) return;
    // The search finds the first entry with a strictly lower score, so ties never displace an
    // older result. With scores 50, 40, 30, a new 40 goes before 30. When no entry is lower,
    // including in an empty table, nothing is inserted.
    auto beaten = std::find_if(table->begin(), table->end(), [&](const BestResult& r) { return r.scores < scores; });
    if (beaten != table->end()) table->insert(beaten, BestResult{scores, time, activeUserName});
    // Trimming drops from the end, which holds the lowest scores, so the table keeps its
    // best-first order.
    if (table->size() > kBestResultsSize) table->resize(kBestResultsSize);
    SaveAll();
}

}  // namespace Qorlu
