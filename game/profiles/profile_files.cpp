// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/profile_files.h"

#include <algorithm>
#include <cstdio>

#include "framework/util/codepage.h"
#include "framework/util/number_parse.h"
#include "game/gamedata/utf16_text.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

// ReadProfiles skips the child of this name, and ReadHallOfFame looks only at it.
constexpr const char* kHallOfFameTag = "hall_of_fame";
// Sits beside the marks of a level element; ReadMedals tells the score from a mark by this name
// alone.
constexpr const char* kLevelScoresAttr = "level_scores";
// Level key "12" becomes the element "level_12".
constexpr std::string_view kMedalTagPrefix = "level_";
constexpr std::wstring_view kEmptyNameWord = L"empty";

int IntAttr(const XmlNode& node, const char* name, int fallback) {
    const XmlAttr* attr = node.Attr(name);
    return attr ? ParseInt(attr->value) : fallback;
}

void AddIntAttr(XmlNode& node, const char* name, int value) { node.AddAttr(name, std::to_string(value)); }

// One element per medal key; a score is written only for a key the medal map also has, and marks
// go out as medal_0, medal_1 ... in the set's sorted order.
void BuildMedals(const Profile& profile, XmlNode& user) {
    XmlNode* medals = user.NewChild("medals");
    for (const auto& [key, marks] : profile.medals) {
        XmlNode* level = medals->NewChild(std::string(kMedalTagPrefix) + key);
        if (auto score = profile.scores.find(key); score != profile.scores.end())
            AddIntAttr(*level, kLevelScoresAttr, score->second);
        int counter = 0;
        for (const std::string& mark : marks) level->AddAttr("medal_" + std::to_string(counter++), mark);
    }
}

// The key is the element name without its prefix; a name no longer than the prefix is kept whole.
void ReadMedals(const XmlNode& medals, Profile& profile) {
    for (int i = 0; i < medals.ChildCount(); ++i) {
        const XmlNode& level = *medals.ChildAt(i);
        std::string key =
            level.name.size() > kMedalTagPrefix.size() ? level.name.substr(kMedalTagPrefix.size()) : level.name;
        // Creates the key even when the element has no marks, so the level still counts as won
        // after a load.
        std::set<std::string>& marks = profile.medals[key];
        for (int a = 0; a < level.AttrCount(); ++a) {
            const XmlAttr& attr = *level.AttrAt(a);
            // Any attribute but the score is a mark, whatever its name.
            if (attr.name == kLevelScoresAttr)
                profile.scores[key] = ParseInt(attr.value);
            else
                marks.insert(attr.value);
        }
    }
}

// Lines of a binary UTF-16 file split at each line feed. Unlike the game
// text reader nothing is rewritten: the files hold names exactly as typed,
// and a name with a backslash before an "n" must not come back split in two.
std::vector<std::wstring_view> RawLines(std::wstring_view units) {
    // "a\n\nb\n" gives "a", "", "b": empty lines inside are kept, while a final line feed adds no
    // empty last line; empty input gives no lines.
    std::vector<std::wstring_view> lines;
    size_t start = 0;
    while (start < units.size()) {
        // find returns npos for the last line; min turns it into the end of the text.
        size_t end = std::min(units.find(L'\n', start), units.size());
        lines.push_back(units.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Only the space character splits, and runs of spaces yield no empty words: "a  b " gives "a",
// "b".
std::vector<std::wstring_view> Words(std::wstring_view line) {
    std::vector<std::wstring_view> words;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = std::min(line.find(L' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Scores and times are never below zero: a negative figure, like one that
// is no number, stands for none. Kept at 0 it also ranks with the padding
// of a short table, never below it.
int StoredFigure(int value) { return std::max(value, 0); }

// A name as a line holds it: its words (a line feed would end the line)
// joined by single spaces, or the empty-name word when it has none.
std::wstring StoredName(std::wstring_view name) {
    // E.g. L" Ann  Lee\n" is stored as L"Ann Lee"; a name of only spaces and line feeds becomes
    // "empty".
    std::wstring stored;
    for (std::wstring_view line : RawLines(name)) {
        for (std::wstring_view word : Words(line)) {
            if (!stored.empty()) stored += L' ';
            stored += word;
        }
    }
    return stored.empty() ? std::wstring(kEmptyNameWord) : stored;
}

// "kind name scores time": the name is every word between the kind and the
// two numbers, so that a name with spaces survives a load (its runs of
// spaces become one).
void ReadBestResultLine(std::wstring_view line, BestResultTables& tables) {
    std::vector<std::wstring_view> words = Words(line);
    // Fewer than four words cannot hold a kind, a name word and both figures, so the line is
    // dropped.
    if (words.size() < 4) return;
    // The kind is matched after conversion to Windows-1252, against Find's three lowercase words.
    std::vector<BestResult>* table = tables.Find(WideToCp1252(words[0]));
    if (table == nullptr) return;

    BestResult entry;
    // Drops the default "empty" so that the name is built only from the line's words.
    entry.name.clear();
    // For "big Ann Lee 120 45", i runs over 1 and 2, giving the name "Ann Lee", scores 120 and
    // time 45.
    for (size_t i = 1; i + 2 < words.size(); ++i) {
        if (i > 1) entry.name += L' ';
        entry.name += words[i];
    }
    entry.scores = StoredFigure(ParseInt(AsciiForNumber(words[words.size() - 2])));
    entry.time = StoredFigure(ParseInt(AsciiForNumber(words[words.size() - 1])));
    table->push_back(std::move(entry));
}

void NormaliseTable(std::vector<BestResult>& table) {
    // Stable, so entries with equal scores keep their file order.
    std::stable_sort(table.begin(), table.end(),
                     [](const BestResult& a, const BestResult& b) { return a.scores > b.scores; });
    // Cuts the lowest entries or pads with default ones (0 and "empty"); since stored figures are
    // never below 0, the padding at the end keeps the table best first.
    table.resize(kBestResultsSize);
}

void FormatTable(const char* kind, const std::vector<BestResult>& table, std::wstring& text) {
    // Every entry is written, padding included; the space before each line feed is dropped by
    // Words on reading.
    for (const BestResult& entry : table) {
        text += Cp1252ToWide(kind);
        text += L' ';
        text += StoredName(entry.name);
        text += L' ' + std::to_wstring(StoredFigure(entry.scores)) + L' ' + std::to_wstring(StoredFigure(entry.time)) +
                L" \n";
    }
}

}  // namespace

std::vector<BestResult>* BestResultTables::Find(std::string_view kind) {
    if (kind == "big") return &big;
    if (kind == "medium") return &medium;
    if (kind == "small") return &small;
    return nullptr;
}

const std::vector<BestResult>* BestResultTables::Find(std::string_view kind) const {
    // Reuses the non-const lookup, which only returns addresses and changes nothing.
    return const_cast<BestResultTables*>(this)->Find(kind);
}

std::string LevelKey(int level) { return std::to_string(level); }

// Names are not in this tree; profiles go out in vector order, which must stay the order of the
// names file since the two are matched by position.
std::unique_ptr<XmlNode> BuildProfilesXml(const std::vector<Profile>& profiles, const std::wstring& activeUserName,
                                          const std::vector<HallOfFameEntry>& hallOfFame) {
    auto root = std::make_unique<XmlNode>("root");
    // May be empty, for a name that Windows-1252 cannot hold.
    root->AddAttr("active_user_name", ActiveUserNameForXml(activeUserName));
    for (const Profile& profile : profiles) {
        XmlNode* user = root->NewChild("user");
        AddIntAttr(*user, "time_to_boss", profile.timeToBoss);
        AddIntAttr(*user, "level", profile.level);
        AddIntAttr(*user, "difficult", profile.difficulty);
        BuildMedals(profile, *user);
    }
    XmlNode* hall = root->NewChild(kHallOfFameTag);
    for (const HallOfFameEntry& entry : hallOfFame) {
        XmlNode* result = hall->NewChild("result");
        AddIntAttr(*result, "scores", entry.scores);
        AddIntAttr(*result, "gold", entry.gold);
        AddIntAttr(*result, "silver", entry.silver);
        AddIntAttr(*result, "bronze", entry.bronze);
        result->AddAttr("name", HallOfFameNameToText(entry.name));
    }
    return root;
}

std::vector<Profile> ReadProfiles(const XmlNode& root) {
    std::vector<Profile> profiles;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const XmlNode& element = *root.ChildAt(i);
        if (element.name == kHallOfFameTag) continue;
        // Each profile starts from Profile's defaults, so a missing attribute keeps the default.
        Profile profile;
        profile.timeToBoss = IntAttr(element, "time_to_boss", profile.timeToBoss);
        profile.difficulty = IntAttr(element, "difficult", profile.difficulty);
        profile.level = IntAttr(element, "level", profile.level);
        if (const XmlNode* medals = element.Child("medals")) ReadMedals(*medals, profile);
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::vector<HallOfFameEntry> ReadHallOfFame(const XmlNode& root) {
    std::vector<HallOfFameEntry> entries;
    const XmlNode* hall = root.Child(kHallOfFameTag);
    if (hall == nullptr) return entries;
    // Entries past kHallOfFameSize are ignored; fewer are not padded here.
    for (int i = 0; i < hall->ChildCount() && entries.size() < kHallOfFameSize; ++i) {
        const XmlNode& result = *hall->ChildAt(i);
        HallOfFameEntry entry;
        entry.scores = IntAttr(result, "scores", entry.scores);
        entry.gold = IntAttr(result, "gold", entry.gold);
        entry.silver = IntAttr(result, "silver", entry.silver);
        entry.bronze = IntAttr(result, "bronze", entry.bronze);
        if (const XmlAttr* name = result.Attr("name")) entry.name = HallOfFameNameFromText(name->value);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string ActiveUserNameForXml(const std::wstring& name) {
    std::string narrow = WideToCp1252(name);
    // '?' stands in for characters without a code; a real '?' survives the
    // way back, a replaced character does not.
    return Cp1252ToWide(narrow) == name ? narrow : std::string();
}

std::string HallOfFameNameToText(const std::wstring& name) {
    std::string text;
    // E.g. L"Al" becomes "65 108 ".
    for (char16_t unit : ToUtf16Units(name)) text += std::to_string(unsigned(unit)) + ' ';
    return text;
}

std::wstring HallOfFameNameFromText(const std::string& text) {
    std::wstring name;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        // Empty parts from doubled or trailing spaces are skipped, so "65 108 " reads back as
        // L"Al".
        if (end > start) {
            int unit = ParseInt(std::string_view(text).substr(start, end - start));
            if (unit > 0 && unit <= 0xFFFF) name += wchar_t(unit);
        }
        start = end + 1;
    }
    return name;
}

std::string FormatProfileNames(const std::wstring& activeUserName, const std::vector<Profile>& profiles) {
    // The active name first, then one line per profile, each ending in a line feed;
    // ReadProfileNames matches them back by position.
    std::wstring text = activeUserName + L'\n';
    for (const Profile& profile : profiles) text += profile.name + L'\n';
    return EncodeUtf16Le(text);
}

void ReadProfileNames(const std::vector<uint8_t>& bytes, std::wstring& activeUserName, std::vector<Profile>& profiles) {
    std::wstring units = DecodeUtf16Le(bytes);
    // Empty lines are names too (an empty active name is written as one);
    // skipping them would hand every later name to the wrong profile.
    std::vector<std::wstring_view> lines = RawLines(units);
    auto next = lines.begin();
    // Past the last line every remaining profile gets an empty name.
    auto take = [&]() { return next == lines.end() ? std::wstring() : std::wstring(*next++); };
    activeUserName = take();
    for (Profile& profile : profiles) profile.name = take();
}

std::string FormatBestResults(const BestResultTables& tables) {
    std::wstring text;
    // The order of the tables in the file does not matter: the reader sorts each kind on its own.
    FormatTable("big", tables.big, text);
    FormatTable("medium", tables.medium, text);
    FormatTable("small", tables.small, text);
    return EncodeUtf16Le(text);
}

BestResultTables ReadBestResults(const std::vector<uint8_t>& bytes) {
    BestResultTables tables;
    std::wstring units = DecodeUtf16Le(bytes);
    // Lines of an unknown kind or too few words are skipped; each table then holds exactly
    // kBestResultsSize entries.
    for (std::wstring_view line : RawLines(units)) ReadBestResultLine(line, tables);
    NormaliseTable(tables.big);
    NormaliseTable(tables.medium);
    NormaliseTable(tables.small);
    return tables;
}

}  // namespace Qorlu
